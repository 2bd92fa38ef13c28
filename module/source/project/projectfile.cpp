#include "projectfile.h"

#include "documenttext.h"
#include "nestingscan.h"
#include "projecttext.h"
#include "regularfile.h"
#include "modulefactory.h"
#include "modulesid.h"
#include "modulexml.h"
#include "paletteblocks.h"
#include "programheads.h"
#include "supermodule.h"

#include <QDebug>
#include <QDomNodeList>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>
#include <vector>

namespace projectfile
{

ProgramNameAccess programNameAccess;

bool hasCatalogueRow(int type)
{
    for (const QVector<PaletteBlock>* catalogue : {&paletteBlocks, &extraPaletteBlocks})
    {
        for (const PaletteBlock& row : *catalogue)
        {
            if (row.type == type)
                return true;
        }
    }
    return false;
}

int typeOf(const QDomElement& module)
{
    return modulexml::readInt(module, IdAttribute);
}

namespace
{
constexpr int Indent = 4;
const QByteArray Declaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");

// A document that is already in canonical shape serialises as it stands;
// any other is copied into that shape first.
bool isCanonical(const QDomDocument& doc)
{
    const QDomDocumentType type = doc.doctype();
    return doc.childNodes().count() == 1 && doc.firstChild().isElement() &&
           type.name() == DocTypeName && type.publicId().isEmpty() && type.systemId().isEmpty() &&
           type.internalSubset().isEmpty();
}
} // namespace

int nestingDepth(const supermodule* head)
{
    // Without recursion: the depth checked is the one that recursion fears.
    int deepest = 0;
    std::vector<std::pair<const supermodule*, int>> chains = {{head, 0}};
    while (!chains.empty())
    {
        const auto [chain, level] = chains.back();
        chains.pop_back();
        for (const supermodule* block = chain; block; block = block->m_next)
        {
            for (const supermodule* inner : {block->m_left, block->m_right})
            {
                if (!inner)
                    continue;
                deepest = std::max(deepest, level + 1);
                chains.push_back({inner, level + 1});
            }
        }
    }
    return deepest;
}

bool nestsTooDeep(const QList<supermodule*>& heads)
{
    return std::any_of(heads.begin(), heads.end(), [](const supermodule* head) {
        return nestingDepth(head) > MaxBlockNesting;
    });
}

quint32 checkValueOfSum(quint32 sum)
{
    return ~(sum + 1);
}

quint32 checkValue(const QByteArray& bytes)
{
    quint32 sum = 0;
    for (const char byte : bytes)
        sum += quint32(qint32(qint8(byte)));
    return checkValueOfSum(sum);
}

QByteArray canonicalBytes(const QDomDocument& doc)
{
    if (isCanonical(doc))
    {
        // Elements alone (every document the writer builds, and the files
        // it wrote) are written in one pass; the rest by the XML module.
        const QByteArray text = elementOnlyText(doc);
        return text.isNull() ? doc.toByteArray(Indent) : text;
    }
    QDomDocument canonical(DocTypeName);
    const QDomElement root = doc.documentElement();
    if (root.isNull())
        return canonical.toByteArray(Indent);
    canonical.appendChild(canonical.importNode(root, true));
    return canonicalBytes(canonical);
}

namespace
{
QDomElement firstCheckElement(const QDomDocument& doc)
{
    return doc.elementsByTagName(CheckTag).item(0).toElement();
}

// The check value of the document with the given "tagCheck" element (the
// first one, or none) set to "0".
quint32 checkValueWithZero(QDomDocument& doc, QDomElement check)
{
    if (!check.isNull())
        check.setAttribute(CheckValueAttribute, QStringLiteral("0"));
    // A byte sum: the bytes need not be written to be counted.
    quint32 sum = 0;
    if (isCanonical(doc) && elementOnlyByteSum(doc, &sum))
        return checkValueOfSum(sum);
    return checkValue(canonicalBytes(doc));
}
} // namespace

quint32 documentCheckValue(QDomDocument& doc)
{
    return checkValueWithZero(doc, firstCheckElement(doc));
}

bool checkValueMatches(QDomDocument& doc)
{
    const QDomElement check = firstCheckElement(doc);
    if (check.isNull())
        return true;
    bool readable = false;
    quint32 stored = check.attribute(CheckValueAttribute).toUInt(&readable, 16);
    if (!readable)
        stored = 0;
    return checkValueWithZero(doc, check) == stored;
}

void writeChain(QDomElement parent, const supermodule* head)
{
    QDomDocument doc = parent.ownerDocument();
    for (const supermodule* block = head; block; block = block->m_next)
    {
        block->saveXml(parent, doc);
        writeBranches(parent.lastChildElement(), block);
    }
}

void writeBranches(QDomElement moduleElement, const supermodule* block)
{
    QDomDocument doc = moduleElement.ownerDocument();
    if (block->m_left)
    {
        QDomElement left = doc.createElement(LeftTag);
        writeChain(left, block->m_left);
        moduleElement.appendChild(left);
    }
    if (block->m_right)
    {
        QDomElement right = doc.createElement(RightTag);
        writeChain(right, block->m_right);
        moduleElement.appendChild(right);
    }
}

QDomDocument buildDocument(const QList<supermodule*>& heads)
{
    QDomDocument doc(DocTypeName);
    QDomElement root = doc.createElement(RootTag);
    root.setAttribute(QStringLiteral("version"), VersionText);
    root.setAttribute(QStringLiteral("company"), CompanyText);
    root.setAttribute(QStringLiteral("app"), AppText);
    if (programNameAccess.read)
        root.setAttribute(ProgramNameAttribute, programNameAccess.read());
    doc.appendChild(root);

    for (const supermodule* head : heads)
    {
        QDomElement base = doc.createElement(BaseNodeTag);
        root.appendChild(base);
        writeChain(base, head);
    }

    QDomElement check = doc.createElement(CheckTag);
    root.appendChild(check);
    check.setAttribute(CheckValueAttribute, QString::number(documentCheckValue(doc), 16));
    return doc;
}

QByteArray fileText(const QDomDocument& doc)
{
    QByteArray text = Declaration + canonicalBytes(doc);
#ifdef Q_OS_WIN
    text.replace("\n", "\r\n");
#endif
    return text;
}

bool writeFile(const QString& path, const QDomDocument& doc, const QByteArray& appendix)
{
    QSaveFile file(path);
    // Unbuffered: a buffered short write (disk full) is not reported.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    {
        qWarning() << "cannot write" << path << file.errorString();
        return false;
    }
    const QByteArray text = fileText(doc);
    if (file.write(text) != text.size() ||
        (!appendix.isEmpty() && file.write(appendix) != appendix.size()))
    {
        qWarning() << "writing" << path << "failed:" << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
    {
        qWarning() << "saving" << path << "failed:" << file.errorString();
        return false;
    }
    return true;
}

bool readProjectBytes(const QString& path, QByteArray* bytes)
{
    return readRegularFile(path, MaxProjectBytes, bytes);
}

namespace
{
QString tooDeep(int line)
{
    return QStringLiteral("elements nested deeper than %1 at line %2")
        .arg(MaxElementDepth)
        .arg(line);
}

// Whether a stream reader finds the text well formed and nested within
// MaxElementDepth; the reason goes to error when not.
bool streamNestingWithin(const QByteArray& xml, QString* error)
{
    QXmlStreamReader scan(xml);
    int depth = 0;
    while (!scan.atEnd())
    {
        const QXmlStreamReader::TokenType token = scan.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > MaxElementDepth)
        {
            if (error)
                *error = tooDeep(int(scan.lineNumber()));
            return false;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    if (scan.hasError())
    {
        if (error)
            *error = QStringLiteral("%1 at line %2, column %3")
                         .arg(scan.errorString())
                         .arg(scan.lineNumber())
                         .arg(scan.columnNumber());
        return false;
    }
    return true;
}
} // namespace

bool parseXml(const QByteArray& xml, QDomDocument* doc, QString* error)
{
    // The DOM builds, copies and frees its tree recursively; a flat scan
    // first keeps deep nesting away from it. The bytes tell the nesting of
    // UTF-8 text quickly; other text is scanned by a stream reader.
    const Nesting nesting = scanNesting(xml, MaxElementDepth);
    if (nesting.known && nesting.depth > MaxElementDepth)
    {
        if (error)
            *error = tooDeep(nesting.line);
        return false;
    }
    if (!nesting.known && !streamNestingWithin(xml, error))
        return false;

    QString message;
    int line = 0;
    int column = 0;
    if (!doc->setContent(xml, &message, &line, &column))
    {
        if (error)
            *error = QStringLiteral("%1 at line %2, column %3").arg(message).arg(line).arg(column);
        return false;
    }
    return true;
}

namespace
{
// Whether text can be a whole XML document as far as its last byte goes: a
// document ends with the root's end tag or a comment or instruction after
// it, so with '>' and perhaps blanks. Zero bytes count as blanks, so text in
// UTF-16 passes too. Text that fails here would fail to parse.
bool mayEndADocument(const char* text, int size)
{
    while (size > 0)
    {
        const char last = text[size - 1];
        if (last != ' ' && last != '\t' && last != '\r' && last != '\n' && last != '\0')
            return last == '>';
        --size;
    }
    return false;
}

// The check value counts the root under a plain "vantrel" doctype, never
// what the file carried around the root (its XML declaration, comments).
// Taking those out of a freshly read document lets it serialise as it
// stands instead of being copied first; the bytes are the same.
void dropNodesBesideRoot(QDomDocument& doc)
{
    const QDomDocumentType type = doc.doctype();
    if (type.name() != DocTypeName || !type.publicId().isEmpty() || !type.systemId().isEmpty() ||
        !type.internalSubset().isEmpty())
        return;
    QDomNode node = doc.firstChild();
    while (!node.isNull())
    {
        const QDomNode next = node.nextSibling();
        if (!node.isElement() && !node.isDocumentType())
            doc.removeChild(node);
        node = next;
    }
}

// The first block element of a block's inner chain under tag, if any.
QDomElement firstInnerModule(const QDomElement& module, const QString& tag)
{
    return module.firstChildElement(tag).firstChildElement(ModuleTag);
}

// Whether the XML may end where a motion block would begin; a file without
// the appendix is then parsed once, as its text cut short cannot end a
// document.
bool mayHaveMotionBlock(const QByteArray& fileBytes)
{
    const int xmlSize = fileBytes.size() - MotionBlockSize;
    return xmlSize > 0 && mayEndADocument(fileBytes.constData(), xmlSize);
}
} // namespace

ParseResult parseProject(const QByteArray& fileBytes, QDomDocument* doc, QString* error)
{
    bool parsed = false;
    if (mayHaveMotionBlock(fileBytes))
        parsed = parseXml(fileBytes.left(fileBytes.size() - MotionBlockSize), doc, error);
    if (!parsed)
    {
        *doc = QDomDocument();
        if (!parseXml(fileBytes, doc, error))
            return ParseResult::NotParsed;
    }
    dropNodesBesideRoot(*doc);
    return checkValueMatches(*doc) ? ParseResult::Ok : ParseResult::CheckFailed;
}

ProjectSource openProject(const QByteArray& fileBytes)
{
    // Plain text (projecttext) is text every XML reader takes the same way;
    // checked as a stream, the part that parseProject would take gives the
    // answer its document gives.
    ProjectSource source;
    const QByteArray text = mayHaveMotionBlock(fileBytes)
                                ? fileBytes.left(fileBytes.size() - MotionBlockSize)
                                : fileBytes;
    switch (checkPlainProject(text))
    {
    case PlainCheck::Ok:
        source.result = ParseResult::Ok;
        source.plainText = text;
        return source;
    case PlainCheck::CheckFailed:
        source.result = ParseResult::CheckFailed;
        return source;
    case PlainCheck::NotPlain:
        break;
    }
    source.result = parseProject(fileBytes, &source.doc, &source.error);
    return source;
}

ChainReader::ChainReader(QGraphicsScene* scene, ReadElements readElements)
    : m_scene(scene), m_readElements(readElements)
{
    // The palette builds the catalogue; a reader that runs without one would
    // otherwise know no block at all.
    if (paletteBlocks.isEmpty())
        buildPaletteTables();
}

supermodule* ChainReader::readChain(const QDomElement& first)
{
    return readChain(first, 0);
}

supermodule* ChainReader::readModule(const QDomElement& module)
{
    return readModule(module, 0);
}

supermodule* ChainReader::readChain(const QDomElement& first, int nesting)
{
    supermodule* head = nullptr;
    supermodule* last = nullptr;
    for (QDomElement element = first; !element.isNull();)
    {
        const QDomElement next = element.nextSiblingElement(ModuleTag);
        if (element.tagName() == ModuleTag)
        {
            if (supermodule* block = readModule(element, nesting))
            {
                if (last)
                    last->appendModule(block);
                else
                    head = block;
                last = block;
            }
            if (m_readElements == ReadElements::Released)
                element.parentNode().removeChild(element);
        }
        element = next;
    }
    return head;
}

supermodule* makeBlock(QGraphicsScene* scene, const QDomElement& module)
{
    const int type = typeOf(module);
    // There is one start block, the view's own.
    if (type == MainProgramId || !hasCatalogueRow(type))
        return nullptr;
    supermodule* block = createModuleById(type);
    if (!block)
        return nullptr;
    scene->addItem(block);
    block->loadXml(module);

    if (type == TaskHeadId)
        taskHeadList.insert(qMin(1, taskHeadList.size()), block);

    block->m_moduleKey = nextModuleKey;
    moduleMap.insert(nextModuleKey, block);
    ++nextModuleKey;
    return block;
}

supermodule* ChainReader::readModule(const QDomElement& module, int nesting)
{
    supermodule* block = makeBlock(m_scene, module);
    if (!block)
        return nullptr;
    if (nesting >= MaxBlockNesting)
    {
        // The deepest level a file may hold is read whole; only what lies
        // inside it is too deep.
        if (!firstInnerModule(module, LeftTag).isNull() ||
            !firstInnerModule(module, RightTag).isNull())
            qWarning() << "inner chains nested deeper than" << MaxBlockNesting << "left out";
        return block;
    }
    if (supermodule* left = readInnerChain(module, LeftTag, nesting + 1))
        block->insertLeftModule(left);
    if (supermodule* right = readInnerChain(module, RightTag, nesting + 1))
        block->insertRightModule(right);
    return block;
}

supermodule* ChainReader::readInnerChain(const QDomElement& module, const QString& tag, int nesting)
{
    const QDomElement first = firstInnerModule(module, tag);
    return first.isNull() ? nullptr : readChain(first, nesting);
}

void readProgram(QDomDocument& doc, QGraphicsScene* scene, supermodule* start)
{
    const QDomElement root = doc.documentElement();
    if (programNameAccess.write)
        programNameAccess.write(root.attribute(ProgramNameAttribute));

    ChainReader reader(scene, ChainReader::ReadElements::Released);
    for (QDomElement base = root.firstChildElement(BaseNodeTag); !base.isNull();
         base = base.nextSiblingElement(BaseNodeTag))
    {
        // Elements that yield no block do not decide what the chain is.
        QDomElement first = base.firstChildElement(ModuleTag);
        while (!first.isNull() && typeOf(first) != MainProgramId && !hasCatalogueRow(typeOf(first)))
            first = first.nextSiblingElement(ModuleTag);
        if (first.isNull())
            continue;

        if (typeOf(first) == MainProgramId && start)
        {
            start->setPos(modulexml::readDouble(first, XAttribute),
                          modulexml::readDouble(first, YAttribute));
            if (supermodule* behind = reader.readChain(first.nextSiblingElement(ModuleTag)))
                start->appendModule(behind);
            start->updateTree();
        }
        else if (supermodule* head = reader.readChain(first))
        {
            head->updateTree();
        }
    }
}
} // namespace projectfile
