/*
 * Reads project text in the writer's plain shape straight from an XML token stream, never building
 * a DOM of the whole file. checkPlainProject decides whether text qualifies. It admits only the
 * elements, nesting and lexical forms of that shape, and sums the bytes of the canonical
 * serialisation as it goes to verify the check value. readPlainProgram walks the same tokens again
 * and takes the shape for granted: it makes one block per module and joins chains, inner chains
 * and the start block as their end tags arrive. Both rely on kindOf and keep an explicit stack of
 * open elements instead of recursing.
 */
#include "projecttext.h"

#include "documenttext.h"
#include "modulesid.h"
#include "modulexml.h"
#include "nestingscan.h"
#include "paletteblocks.h"
#include "projectfile.h"
#include "supermodule.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include <vector>

namespace projectfile
{
namespace
{
// Blanks per nesting level in the canonical serialisation that the check value is summed over.
constexpr int Indent = 4;

// The role of an element, fixed by its name and its parent's role: root; basenode or tagCheck
// under it; module under basenode, left or right; left and right under module.
enum class Kind
{
    Root,
    BaseNode,
    Module,
    Left,
    Right,
    Check,
};

// A name that every XML reader takes the same way: ASCII letters, digits,
// '_', '-' and '.', not starting with a digit, '-' or '.'.
bool isPlainName(const QStringRef& name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i)
    {
        const ushort c = name.at(i).unicode();
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool more = (c >= '0' && c <= '9') || c == '-' || c == '.';
        // Example: "tag-1" and "_x" pass; "1tag", "-a" and ".a" fail at i == 0, and "a:b" fails at
        // the colon, so prefixed names never pass.
        if (!letter && (i == 0 || !more))
            return false;
    }
    return true;
}

// What an element may be, by its name and the element that holds it; false
// outside the writer's shape. A "module" holds at most a "left" followed by
// a "right".
bool kindOf(const QStringRef& name, const Kind* parent, bool sawLeft, bool sawRight, Kind* kind)
{
    // With no parent the element is the root whatever its name; checkPlainProject rejects a root
    // named tagCheck separately.
    if (!parent)
    {
        *kind = Kind::Root;
        return true;
    }
    switch (*parent)
    {
    case Kind::Root:
        *kind = name == BaseNodeTag ? Kind::BaseNode : Kind::Check;
        return name == BaseNodeTag || name == CheckTag;
    case Kind::BaseNode:
    case Kind::Left:
    case Kind::Right:
        *kind = Kind::Module;
        return name == ModuleTag;
    case Kind::Module:
        // Left is allowed only before any left or right. Anything else is taken as Right and
        // passes only when it is named right and no right came yet, so a left after a right, a
        // second left or a second right all return false.
        if (name == LeftTag && !sawLeft && !sawRight)
        {
            *kind = Kind::Left;
            return true;
        }
        *kind = Kind::Right;
        return name == RightTag && !sawRight;
    // A tagCheck holds no elements.
    case Kind::Check:
        return false;
    }
    return false;
}
} // namespace

