/*
 * Joins three QPushButton rules: the normal state sets text colour and border image, and hover and
 * pressed replace only the image.
 */
#include "imagebuttonstyle.h"

QString imageButtonStyle(const QString& normalImage, const QString& hoverImage,
                         const QString& pressedImage, const QString& textColor)
{
    // The two-argument arg fills %1 with the normal image and %2 with the text colour.
    return QStringLiteral("QPushButton {color:%2;border-image:url(%1);}")
               .arg(normalImage, textColor) +
           QStringLiteral("QPushButton:hover {border-image:url(%1);}").arg(hoverImage) +
           QStringLiteral("QPushButton:pressed {border-image:url(%1);}").arg(pressedImage);
}
