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

    // Whether the clipboard holds data under the MIME type.
    static bool hasFormat(const QString& mimeType);
    // Empties the clipboard when it holds this program's blocks; text or
    // pictures another program put there stay. True when it emptied it.
    static bool clearOwnData();
};