PlainCheck checkPlainProject(const QByteArray& xml)
{
    // The scan runs before the stream reader, so text of unknown depth, text deeper than
    // MaxElementDepth, or text flagged rawBreakInValue is turned away before any summing.
    const Nesting nesting = scanNesting(xml, MaxElementDepth);
    if (!nesting.known || nesting.depth > MaxElementDepth || nesting.rawBreakInValue)
        return PlainCheck::NotPlain;

    // One entry per open element. hasChildren records whether the start tag has been finished with
    // ">\n", which is known only when the first child or the end tag arrives.
    struct Open
    {
        Kind kind;
        QString name;
        int blockNesting; // left and right elements around
        bool hasChildren = false;
        bool sawLeft = false;
        bool sawRight = false;
    };
    std::vector<Open> open;
    // The document's text with the first "tagCheck" value at "0", as the
    // check value counts it: a document type naming "vantrel", the root.
    ByteSum sum;
    sum.add("<!DOCTYPE ");
    sum.addText(DocTypeName);
    sum.add(">\n");
    bool checked = false;
    QString stored;

    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
    {
        switch (reader.readNext())
        {
        case QXmlStreamReader::StartDocument:
            // The XML declaration may be absent or give version 1.0; nothing else in it is looked
            // at.
            if (!reader.documentVersion().isEmpty() &&
                reader.documentVersion() != QLatin1String("1.0"))
                return PlainCheck::NotPlain;
            break;
        case QXmlStreamReader::DTD:
            // Only a document type that names the root, as the writer's does.
            if (!isPlainName(reader.dtdName()) ||
                reader.text().trimmed() != QStringLiteral("<!DOCTYPE %1>").arg(reader.dtdName()))
                return PlainCheck::NotPlain;
            break;
        // None of these has a place in the canonical form that is summed, so the text is left to
        // the document parser.
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            return PlainCheck::NotPlain;
        case QXmlStreamReader::Characters:
            // Whitespace between elements passes because the sum writes its own line breaks and
            // indentation; text or CDATA inside an element does not.
            if (!open.empty() && (reader.isCDATA() || !reader.isWhitespace()))
                return PlainCheck::NotPlain;
            break;
        case QXmlStreamReader::EntityReference:
            return PlainCheck::NotPlain;
        case QXmlStreamReader::StartElement:
        {
            // parent points into the vector; it stays valid because nothing is pushed until the
            // end of this case.
            Open* parent = open.empty() ? nullptr : &open.back();
            Kind kind = Kind::Root;
            const QStringRef name = reader.qualifiedName();
            if (!isPlainName(name) ||
                !kindOf(name, parent ? &parent->kind : nullptr, parent && parent->sawLeft,
                        parent && parent->sawRight, &kind))
                return PlainCheck::NotPlain;
            // The check sets the first "tagCheck" to "0" wherever it stands:
            // a root of that name is left to its document.
            if (kind == Kind::Root && name == CheckTag)
                return PlainCheck::NotPlain;
            // blockNesting counts the left and right elements above: with MaxBlockNesting at 256,
            // a 257th nested one is refused.
            int blockNesting = parent ? parent->blockNesting : 0;
            if (kind == Kind::Left || kind == Kind::Right)
            {
                // The reader leaves out what nests deeper.
                if (blockNesting >= MaxBlockNesting)
                    return PlainCheck::NotPlain;
                ++blockNesting;
                (kind == Kind::Left ? parent->sawLeft : parent->sawRight) = true;
            }
            // Only now is the parent's start tag closed, because a childless element is summed as
            // "<name .../>".
            if (parent && !parent->hasChildren)
            {
                parent->hasChildren = true;
                sum.add(">\n");
            }
            // Example: a module directly under a basenode is at depth 2 and starts with 8 blanks.
            sum.addBlanks(int(open.size()) * Indent);
            sum.add("<");
            sum.addText(name.toString());
            // Only the first tagCheck in document order counts its value as "0"; any later one
            // counts with its own value.
            const bool firstCheck = kind == Kind::Check && !checked;
            bool zeroWritten = false;
            for (const QXmlStreamAttribute& attribute : reader.attributes())
            {
                if (!isPlainName(attribute.qualifiedName()))
                    return PlainCheck::NotPlain;
                const QString attributeName = attribute.qualifiedName().toString();
                if (firstCheck && attributeName == CheckValueAttribute)
                {
                    stored = attribute.value().toString();
                    sum.addAttribute(attributeName, QStringLiteral("0"));
                    zeroWritten = true;
                    continue;
                }
                sum.addAttribute(attributeName, attribute.value().toString());
            }
            if (firstCheck)
            {
                // The check sets the value to "0", adding it when missing.
                if (!zeroWritten)
                    sum.addAttribute(CheckValueAttribute, QStringLiteral("0"));
                checked = true;
            }
            open.push_back({kind, name.toString(), blockNesting});
            break;
        }
        case QXmlStreamReader::EndElement:
        {
            const Open closed = open.back();
            open.pop_back();
            // Example: <vantrel><basenode/></vantrel> sums "<!DOCTYPE vantrel>\n<vantrel>\n
            // <basenode/>\n</vantrel>\n".
            if (!closed.hasChildren)
            {
                sum.add("/>\n");
                break;
            }
            sum.addBlanks(int(open.size()) * Indent);
            sum.add("</");
            sum.addText(closed.name);
            sum.add(">\n");
            break;
        }
        default:
            break;
        }
    }
    // A well-formedness error anywhere, even after the root, makes the whole text not plain.
    if (reader.hasError())
        return PlainCheck::NotPlain;
    // A document without tagCheck counts as matching, as checkValueMatches treats it.
    if (!checked)
        return PlainCheck::Ok;
    bool readable = false;
    // The stored value is read as hex; a missing or unreadable one compares as 0.
    quint32 value = stored.toUInt(&readable, 16);
    if (!readable)
        value = 0;
    return checkValueOfSum(sum.sum()) == value ? PlainCheck::Ok : PlainCheck::CheckFailed;
}

