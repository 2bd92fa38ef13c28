#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

// Whether the text's characters render as distinct glyphs in the font:
// without a font for them every character becomes the same empty box.
bool rendersDistinctGlyphs(const QFont& font, const QString& text);

// Pixels inside a rectangle of a picture darker (or, for light text on a
// coloured strip, lighter) than the threshold: the text drawn there.
int darkPixels(const QImage& picture, const QRect& area);
int lightPixels(const QImage& picture, const QRect& area);
