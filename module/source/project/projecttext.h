#pragma once

#include <QByteArray>

class QGraphicsScene;
class supermodule;

// The projects this program writes, checked and read straight from their
// text, without a document of the whole file: the document of a large
// program takes more time to build and more memory than the blocks made of
// it.
namespace projectfile
{
enum class PlainCheck
{
    Ok,
    CheckFailed,
    // Any other text: its document decides.
    NotPlain,
};

// Whether the XML text is a project in the shape the writer gives it, and
// its check value when it is. Plain: UTF-8 text of XML 1.0 that parses,
// nested within MaxElementDepth, with a document type naming the root and
// nothing more, if any; the root holds "basenode" and "tagCheck" elements;
// a "basenode", "left" and "right" hold "module" elements only, and a
// "module" at most a "left" followed by a "right", within MaxBlockNesting;
// names of ASCII letters, digits, '_', '-' and '.'; no text, comment,
// instruction or entity besides, and no tab or line break written as it
// stands inside a value. The XML module reads all else in its own way.
// The check value is the one the text's document gives.
PlainCheck checkPlainProject(const QByteArray& xml);

// Reads plain text (checkPlainProject) into the scene: the same blocks,
// links, keys, order and program name as readProgram gives with the text's
// document. Each block reads its attributes from a small element of its own.
void readPlainProgram(const QByteArray& xml, QGraphicsScene* scene, supermodule* start);
} // namespace projectfile
