#pragma once

#include <QString>
#include <QVector>

// Palette categories: the group ids that tie catalogue rows to a category.
enum PaletteGroup : int
{
    PaletteGroupNone = -1, // shown in no category (the start block's row)
    PaletteGroupAction = 0,
    PaletteGroupControl = 2,
    PaletteGroupSound = 7,
    PaletteGroupExpression = 8,
};

// One category button of the palette.
struct PaletteCategory
{
    QString pressedIcon;
    QString normalIcon;
    int groupId;
    QString label;
};

// One row of the block catalogue: what a block of a type is created with.
struct PaletteBlock
{
    int groupId;
    QString icon;  // palette picture
    QString icon2; // drag picture and the block's own picture; equal to icon
    int type;      // block type id
    bool draggable;
    QString label; // the new block's caption
};

// The 4 categories, in button order.
extern QVector<PaletteCategory> paletteCategories;
// The 36 catalogue rows, one per block type, in display order.
extern QVector<PaletteBlock> paletteBlocks;
// A second catalogue the factory also searches; nothing fills it.
extern QVector<PaletteBlock> extraPaletteBlocks;

// Replaces both tables with their rows. Labels are translated now, so they
// follow the catalogue installed at the time of the call.
void buildPaletteTables();
