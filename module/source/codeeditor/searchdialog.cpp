#include "searchdialog.h"

#include "ui_searchdialog.h"

namespace
{
// Shared by every find dialog for the program's life: true once a search has
// been asked for, false again after any change of its text or options.
bool searchContinues = false;
} // namespace

searchDialog::searchDialog(QWidget* parent)
    : TextCodeDialog(QStringLiteral(":/chazhao-tankuang-bg-400x190.png"), parent),
      m_ui(new Ui::searchDialog)
{
    m_ui->setupUi(this);
    decorate(m_ui->label, m_ui->pushButton);
    m_ui->checkBox_wholeword->setChecked(true);
    m_ui->checkBox_down->setChecked(true);
    connect(m_ui->btn_findnext, SIGNAL(clicked()), this, SLOT(OnSearch()));
    const auto restart = [] { searchContinues = false; };
    connect(m_ui->lineEdit, &QLineEdit::textChanged, this, restart);
    for (QCheckBox* box :
         {m_ui->checkBox_wholeword, m_ui->checkBox_caseSen, m_ui->checkBox_up, m_ui->checkBox_down})
        connect(box, &QCheckBox::clicked, this, restart);
}

searchDialog::~searchDialog()
{
    delete m_ui;
}

void searchDialog::OnSearch()
{
    const QString text = m_ui->lineEdit->text();
    if (text.isEmpty())
        return;
    emit searchSignal(text, m_ui->checkBox_wholeword->isChecked(),
                      m_ui->checkBox_caseSen->isChecked(), m_ui->checkBox_down->isChecked(),
                      searchContinues);
    searchContinues = true;
}
