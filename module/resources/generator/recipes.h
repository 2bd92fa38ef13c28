// Painting of one picture row. The painter starts on a transparent image of
// the row's size; each family of recipes lives in its own file.
#pragma once

#include "picturetable.h"

class QPainter;

namespace recipes
{

void paint(QPainter& p, const pictures::PictureSpec& spec);

// Paints another recipe into the rectangle (x, y, width, height) of `p`.
void paintAt(QPainter& p, pictures::Recipe recipe, int a, int b, int x, int y, int width,
             int height);

// Each returns false when the recipe is not one of its family.
bool paintBlockPicture(QPainter& p, const pictures::PictureSpec& spec);
bool paintIconPicture(QPainter& p, const pictures::PictureSpec& spec);
bool paintChromePicture(QPainter& p, const pictures::PictureSpec& spec);

} // namespace recipes
