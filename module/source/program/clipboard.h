#pragma once

#include <QObject>
#include <QString>

// MIME type of blocks copied to the system clipboard.
inline constexpr char ModulesMimeType[] = "tarvikrob/stavlo/modules";

// The system clipboard as the program editor uses it. Static only.
class ClipBoard : public QObject
{
    Q_OBJECT

public:
    explicit ClipBoard(QObject* parent = nullptr) : QObject(parent) {}

    // Puts the text, encoded as UTF-8, on the clipboard under the MIME type.
    static void setData(const QString& mimeType, const QString& text);
    // Whether the clipboard holds data under the MIME type.
    static bool hasFormat(const QString& mimeType);
    // Empty when the clipboard holds nothing, null when it holds nothing
    // under the MIME type, else the bytes up to the first NUL as UTF-8.
    static QString getData(const QString& mimeType);
    // Empties the clipboard when it holds this program's blocks; text or
    // pictures another program put there stay. True when it emptied it.
    static bool clearOwnData();
};
