/*
 * Asks the user, through modal Qt dialogs, whether to save the motion and which project file to
 * open. Each call blocks until its dialog closes.
 */
#include "motioneditorprompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace
{
QString tr(const char* text)
{
    return QCoreApplication::translate("editActionWindow", text);
}
} // namespace

MotionEditorPrompts::SaveMotion MotionEditorPrompts::askSaveMotion(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, tr("保存"), tr("是否保存当前动作文件"),
                    QMessageBox::NoButton, parent);
    // One role for all three keeps their order; no escape button is named.
    QPushButton* yes = box.addButton(tr("是"), QMessageBox::ActionRole);
    QPushButton* no = box.addButton(tr("否"), QMessageBox::ActionRole);
    box.addButton(tr("取消"), QMessageBox::ActionRole);
    box.setDefaultButton(yes);
    box.exec();
    // Any outcome other than the first two buttons, the third button included, counts as Cancel.
    if (box.clickedButton() == yes)
        return SaveMotion::Yes;
    if (box.clickedButton() == no)
        return SaveMotion::No;
    return SaveMotion::Cancel;
}

QString MotionEditorPrompts::askOpenPath(QWidget* parent)
{
    // Only *.stvx files are offered, and no caption or start folder is set.
    return QFileDialog::getOpenFileName(parent, QString(), QString(),
                                        QStringLiteral("file (*.stvx)"));
}
