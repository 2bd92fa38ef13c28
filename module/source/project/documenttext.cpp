/*
 * Reproduces the bytes the QDom writer gives for a document made only of elements and attributes,
 * at indent 4 and without a declaration. One templated walker serves two outputs, so they cannot
 * drift apart: TextOut writes the text, and ByteSum only adds up its signed bytes. addDocument
 * checks the document's shape, writes a bare doctype, then walks the elements depth first while
 * addStartTag writes each tag. Printable ASCII values are copied byte by byte. Any other value
 * goes through a one-element QDomDocument so that its escaping is the module's own. Any node the
 * walker does not handle makes the whole call fail.
 */
#include "documenttext.h"

#include "projectfile.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QHash>

#include <algorithm>
#include <vector>

namespace projectfile
{
namespace
{
// Blanks per nesting level, matching the module's output at indent 4.
constexpr int Indent = 4;

// rank only orders the sort; every attribute gets 0 when unordered.
struct Attribute
{
    int rank;
    QString name;
    QString value;
};

bool isAscii(const QString& text)
{
    // Below 0x80 a UTF-16 code unit equals its single UTF-8 byte.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// A value that the XML module writes as it stands, one byte per character.
bool isPlainValue(const QString& value)
{
    return std::all_of(value.cbegin(), value.cend(), [](QChar c) {
        const ushort u = c.unicode();
        // Printable ASCII without the four characters the module escapes in an attribute value;
        // tabs and line breaks fall outside the range, so they take the module's path.
        return u >= 0x20 && u < 0x7f && u != '<' && u != '>' && u != '&' && u != '"';
    });
}

// Any other value (markup characters, line breaks, text beyond ASCII) goes
// through the XML module itself, alone in an element of its own, so that
// its escaping and encoding are exactly the module's. Rare: the program name.
QByteArray moduleWrittenValue(const QString& value)
{
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("a"));
    element.setAttribute(QStringLiteral("v"), value);
    doc.appendChild(element);
    // An indent of -1 makes the module add no whitespace, leaving the element alone on one line.
    const QByteArray text = doc.toByteArray(-1);
    const QByteArray head = "<a v=\"";
    const QByteArray tail = "\"/>";
    // The head "<a v=\"" is 6 bytes and the tail "\"/>" is 3, so "a<b" comes back as the escaped
    // middle "a&lt;b".
    return text.mid(head.size(), text.size() - head.size() - tail.size());
}

// The text itself.
class TextOut
{
public:
    void add(const char* text) { m_text += text; }
    void add(const QByteArray& bytes) { m_text += bytes; }
    void addBlanks(int count) { m_text.append(count, ' '); }
    // TextOut's members match ByteSum's, so addDocument and addStartTag take either as Out.
    void addText(const QString& text) { m_text += text.toUtf8(); }
    void addAttribute(const QString& name, const QString& value)
    {
        m_text += ' ';
        addText(name);
        m_text += "=\"";
        if (isPlainValue(value))
        {
            // A plain value is below 0x7f throughout, so each character is one byte.
            for (const QChar c : value)
                m_text += char(c.unicode());
        }
        else
        {
            m_text += moduleWrittenValue(value);
        }
        m_text += '"';
    }
    QByteArray text() const { return m_text; }

private:
    QByteArray m_text;
};

// Writes an element's start tag without its closing '>' or "/>"; false when
// the element is one the module writes otherwise. Ordered: the attributes in
// the file's order, else as they come (a byte sum does not mind).
template <typename Out>
bool addStartTag(Out& out, const QDomElement& element, bool ordered,
                 std::vector<Attribute>& scratch)
{
    // Namespaced elements or attributes make the caller fall back to the module's writer.
    if (!element.namespaceURI().isNull())
        return false;
    out.add("<");
    out.addText(element.tagName());

    // One vector reused across all elements rather than allocated per tag.
    scratch.clear();
    const QDomNamedNodeMap map = element.attributes();
    const int count = map.count();
    for (int i = 0; i < count; ++i)
    {
        const QDomAttr attribute = map.item(i).toAttr();
        if (!attribute.namespaceURI().isNull())
            return false;
        const QString name = attribute.name();
        // Unordered, the attributes keep the map's order; a byte sum does not depend on it.
        scratch.push_back({ordered ? attributeRank(name) : 0, name, attribute.value()});
    }
    if (ordered)
    {
        std::sort(scratch.begin(), scratch.end(), [](const Attribute& a, const Attribute& b) {
            // Equal ranks are ordered by name, so two unlisted attributes come out alphabetically
            // after every listed one.
            return a.rank != b.rank ? a.rank < b.rank : a.name < b.name;
        });
    }
    for (const Attribute& attribute : scratch)
        out.addAttribute(attribute.name, attribute.value);
    return true;
}

template <typename Out> bool addDocument(Out& out, const QDomDocument& doc, bool ordered)
{
    const QDomDocumentType type = doc.doctype();
    const QDomNode root = doc.firstChild();
    // Only a bare doctype name and a single root element with nothing after it pass.
    if (!type.publicId().isEmpty() || !type.systemId().isEmpty() ||
        !type.internalSubset().isEmpty() || !root.isElement() || !root.nextSibling().isNull())
        return false;

    if (!type.name().isEmpty())
    {
        out.add("<!DOCTYPE ");
        out.addText(type.name());
        out.add(">\n");
    }
    std::vector<Attribute> scratch;
    // Depth first without recursion: the nesting is the file's to choose.
    QDomNode node = root;
    // depth sets the indentation of every tag written at this level.
    int depth = 0;
    for (;;)
    {
        // A text, comment or instruction node anywhere fails the whole document.
        if (!node.isElement())
            return false;
        out.addBlanks(depth * Indent);
        if (!addStartTag(out, node.toElement(), ordered, scratch))
            return false;
        // An element with children is closed with ">\n" and entered; an empty one closes itself
        // with "/>\n".
        const QDomNode child = node.firstChild();
        if (!child.isNull())
        {
            out.add(">\n");
            node = child;
            ++depth;
            continue;
        }
        out.add("/>\n");
        // On to the next sibling, closing every element left behind.
        for (;;)
        {
            // Back at the root means every element is closed; the root's siblings were ruled out
            // before the walk.
            if (depth == 0)
                return true;
            const QDomNode next = node.nextSibling();
            if (!next.isNull())
            {
                node = next;
                break;
            }
            // Climbing one level closes the parent, indented at the parent's own depth.
            node = node.parentNode();
            --depth;
            out.addBlanks(depth * Indent);
            out.add("</");
            out.addText(node.toElement().tagName());
            out.add(">\n");
        }
    }
}
} // namespace

int attributeRank(const QString& name)
{
    // Built once, on the first call.
    static const QHash<QString, int> ranks = [] {
        const QStringList order = {QStringLiteral("version"),
                                   QStringLiteral("company"),
                                   QStringLiteral("app"),
                                   ProgramNameAttribute,
                                   XAttribute,
                                   YAttribute,
                                   IdAttribute,
                                   QStringLiteral("ownid"),
                                   QStringLiteral("moduleKey"),
                                   QStringLiteral("servoId"),
                                   QStringLiteral("angle"),
                                   QStringLiteral("port"),
                                   QStringLiteral("n"),
                                   QStringLiteral("time"),
                                   QStringLiteral("bInfread"),
                                   CheckValueAttribute};
        QHash<QString, int> table;
        for (int i = 0; i < order.size(); ++i)
            table.insert(order.at(i), i);
        return table;
    }();
    // Unlisted names share one rank past the last listed one.
    return ranks.value(name, ranks.size());
}

QByteArray elementOnlyText(const QDomDocument& doc)
{
    TextOut out;
    // A null result, not an empty one, tells the caller to fall back.
    return addDocument(out, doc, true) ? out.text() : QByteArray();
}

bool elementOnlyByteSum(const QDomDocument& doc, quint32* sum)
{
    ByteSum out;
    // Unordered suffices, since the sum does not depend on attribute order.
    if (!addDocument(out, doc, false))
        return false;
    *sum = out.sum();
    return true;
}

void ByteSum::add(const char* text)
{
    for (; *text; ++text)
        m_sum += quint32(qint32(qint8(*text)));
}

void ByteSum::add(const QByteArray& bytes)
{
    for (const char byte : bytes)
        m_sum += quint32(qint32(qint8(byte)));
}

void ByteSum::addText(const QString& text)
{
    if (isAscii(text))
    {
        // ASCII code units equal their bytes, so they are summed without encoding, which gives the
        // same sum as the UTF-8 path.
        for (const QChar c : text)
            m_sum += c.unicode();
    }
    else
    {
        add(text.toUtf8());
    }
}

void ByteSum::addAttribute(const QString& name, const QString& value)
{
    add(" ");
    addText(name);
    add("=\"");
    if (isPlainValue(value))
        addText(value);
    else
        add(moduleWrittenValue(value));
    add("\"");
}
} // namespace projectfile
