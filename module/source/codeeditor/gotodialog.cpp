/*
 * Builds the generated form on a fixed background picture and emits the typed number as a 0-based
 * line each time OK is pressed.
 */
#include "gotodialog.h"

#include "ui_gotodialog.h"

#include <QIntValidator>

gotoDialog::gotoDialog(QWidget* parent)
    : TextCodeDialog(QStringLiteral(":/tiaozhuan-tankuang-bg-400x158.png"), parent),
      m_ui(new Ui::gotoDialog)
{
    m_ui->setupUi(this);
    decorate(m_ui->label, m_ui->pushButton);
    // Only whole numbers from 1 to 999999 can be typed.
    m_ui->lineEdit->setValidator(new QIntValidator(1, 999999, m_ui->lineEdit));
    connect(m_ui->btn_ok, SIGNAL(clicked()), this, SLOT(OnGoto()));
    // Cancel and the third button both close; OK alone leaves the dialog open.
    connect(m_ui->btn_cancel, SIGNAL(clicked()), this, SLOT(close()));
    connect(m_ui->pushButton, SIGNAL(clicked()), this, SLOT(close()));
}

gotoDialog::~gotoDialog()
{
    delete m_ui;
}

void gotoDialog::OnGoto()
{
    // An empty field reads as 0, so it asks for line -1.
    emit gotoSignal(m_ui->lineEdit->text().toInt(nullptr, 10) - 1);
}
