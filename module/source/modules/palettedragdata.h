#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct PaletteBlock;

// MIME type of a block dragged from the palette onto the canvas.
inline constexpr char PaletteDragMimeType[] = "application/x-dnditemdata";

// What a palette drag carries: one catalogue row. Encoded with a default
// QDataStream (big-endian): three strings (u32 byte length, UTF-16BE text;
// 0xFFFFFFFF for a null string) and the type as i32. Nothing follows.
struct PaletteDragData
{
    QString icon;  // palette picture
    QString icon2; // drag picture and the new block's picture
    QString label; // the new block's caption
    qint32 type = 0;

    static PaletteDragData fromRow(const PaletteBlock& row);

    QByteArray toBytes() const;
    // The data, or nothing when the bytes do not read cleanly as exactly one
    // payload (short, overlong or with bytes left over). Drags can come from
    // any program, so this never trusts them.
    static std::optional<PaletteDragData> fromBytes(const QByteArray& bytes);
};

// The catalogue row a dropped payload may create: a draggable row of a palette
// category with that type. The start block's row (in no category) is never
// one, so a drop cannot make a second start block. Null when there is none.
const PaletteBlock* droppablePaletteRow(int type);
