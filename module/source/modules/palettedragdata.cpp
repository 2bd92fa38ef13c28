/*
 * Encodes and decodes the payload of a palette drag, and finds the catalogue row a drop may
 * create. toBytes and fromBytes must keep the same field order: icon, icon2, label, type.
 */
#include "palettedragdata.h"

#include "paletteblocks.h"

#include <QDataStream>

PaletteDragData PaletteDragData::fromRow(const PaletteBlock& row)
{
    return {row.icon, row.icon2, row.label, row.type};
}

QByteArray PaletteDragData::toBytes() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << icon << icon2 << label << type;
    return bytes;
}

std::optional<PaletteDragData> PaletteDragData::fromBytes(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    PaletteDragData data;
    stream >> data.icon >> data.icon2 >> data.label >> data.type;
    // The status check rejects short or broken input. atEnd rejects a valid payload followed by
    // extra bytes.
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return std::nullopt;
    return data;
}

const PaletteBlock* droppablePaletteRow(int type)
{
    for (const PaletteBlock& row : paletteBlocks)
    {
        // The type must match, and the row must be draggable and inside a category; the start
        // block's group, PaletteGroupNone, fails the last test.
        if (row.type == type && row.draggable && row.groupId != PaletteGroupNone)
            return &row;
    }
    return nullptr;
}
