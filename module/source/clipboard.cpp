/*
 * Looks up a MIME type in the application clipboard's data, and empties the clipboard only when it
 * holds this program's blocks.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool ClipBoard::hasFormat(const QString& mimeType)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // A missing clipboard or missing data counts as not holding the type.
    const QMimeData* data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    return data && data->hasFormat(mimeType);
}

bool ClipBoard::clearOwnData()
{
    if (!hasFormat(QString::fromLatin1(ModulesMimeType)))
        return false;
    QGuiApplication::clipboard()->setText(QString(), QClipboard::Clipboard);
    return true;
}
