/*
 * Frameless, translucent about box drawn over a fixed background picture, showing the name, the
 * version and a clickable site link. The form made from the designer class is owned through m_ui
 * and freed in the destructor.
 */
#include "aboutdialog.h"

#include "ui_aboutdialog.h"
#include "version.h"
#include "widgetmover.h"

#include <QKeyEvent>
#include <QPainter>

namespace
{
const char* const CloseButtonStyle =
    "QPushButton {image: url(:/guanyutankuang-guanbi-nol.png); background: transparent;"
    " border: none; color: white;}"
    "QPushButton:pressed {image: url(:/guanyutankuang-guanbi-pre.png);}";
} // namespace

aboutDialog::aboutDialog(QWidget* parent) : QDialog(parent), m_ui(new Ui::aboutDialog)
{
    new WidgetMover(this);
    m_ui->setupUi(this);
    m_ui->label_name->setText(tr("名称: ") + QObject::tr("塔维克拼块编程"));
    m_ui->label_version->setText(tr("版本: ") + softwareVersion);
    m_ui->pushButton->setStyleSheet(QString::fromLatin1(CloseButtonStyle));
    QPalette title = m_ui->label->palette();
    title.setColor(QPalette::WindowText, Qt::white);
    m_ui->label->setPalette(title);
    // Frameless plus a translucent background lets only the painted picture give the box its
    // shape.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_ui->label_link->setOpenExternalLinks(true);
    m_ui->label_link->setText(
        QStringLiteral("<a href=\"%1\">%1</a>").arg(QStringLiteral(STAVLO_MAKER_SITE)));
}

aboutDialog::~aboutDialog()
{
    delete m_ui;
}

void aboutDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        // Escape closes the box here without going through QDialog's key handler, and the event is
        // marked ignored.
        event->ignore();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void aboutDialog::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/guanyutankuang-400x210.png")));
    // The painter is ended before QDialog paints, so two painters never work on the widget at
    // once.
    painter.end();
    QDialog::paintEvent(event);
}
