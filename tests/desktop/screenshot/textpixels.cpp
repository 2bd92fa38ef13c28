/*
 * Tells real glyphs from missing ones in two ways. rendersDistinctGlyphs draws each character
 * alone at 40 pixels and rejects an image that is blank or that repeats an earlier one. darkPixels
 * and lightPixels count the grey levels inside a screen rectangle, clipped to the picture.
 */
#include "textpixels.h"

#include <QList>
#include <QPainter>

#include <functional>

bool rendersDistinctGlyphs(const QFont& font, const QString& text)
{
    QList<QImage> glyphs;
    for (const QChar c : text)
    {
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont big(font);
        big.setPixelSize(40);
        painter.setFont(big);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, QString(c));
        painter.end();
        QImage blank(64, 64, QImage::Format_ARGB32);
        blank.fill(Qt::white);
        // A character whose image matches an earlier one fails, as two identical fallback boxes
        // would, so the text passed in must not repeat a character.
        if (glyphs.contains(image) || image == blank)
            return false;
        glyphs.append(image);
    }
    return true;
}

namespace
{
int countPixels(const QImage& picture, const QRect& area, const std::function<bool(int)>& wanted)
{
    int count = 0;
    // Clipping keeps pixel() inside the image when a widget lies partly off screen; an area wholly
    // outside counts 0.
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
    {
        for (int x = inside.left(); x <= inside.right(); ++x)
        {
            if (wanted(qGray(picture.pixel(x, y))))
                ++count;
        }
    }
    return count;
}
} // namespace

int darkPixels(const QImage& picture, const QRect& area)
{
    return countPixels(picture, area, [](int gray) { return gray < 128; });
}

int lightPixels(const QImage& picture, const QRect& area)
{
    return countPixels(picture, area, [](int gray) { return gray > 230; });
}
