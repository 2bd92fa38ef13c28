/*
 * Builds the replace form and turns its buttons into find and replace requests sent as signals;
 * Replace and Replace All share one slot. A file-wide flag tells the receiver whether a request
 * continues the previous search. Editing the find text or clicking either option clears the flag.
 */
#include "replacedialog.h"

#include "ui_replacedialog.h"

namespace
{
// As the find dialog's flag, for every replace dialog.
bool replaceContinues = false;
} // namespace

replaceDialog::replaceDialog(QWidget* parent)
    : TextCodeDialog(QStringLiteral(":/tihuan-tankuang-bg-400x238.png"), parent),
      m_ui(new Ui::replaceDialog)
{
    m_ui->setupUi(this);
    decorate(m_ui->label, m_ui->pushButton);
    m_ui->checkBox_whole->setChecked(true);
    connect(m_ui->btn_next, SIGNAL(clicked()), this, SLOT(OnNext()));
    connect(m_ui->btn_replace, SIGNAL(clicked()), this, SLOT(OnReplace()));
    connect(m_ui->btn_replaceAll, SIGNAL(clicked()), this, SLOT(OnReplace()));
    connect(m_ui->btn_cancel, SIGNAL(clicked()), this, SLOT(close()));
    connect(m_ui->pushButton, SIGNAL(clicked()), this, SLOT(close()));
    // The lambda captures nothing and only resets the shared flag, so one copy serves the line
    // edit and both boxes.
    const auto restart = [] { replaceContinues = false; };
    connect(m_ui->lineEdit_old, &QLineEdit::textChanged, this, restart);
    for (QCheckBox* box : {m_ui->checkBox_whole, m_ui->checkBox_caseSen})
        connect(box, &QCheckBox::clicked, this, restart);
}

replaceDialog::~replaceDialog()
{
    delete m_ui;
}

void replaceDialog::OnNext()
{
    emit searchSignal(m_ui->lineEdit_old->text(), m_ui->checkBox_whole->isChecked(),
                      m_ui->checkBox_caseSen->isChecked(), true, replaceContinues);
    // Set after the emit, so the first Find Next after a change carries false and every later one
    // carries true until the text or an option changes.
    replaceContinues = true;
}

void replaceDialog::OnReplace()
{
    // sender() is the button whose clicked() reached this slot; only btn_replaceAll yields true,
    // and btn_replace yields false.
    const bool all = sender() == m_ui->btn_replaceAll;
    emit replaceSignal(m_ui->lineEdit_old->text(), m_ui->lineEdit_new->text(),
                       m_ui->checkBox_whole->isChecked(), m_ui->checkBox_caseSen->isChecked(), all,
                       replaceContinues);
}
