#pragma once

#include <QString>

class QLineEdit;

// The program name: up to six ASCII letters and digits, "RunA" until the user
// types another. It becomes the image's file name and a make variable, where
// anything else could name another path or expand as $(...). The field and
// the build share this one rule; only the build also refuses an empty name.
namespace programname
{
extern const QString DefaultName;
// Whether the whole text may stand in the field (empty included, as the
// user types).
bool isAccepted(const QString& name);
// Whether a build may take the name: the field's rule, and not empty.
bool isBuildable(const QString& name);
// Alignment, the typing filter and the default name.
void prepareEdit(QLineEdit& edit);
} // namespace programname
