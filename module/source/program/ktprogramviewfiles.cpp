// The program view's project-file and recent-file members: thin shells over
// projectfile and recentfiles that add the view's dialogs and signals.

#include "ktprogramview.h"

#include "ktprogramscene.h"
#include "projectfile.h"
#include "projecttext.h"
#include "recentfiles.h"

#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>

// Returns 0 when the project loaded, 1 when it could not be read or parsed or a missing file stays
// listed, 2 when its check value does not match, and 3 when a missing file was dropped from the
// recent list; only a successful load is noted as recent.
int KTProgramView::loadFile(const QString& path)
{
    QByteArray bytes;
    if (!projectfile::readProjectBytes(path, &bytes))
    {
        // A file that exists but fails to read is only logged; the removal question is asked just
        // for a path that no longer exists.
        if (QFileInfo::exists(path))
        {
            qWarning() << "cannot read" << path << "as a project file";
            return 1;
        }
        QMessageBox question(QMessageBox::Question, tr("提示"),
                             tr("文件不存在，是否在列表中删除？"), QMessageBox::NoButton, this);
        QPushButton* yes = question.addButton(tr("是"), QMessageBox::YesRole);
        question.addButton(tr("否"), QMessageBox::NoRole);
        question.setDefaultButton(yes);
        question.exec();
        // Closing the dialog any other way than with the yes button, such as Escape or the no
        // button, keeps the entry and returns 1.
        if (question.clickedButton() != yes)
            return 1;
        recentfiles::forget(recentFiles, path);
        emit updateRecentMenuSignal();
        return 3;
    }
    projectfile::ProjectSource source = projectfile::openProject(bytes);
    switch (source.result)
    {
    case projectfile::ParseResult::NotParsed:
        qWarning() << "cannot parse" << path << source.error;
        return 1;
    case projectfile::ParseResult::CheckFailed:
        qWarning() << "check value of" << path << "does not match";
        return 2;
    case projectfile::ParseResult::Ok:
        break;
    }

    // A null plainText means the bytes held a DOM document; both kinds of source replace the
    // program the same way through replaceProgram.
    if (!source.plainText.isNull())
        loadPlainText(source.plainText);
    else
        loadDocument(source.doc);
    recentfiles::noteLoaded(recentFiles, path);
    emit updateRecentMenuSignal();
    return 0;
}

void KTProgramView::loadDocument(QDomDocument& doc)
{
    replaceProgram([&]() { projectfile::readProgram(doc, programScene(), mainStartModule()); });
}

void KTProgramView::loadPlainText(const QByteArray& text)
{
    replaceProgram(
        [&]() { projectfile::readPlainProgram(text, programScene(), mainStartModule()); });
}

// Clears the current program, runs the given reader on the emptied scene, then fits every block
// into the scene and switches to the main program.
void KTProgramView::replaceProgram(const std::function<void()>& read)
{
    // Keys and heads go first: every deleted block then finds nothing of its
    // own left to unregister, which keeps clearing a large canvas linear.
    resetProgram();
    clearScene();
    {
        // Each block moves a few times while the program is read; the scene
        // is measured once, after.
        const QScopedValueRollback<bool> reading(m_readingProgram, true);
        // The rollback restores m_readingProgram's earlier value when this block ends, so the
        // per-block checks below run with it as before.
        read();
    }
    // Each block is kept in the scene rectangle once, after all reading, rather than after every
    // move the reader makes.
    for (const supermodule* block : sceneBlocks(UnorderedItems))
        keepInSceneRect(block);
    OnSwitchProgram(modulesId(MainProgramId));
}

bool KTProgramView::saveFile(const QString& path, const QByteArray& appendix)
{
    return saveProjectFile(path, appendix) == SaveResult::Saved;
}

// The depth check runs before anything is written; on NestedTooDeep or WriteFailed the recent list
// and menu stay untouched.
KTProgramView::SaveResult KTProgramView::saveProjectFile(const QString& path,
                                                         const QByteArray& appendix)
{
    const QList<supermodule*> heads = chainHeads();
    if (projectfile::nestsTooDeep(heads))
    {
        // Saved, it would reopen with blocks missing.
        QMessageBox::warning(this, tr("提示"),
                             tr("程序嵌套超过%1层，无法保存").arg(projectfile::MaxBlockNesting));
        return SaveResult::NestedTooDeep;
    }
    if (!projectfile::writeFile(path, projectfile::buildDocument(heads), appendix))
        return SaveResult::WriteFailed;
    recentfiles::noteSaved(recentFiles, path);
    emit updateRecentMenuSignal();
    return SaveResult::Saved;
}

// Same check and write as saveProjectFile, but a failure is only logged and the recent list is
// never changed, so it shows no dialog and leaves the recent menu as it is.
bool KTProgramView::saveAutosave(const QString& path, const QByteArray& appendix)
{
    const QList<supermodule*> heads = chainHeads();
    if (projectfile::nestsTooDeep(heads))
    {
        qWarning() << "not saved:" << path << "nests deeper than" << projectfile::MaxBlockNesting;
        return false;
    }
    return projectfile::writeFile(path, projectfile::buildDocument(heads), appendix);
}

void KTProgramView::writeChain(QDomElement parent, supermodule* head)
{
    projectfile::writeChain(parent, head);
}

void KTProgramView::writeBranches(QDomElement moduleElement, supermodule* block)
{
    projectfile::writeBranches(moduleElement, block);
}

supermodule* KTProgramView::readChain(QDomElement first)
{
    return projectfile::ChainReader(m_scene.get()).readChain(first);
}

supermodule* KTProgramView::readModule(QDomElement module)
{
    return projectfile::ChainReader(m_scene.get()).readModule(module);
}

quint32 KTProgramView::checkValue(const QByteArray& bytes)
{
    return projectfile::checkValue(bytes);
}

void KTProgramView::loadRecentRecords()
{
    recentfiles::appendMissing(recentFiles, recentfiles::read(recentfiles::recordsPath()));
}

void KTProgramView::saveRecentRecords()
{
    // A failed write is only logged; the list in memory stays as it is.
    if (!recentfiles::write(recentfiles::recordsPath(), recentFiles))
        qWarning() << "cannot write" << recentfiles::recordsPath();
}
