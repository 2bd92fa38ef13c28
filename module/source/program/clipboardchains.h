#pragma once

#include <QList>
#include <QString>

class QGraphicsScene;
class supermodule;

// The clipboard's block text: a "vantrel" document whose root holds one
// "basenode" per chain in the project file's chain form, without declaration
// or check value, indented by one space.
namespace clipboardchains
{
// The text for the chain that starts at head; an empty "basenode" for null.
QString copyText(const supermodule* head);

// Builds every chain of the text into the scene, each block entered in
// moduleMap under a fresh key, and returns their heads in document order.
// Text that does not parse, nests deeper than a project file may, or is
// longer than a project file may be, builds nothing; start blocks and unknown
// type ids are left out and their chain stays joined around them.
QList<supermodule*> readChains(QGraphicsScene* scene, const QString& text);
} // namespace clipboardchains
