/*
 * Base dialog for the editor's small tool windows. It paints a picture from a resource path behind
 * the form and styles the title and close button. It also turns Escape into close().
 */
#include "textcodedialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace
{
const char* const CloseButtonStyle =
    "QPushButton {background-image: url(:/guanyutankuang-guanbi-nol.png);"
    " background-color: transparent; border: none; color: white;}"
    "QPushButton:pressed {background-image: url(:/guanyutankuang-guanbi-pre.png);}";
} // namespace

TextCodeDialog::TextCodeDialog(const QString& background, QWidget* parent)
    : QDialog(parent), m_background(background)
{
}

void TextCodeDialog::decorate(QLabel* title, QPushButton* closeButton)
{
    closeButton->setStyleSheet(QString::fromLatin1(CloseButtonStyle));
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(titlePalette);
    // Changing the window flags hides a widget that is already shown, which is why decorate() is
    // meant to run while the form is still being set up.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // With a translucent background, only what paintEvent draws is visible, so the picture's
    // transparent parts stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);
}

void TextCodeDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        // Escape is not passed on to QDialog. QDialog would call reject(), whereas close() goes
        // through closeEvent, which a subclass can handle.
        event->ignore();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TextCodeDialog::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The pixmap is loaded from its path on every paint. It is drawn at the top-left corner at its
    // own size.
    painter.drawPixmap(0, 0, QPixmap(m_background));
    // The painter is ended before the base class paints, so only one painter is active on the
    // widget at a time.
    painter.end();
    QDialog::paintEvent(event);
}
