#pragma once

#include <QString>

// The style of a push button drawn with pictures: one for each of the normal,
// hover and pressed states, and the colour of its text.
QString imageButtonStyle(const QString& normalImage, const QString& hoverImage,
                         const QString& pressedImage, const QString& textColor);
