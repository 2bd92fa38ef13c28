#include "recipes.h"

#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace recipes
{

void paint(QPainter& p, const pictures::PictureSpec& spec)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (paintBlockPicture(p, spec) || paintIconPicture(p, spec) || paintChromePicture(p, spec))
        return;
    // A row whose recipe nobody paints is a mistake in the table: stop the build.
    std::fprintf(stderr, "no recipe paints %s\n", spec.path);
    std::exit(2);
}

void paintAt(QPainter& p, pictures::Recipe recipe, int a, int b, int x, int y, int width,
             int height)
{
    const pictures::PictureSpec inner{"", width, height, recipe, a, b};
    p.save();
    p.translate(x, y);
    p.setClipRect(0, 0, width, height);
    paint(p, inner);
    p.restore();
}

} // namespace recipes
