#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QDomDocument;

namespace projectfile
{
// Rank of an attribute in the file: the root's, the common block ones, then
// the block classes' own; names outside the list follow by name.
int attributeRank(const QString& name);

// The text the XML module writes for a document made of elements and their
// attributes alone, with an indentation of 4 and without XML declaration,
// but each element's attributes in the file's fixed order (attributeRank),
// so the same program always gives the same bytes. Written in one pass, not
// through the module's text stream. Null when the document holds anything
// else (text, comments, instructions, namespaces) or has no root.
QByteArray elementOnlyText(const QDomDocument& doc);
// The sum of that text's bytes, each taken as a signed 8-bit value, found
// without writing the text; false for the documents elementOnlyText leaves.
bool elementOnlyByteSum(const QDomDocument& doc, quint32* sum);

// A sum of text bytes, each taken as a signed 8-bit value, as the check
// value counts them.
class ByteSum
{
public:
    void add(const char* text);
    void add(const QByteArray& bytes);
    // Blanks of the indentation.
    void addBlanks(int count) { m_sum += quint32(count) * quint32(' '); }
    // Text beyond ASCII counts by its UTF-8 bytes.
    void addText(const QString& text);
    // ' name="value"', the value escaped as the XML module writes it.
    void addAttribute(const QString& name, const QString& value);
    quint32 sum() const { return m_sum; }

private:
    quint32 m_sum = 0;
};
} // namespace projectfile
