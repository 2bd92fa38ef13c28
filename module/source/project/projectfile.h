#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

#include <functional>

class QGraphicsScene;
class supermodule;

// The project file: an XML document of every chain on the canvas, guarded by
// a check value, optionally followed by the motion data block.
namespace projectfile
{
// The motion data block that may follow the XML text.
constexpr int MotionBlockSize = 57472;
// Inner chains deeper than this are left out when read; a file deeper than
// MaxElementDepth is not parsed at all. Both keep a crafted file from
// exhausting the stack in the recursive DOM and chain code.
constexpr int MaxBlockNesting = 256;
constexpr int MaxElementDepth = 2 * MaxBlockNesting + 16;
// Far above any real project (5,000 blocks take under 600 KB): a longer file,
// or clipboard text, is not read.
constexpr int MaxProjectBytes = 64 * 1024 * 1024;

// How many containers nest inside one another in the chain from head on, the
// blocks behind head included: 0 when no block holds an inner chain. The
// editor keeps every program within MaxBlockNesting, so all it saves reopens.
int nestingDepth(const supermodule* head);
// True when some chain nests deeper than the reader reads.
bool nestsTooDeep(const QList<supermodule*>& heads);

// Names in the document.
inline const QString RootTag = QStringLiteral("vantrel");
inline const QString DocTypeName = QStringLiteral("vantrel");
inline const QString BaseNodeTag = QStringLiteral("basenode");
inline const QString ModuleTag = QStringLiteral("module");
inline const QString LeftTag = QStringLiteral("left");
inline const QString RightTag = QStringLiteral("right");
inline const QString CheckTag = QStringLiteral("tagCheck");
inline const QString CheckValueAttribute = QStringLiteral("value");
inline const QString IdAttribute = QStringLiteral("id");
inline const QString XAttribute = QStringLiteral("x");
inline const QString YAttribute = QStringLiteral("y");
inline const QString ProgramNameAttribute = QStringLiteral("downname");
inline const QString VersionText = QStringLiteral("1.1.2");
inline const QString CompanyText = QStringLiteral("TarvikRob");
inline const QString AppText = QStringLiteral("vantrel.exe");

// The toolbar's program name, reached without knowing the toolbar; the main
// window fills both when it builds the toolbar. Unset, a saved file carries
// no "downname" and loading one sets nothing.
struct ProgramNameAccess
{
    std::function<QString()> read;
    std::function<void(const QString&)> write;
};
extern ProgramNameAccess programNameAccess;

// The bitwise NOT of (sum of the bytes taken as signed 8-bit values) + 1, in
// 32-bit arithmetic: "" gives fffffffe, "abc" fffffed8.
quint32 checkValue(const QByteArray& bytes);
// The same from the sum itself.
quint32 checkValueOfSum(quint32 sum);

// The one serialisation the check value is computed over, on writing and on
// reading alike: a DOCTYPE naming "vantrel", then the root element at depth
// 0, indented by 4, UTF-8, no XML declaration. Whatever the file carried
// before the root (declaration, doctype, comments) does not count. The
// attributes of a document of elements alone come in the file's fixed
// order; the check value, a byte sum, does not depend on it.
QByteArray canonicalBytes(const QDomDocument& doc);
// Sets the first "tagCheck" value to "0" and returns the check value of the
// document in that state.
quint32 documentCheckValue(QDomDocument& doc);
// True when the document has no "tagCheck" or its value matches.
bool checkValueMatches(QDomDocument& doc);

// The chain writer: one "module" per block along the next links, each with
// its inner chains in "left" and "right".
void writeChain(QDomElement parent, const supermodule* head);
void writeBranches(QDomElement moduleElement, const supermodule* block);

// The whole document for the given chain heads, its check value filled in.
QDomDocument buildDocument(const QList<supermodule*>& heads);
// The file's text: XML declaration, doctype, root, each element's
// attributes in a fixed order; line feeds as the platform writes text files.
QByteArray fileText(const QDomDocument& doc);
// Writes the document followed by the appendix (the motion block, when the
// caller has one) through a temporary file that replaces the target only
// when everything was written. False when anything failed; the old file is
// then untouched.
bool writeFile(const QString& path, const QDomDocument& doc,
               const QByteArray& appendix = QByteArray());

// Reads a project file whole. False when it cannot be opened, is not a
// regular file (a pipe would block, a device might never end) or is longer
// than MaxProjectBytes.
bool readProjectBytes(const QString& path, QByteArray* bytes);

// Parses XML text whose nesting stays within MaxElementDepth.
bool parseXml(const QByteArray& xml, QDomDocument* doc, QString* error);

enum class ParseResult
{
    Ok,
    NotParsed,
    CheckFailed,
};
// The reader's view of a file's bytes: the XML before a trailing motion
// block (or, when that does not parse, the whole file), with its check value
// verified.
ParseResult parseProject(const QByteArray& fileBytes, QDomDocument* doc, QString* error);

// A file's project made ready to be read, with what parseProject answers for
// it: text in the writer's plain shape stays text, read by readPlainProgram
// (projecttext); any other is parsed into its document.
struct ProjectSource
{
    ParseResult result = ParseResult::NotParsed;
    QByteArray plainText; // when not null, the project's text
    QDomDocument doc;     // otherwise
    QString error;
};
ProjectSource openProject(const QByteArray& fileBytes);

// Whether a catalogue row has the type id: blocks of no other id are made.
bool hasCatalogueRow(int type);
// A "module" element's type id, 0 when missing or unreadable.
int typeOf(const QDomElement& module);
// The block of a "module" element: made by the factory, added to the scene,
// read from the element and entered in moduleMap under a fresh key (a task
// head also in taskHeadList). Null for start blocks and unknown type ids.
supermodule* makeBlock(QGraphicsScene* scene, const QDomElement& module);

// Reads chains of "module" elements into blocks of a scene, entering each
// block in moduleMap under a fresh key. Elements with a type id that no
// catalogue row has, and start blocks (id 0), yield no block; the chain
// stays joined around them.
class ChainReader
{
public:
    // What becomes of the "module" elements read. Released, each leaves the
    // document once its block stands: the blocks then take the memory the
    // document gives up as it goes, instead of adding their own to it.
    enum class ReadElements
    {
        Kept,
        Released,
    };
    explicit ChainReader(QGraphicsScene* scene, ReadElements readElements = ReadElements::Kept);

    supermodule* readChain(const QDomElement& first);
    supermodule* readModule(const QDomElement& module);

private:
    supermodule* readChain(const QDomElement& first, int nesting);
    supermodule* readModule(const QDomElement& module, int nesting);
    supermodule* readInnerChain(const QDomElement& module, const QString& tag, int nesting);

    QGraphicsScene* m_scene; // not owned
    ReadElements m_readElements;
};

// Reads every "basenode" of the document into the scene and takes its program
// name. A chain saved behind a start block is docked behind the given start
// block (the view's own), which takes the saved position. The caller clears
// the canvas first. The blocks' elements are released as they are read
// (ChainReader): a large document and the program built from it never hold
// their memory at the same time.
void readProgram(QDomDocument& doc, QGraphicsScene* scene, supermodule* start);
} // namespace projectfile