// Each module's attributes are copied into a lone element of a scratch document, from which
// makeBlock reads the block. The code relies on the shape checkPlainProject accepts: every module
// has a parent entry, and every left or right has a module block above it.
void readPlainProgram(const QByteArray& xml, QGraphicsScene* scene, supermodule* start)
{
    if (paletteBlocks.isEmpty())
        buildPaletteTables();

    // How a "basenode" is read, decided by its first module that counts: a
    // start block takes the view's own, any other block heads a chain.
    enum class BaseUse
    {
        Undecided,
        StartBlock,
        Chain,
    };
    // Basenode, left and right entries keep the chain read so far, from head to last; each module
    // that closes is appended to it.
    struct Open
    {
        Kind kind;
        supermodule* block = nullptr; // a module's
        supermodule* head = nullptr;  // the chain read inside
        supermodule* last = nullptr;
        BaseUse use = BaseUse::Undecided;
    };
    std::vector<Open> open;
    QDomDocument elements;

    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
    {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement)
        {
            Open* parent = open.empty() ? nullptr : &open.back();
            Kind kind = Kind::Root;
            // sawLeft and sawRight are passed as false: in the accepted shape a module's child is
            // named left or right, and the name alone sets its kind.
            kindOf(reader.qualifiedName(), parent ? &parent->kind : nullptr, false, false, &kind);
            // When the root has no downname, the program name is set to an empty one.
            if (kind == Kind::Root && programNameAccess.write)
                programNameAccess.write(reader.attributes().value(ProgramNameAttribute).toString());
            if (kind == Kind::Check)
            {
                // skipCurrentElement consumes everything up to the matching end tag, so a skipped
                // element pushes no entry and sends no EndElement to the code below.
                reader.skipCurrentElement();
                continue;
            }
            if (kind != Kind::Module)
            {
                open.push_back({kind});
                continue;
            }

            QDomElement module = elements.createElement(ModuleTag);
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                module.setAttribute(attribute.qualifiedName().toString(),
                                    attribute.value().toString());
            // The first module of a basenode that is a start block or has a catalogue row decides
            // how the basenode is used.
            if (parent->kind == Kind::BaseNode && parent->use == BaseUse::Undecided)
            {
                // Elements that yield no block do not decide.
                const int type = typeOf(module);
                // Example: for an unknown id followed by a start block, the unknown one is
                // skipped, so the start block still decides StartBlock.
                if (type != MainProgramId && !hasCatalogueRow(type))
                {
                    reader.skipCurrentElement();
                    continue;
                }
                // A start block with no view start decides Chain; makeBlock then yields null for
                // it, and the chain begins at the next block.
                parent->use = type == MainProgramId && start ? BaseUse::StartBlock : BaseUse::Chain;
                if (parent->use == BaseUse::StartBlock)
                {
                    // The view's start takes the saved position. The saved start's inner chains
                    // are skipped with it, and the later blocks of this basenode are docked behind
                    // start.
                    start->setPos(modulexml::readDouble(module, XAttribute),
                                  modulexml::readDouble(module, YAttribute));
                    reader.skipCurrentElement();
                    continue;
                }
            }
            // A null block is skipped with its inner chains; the next module still appends to
            // parent->last, so the chain stays joined around it.
            supermodule* block = makeBlock(scene, module);
            if (!block)
            {
                reader.skipCurrentElement();
                continue;
            }
            open.push_back({kind, block});
        }
        else if (token == QXmlStreamReader::EndElement)
        {
            const Open closed = open.back();
            open.pop_back();
            Open* parent = open.empty() ? nullptr : &open.back();
            switch (closed.kind)
            {
            case Kind::Module:
                // A module joins its chain on its end tag, after its inner chains have been
                // attached to it.
                if (parent->last)
                    parent->last->appendModule(closed.block);
                else
                    parent->head = closed.block;
                parent->last = closed.block;
                break;
            case Kind::Left:
                if (closed.head)
                    parent->block->insertLeftModule(closed.head);
                break;
            case Kind::Right:
                if (closed.head)
                    parent->block->insertRightModule(closed.head);
                break;
            // The tree is updated once per basenode, after all its blocks are joined, from the
            // view's start when it took the chain.
            case Kind::BaseNode:
                if (closed.use == BaseUse::StartBlock)
                {
                    if (closed.head)
                        start->appendModule(closed.head);
                    start->updateTree();
                }
                else if (closed.head)
                {
                    closed.head->updateTree();
                }
                break;
            case Kind::Root:
            case Kind::Check:
                break;
            }
        }
    }
}
} // namespace projectfile
