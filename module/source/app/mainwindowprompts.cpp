/*
 * Supplies the default dialogs behind the main window's file commands: a three-button save-changes
 * question, open and save file pickers, and an information box. The question box is built by a
 * static function apart from asking it, so the box can be inspected without being shown.
 * askSaveChanges maps the clicked button's position back to an answer. Save paths come back with
 * the project suffix ensured.
 */
#include "mainwindowprompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace
{
// Texts are looked up under the "MainWindow" context, so they share the main window's translation
// entries.
QString tr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}
} // namespace

std::unique_ptr<QMessageBox> MainWindowPrompts::saveChangesQuestion(QWidget* parent, bool closing)
{
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Question, tr("保存"), tr("文件已修改，是否保存"),
                                      QMessageBox::NoButton, parent);
    // One role for all three keeps their order and leaves Escape and the
    // close button idle unless an escape button is named.
    QPushButton* yes = box->addButton(tr("是"), QMessageBox::ActionRole);
    box->addButton(tr("否"), QMessageBox::ActionRole);
    QPushButton* cancel = box->addButton(tr("取消"), QMessageBox::ActionRole);
    box->setDefaultButton(yes);
    if (closing)
        box->setEscapeButton(cancel);
    return box;
}

MainWindowPrompts::SaveChanges MainWindowPrompts::askSaveChanges(QWidget* parent, bool closing)
{
    const auto box = saveChangesQuestion(parent, closing);
    box->exec();
    // Buttons are identified by the order they were added: 0 is yes and 1 is no. Anything else,
    // including no click at all (indexOf of a null button gives -1), counts as Cancel.
    switch (box->buttons().indexOf(box->clickedButton()))
    {
    case 0:
        return SaveChanges::Yes;
    case 1:
        return SaveChanges::No;
    default:
        return SaveChanges::Cancel;
    }
}

QString MainWindowPrompts::askOpenPath(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, tr("打开文件"), QString(), ProjectFileFilter);
}

QString MainWindowPrompts::askSavePath(QWidget* parent, const QString& caption)
{
    QFileDialog dialog(parent, caption, QString(), ProjectFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // mid(1) drops the leading dot, so ".stvx" becomes "stvx", the form setDefaultSuffix takes.
    dialog.setDefaultSuffix(ProjectSuffix.mid(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return withProjectSuffix(dialog.selectedFiles().first());
}

void MainWindowPrompts::inform(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text);
}

QString withProjectSuffix(const QString& path)
{
    // Empty stays empty, so a cancelled dialog is still recognisable. For example, "robot" becomes
    // "robot.stvx", while "robot.stvx" is unchanged.
    if (path.isEmpty() || path.endsWith(ProjectSuffix))
        return path;
    return path + ProjectSuffix;
}
