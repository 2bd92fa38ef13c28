#include "ktlineedit.h"

namespace
{
// The resource's name really has no dot before "png".
const char* const FrameStyle = "border-image: url(:/xunhuancishu-dikuangpng.png);";
} // namespace

ktLineedit::ktLineedit(QWidget* parent) : QLineEdit(parent)
{
    setStyleSheet(QString::fromLatin1(FrameStyle));
}

ktLineedit::ktLineedit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setStyleSheet(QString::fromLatin1(FrameStyle));
}

ktLineedit::~ktLineedit() = default;
