#pragma once

#include <QString>

class QLineEdit;

// The program-name field of the toolbars: up to six letters and digits,
// "RunA" until the user types another. The name becomes the image's file name.
namespace programname
{
extern const QString DefaultName;
// Whether the whole text is a name the field accepts (empty included).
bool isAccepted(const QString& name);
// Alignment, the typing filter and the default name.
void prepareEdit(QLineEdit& edit);
} // namespace programname
