#pragma once

// Shared tables for the block-class tests. Each tst_blockclasses_*.cpp lists
// rows for its classes and hands them to the checks here; a new class adds
// rows, not checks.

#include "facebutton.h"

#include <QPair>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class QDomElement;
class supermodule;

namespace blockcases
{
using Attributes = QVector<QPair<QString, QString>>;
using Action = std::function<void(supermodule*)>;

// What the catalogue and the factory say of one type id.
struct BlockKind
{
    int type;
    const char* className; // null: the factory has no class for it yet
    int groupId;
    int row; // position in paletteBlocks
    const char* icon;
    const char* label;   // as stored (Chinese, or "main")
    const char* english; // the English catalogue's text; null: shown as stored
    bool next;           // connectors the new block carries
    bool left;
    bool right;
};
// The 36 kinds, in type order.
const QVector<BlockKind>& blockKinds();

// One text case: a block made new or loaded from attributes, then acted on.
struct CodeCase
{
    const char* name;
    int type;
    std::optional<Attributes> loaded; // nullopt: a new block
    Action action;                    // optional: keys, pop-up or panel choices
    QString code;                     // getCode, exactly
};

// One class: the attributes it saves, and values other than its defaults.
struct ClassCase
{
    int type;
    QStringList params; // the class's own attributes in paramElement
    Attributes changed; // every saved parameter away from its default, in saved form
};

// Common actions for CodeCase::action.
// Selects the block's first number button, as its click does, then hands
// each key code to OnSelectNumber, as the palette's keypad does.
Action keypad(const QVector<int>& keys);
// As keypad, without selecting the button first.
Action keypadUnselected(const QVector<int>& keys);
// A choice on the parameter pop-up.
Action popupChoice(int index);
// A choice on a palette icon or text panel.
Action panelChoice(int index);

// The demangled name of the block's class.
QString className(const supermodule* block);

// A new block of the type, made by the factory from the catalogue (built on
// first use); the caller owns it.
supermodule* newBlock(int type);
// A block of the case's type in the case's state.
supermodule* blockFor(const CodeCase& c);
// A free "module" element holding the attributes.
QDomElement moduleElement(const Attributes& attributes);
// The class's own attributes of a saved element (without the common ones).
Attributes classAttributes(const QDomElement& element);
// The face controls of the block, in child order (where a test looks at
// their place, and where at their values).
QVector<FaceButton*> faceProxies(const supermodule* block);
QVector<FaceButton*> faceButtons(const supermodule* block);
QStringList faceTexts(const supermodule* block);

// Data and checks. Each *Data adds one row per case with the column "row";
// the matching check fetches it.
void codeData(const QVector<CodeCase>& cases);
void checkCode(const QVector<CodeCase>& cases);
// Saved and loaded into a new block of the class: same key, owner, position,
// attributes and text.
void checkRoundTrip(const QVector<CodeCase>& cases);
void classData(const QVector<ClassCase>& cases);
// paramElement holds exactly the class's params, with the saved values; the
// saved element holds every changed attribute (a class may save more than
// paramElement names).
void checkParamElement(const QVector<ClassCase>& cases);
// A clone keeps its source's parameters, and changing it leaves the source's
// parameters, text and face alone.
void checkCloneIndependence(const QVector<ClassCase>& cases);
} // namespace blockcases
