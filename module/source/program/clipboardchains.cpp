/*
 * Converts between block chains and clipboard XML using the project file's tags. copyText writes
 * one chain under a single basenode. readChains checks the size, parses the text, and rebuilds the
 * chain of each basenode through one shared ChainReader.
 */
#include "clipboardchains.h"

#include "projectfile.h"

#include <QDebug>
#include <QDomDocument>

namespace clipboardchains
{
namespace
{
// The number of spaces per nesting level that QDomDocument::toString uses.
constexpr int Indent = 1;
} // namespace

QString copyText(const supermodule* head)
{
    QDomDocument doc(projectfile::DocTypeName);
    QDomElement root = doc.createElement(projectfile::RootTag);
    doc.appendChild(root);
    QDomElement base = doc.createElement(projectfile::BaseNodeTag);
    root.appendChild(base);
    if (head)
        projectfile::writeChain(base, head);
    return doc.toString(Indent);
}

QList<supermodule*> readChains(QGraphicsScene* scene, const QString& text)
{
    QList<supermodule*> heads;
    // A null scene or empty text gives an empty list and builds nothing.
    if (!scene || text.isEmpty())
        return heads;
    // Each UTF-16 unit takes at least one UTF-8 byte, so the length alone
    // refuses most oversized text before it is copied.
    const QByteArray xml =
        text.size() > projectfile::MaxProjectBytes ? QByteArray() : text.toUtf8();
    // The array is empty either because the length check above refused the text, or because UTF-8
    // expansion, up to three bytes per unit, pushed it past the limit.
    if (xml.isEmpty() || xml.size() > projectfile::MaxProjectBytes)
    {
        qWarning() << "clipboard text not pasted: longer than" << projectfile::MaxProjectBytes
                   << "bytes";
        return heads;
    }
    QDomDocument doc;
    QString error;
    // When parsing fails, the reason is logged and no block is built.
    if (!projectfile::parseXml(xml, &doc, &error))
    {
        qWarning() << "clipboard text not pasted:" << error;
        return heads;
    }
    projectfile::ChainReader reader(scene);
    const QDomElement root = doc.documentElement();
    for (QDomElement base = root.firstChildElement(projectfile::BaseNodeTag); !base.isNull();
         base = base.nextSiblingElement(projectfile::BaseNodeTag))
    {
        // Only the first module element of each basenode is read, and a basenode that yields no
        // head adds nothing.
        if (supermodule* head = reader.readChain(base.firstChildElement(projectfile::ModuleTag)))
            heads.append(head);
    }
    return heads;
}
} // namespace clipboardchains
