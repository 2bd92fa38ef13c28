/*
 * Static helpers over the application's system clipboard, all using QClipboard::Clipboard rather
 * than the selection mode.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace
{
// Null when the application has no clipboard or the clipboard holds no data.
const QMimeData* clipboardData()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
}
} // namespace

void ClipBoard::setData(const QString& mimeType, const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // The clipboard owns the data from here on; a parent as well would
    // delete it twice at exit.
    auto* data = new QMimeData;
    data->setData(mimeType, text.toUtf8());
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

bool ClipBoard::hasFormat(const QString& mimeType)
{
    const QMimeData* data = clipboardData();
    return data && data->hasFormat(mimeType);
}

QString ClipBoard::getData(const QString& mimeType)
{
    const QMimeData* data = clipboardData();
    // Two different empty results let callers tell them apart: a non-null empty string means the
    // clipboard is bare, and a null string means only that this type is absent.
    if (!data || data->formats().isEmpty())
        return QStringLiteral("");
    const QByteArray bytes = data->data(mimeType);
    if (bytes.isEmpty())
        return QString();
    // The text stops at the first NUL byte, so the bytes "ab\0cd" give "ab".
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

bool ClipBoard::clearOwnData()
{
    // Setting empty text replaces the whole mime data, so our format goes with it.
    if (!hasFormat(QString::fromLatin1(ModulesMimeType)))
        return false;
    QGuiApplication::clipboard()->setText(QString(), QClipboard::Clipboard);
    return true;
}
