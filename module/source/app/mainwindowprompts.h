#pragma once

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

// The questions and notices of the main window's file commands. The main
// window asks through this class, so tests answer in place of the user.
class MainWindowPrompts
{
public:
    enum class SaveChanges
    {
        Yes,
        No,
        Cancel,
    };

    virtual ~MainWindowPrompts() = default;

    // "Save the modified file?" with 是, 否, 取消. Escape cancels only when
    // the window is closing.
    virtual SaveChanges askSaveChanges(QWidget* parent, bool closing);
    // Empty when the user cancels.
    virtual QString askOpenPath(QWidget* parent);
    virtual QString askSavePath(QWidget* parent, const QString& caption);
    virtual void inform(QWidget* parent, const QString& title, const QString& text);

    // The question box itself, not yet shown.
    static std::unique_ptr<QMessageBox> saveChangesQuestion(QWidget* parent, bool closing);
};

// A path the save dialog returned, with ".stvx" added when the name lacks it.
QString withProjectSuffix(const QString& path);

inline const QString ProjectFileFilter = QStringLiteral("(*.stvx)");
inline const QString ProjectSuffix = QStringLiteral(".stvx");
