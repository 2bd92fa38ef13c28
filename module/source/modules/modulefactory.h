#pragma once

#include <QString>

class QDomElement;
class supermodule;

// Makes a new block of the class of a type id, with its connectors already
// made. The block is in no scene, unlinked and without a key: the caller owns
// it, adds it to a scene and enters it in moduleMap. An id without a class
// gives null (with a warning); ids come from files, the clipboard and drags,
// so every caller copes with null.
supermodule* createModule(int type, const QString& iconPath, const QString& imagePath,
                          const QString& caption);

// As createModule, with the strings of the type's catalogue row (a row of
// extraPaletteBlocks wins over one of paletteBlocks); null when no row holds
// the type.
supermodule* createModuleById(int type);

// The block a saved "module" element names by its "id": made with the strings
// of the type's paletteBlocks row, else of its extraPaletteBlocks row unless
// the element is a program root ("proroot" 1); null, without a warning, when
// no row holds the type. The element is not read into the block.
supermodule* createSavedModule(const QDomElement& element);
