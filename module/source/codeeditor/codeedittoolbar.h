#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include <functional>

class QAction;
class QPushButton;

// The strip above a text-code view: file commands, view switches, find,
// replace, go to line, undo, redo, download under a program name and the way
// back to the flowchart. It only emits; the view that owns it acts.
class codeedittoolbar : public QWidget
{
    Q_OBJECT

public:
    explicit codeedittoolbar(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(),
                             bool hideCodeTreeView = false);
    ~codeedittoolbar() override;

    // The about box lives with the application shell, which this folder may
    // not include; whoever builds the toolbar hands over the way to open it.
    using AboutBox = std::function<void(QWidget* parent)>;
    void setAboutBox(AboutBox aboutBox) { m_aboutBox = std::move(aboutBox); }

    QPushButton* fileButton() const { return m_fileButton; }
    QPushButton* viewButton() const { return m_viewButton; }
    QPushButton* findButton() const { return m_findButton; }
    QPushButton* replaceButton() const { return m_replaceButton; }
    QPushButton* gotoButton() const { return m_gotoButton; }
    QPushButton* undoButton() const { return m_undoButton; }
    QPushButton* redoButton() const { return m_redoButton; }
    QPushButton* downloadButton() const { return m_downloadButton; }
    QPushButton* toFlowButton() const { return m_toFlowButton; }
    QPushButton* moreButton() const { return m_moreButton; }
    QMenu* fileMenu() { return &m_fileMenu; }
    QMenu* viewMenu() { return &m_viewMenu; }
    QMenu* moreMenu() { return &m_moreMenu; }
    QMenu* recentMenu() { return &m_recentMenu; }
    QLineEdit* nameEdit() { return &m_nameEdit; }
    QLabel* nameLabel() { return &m_nameLabel; }
    QAction* compileViewAction() const { return m_compileViewAction; }
    QAction* codeTreeViewAction() const { return m_codeTreeViewAction; }

signals:
    void newFileSignal();
    void downloadSignal(const QString& name);
    void saveSignal();
    void openFileSignal();
    void saveAsSignal();
    void chgViewSignal(int n);
    void undoOrredoSignal(bool b);
    void gotoSignal();
    void searchSignal();
    void findSignal();
    void replaceSignal();
    void toFlowSignal();

public slots:
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnSearch();
    void OnReplace();
    void OnGoto();
    void OnUndo();
    void OnRedo();
    void OnDownload();
    void OnToFlow();
    void OnCompileView();
    void OnCodeTreeView();
    void OnExample();
    void OnRecent();
    void OnQuit();
    void OnAbout();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // One button of the row: a tool tip, the picture of each state, an
    // optional shortcut and the slot its click calls.
    struct ToolButtonRow
    {
        QPushButton* codeedittoolbar::*button; // null: a separator
        const char* toolTip;
        const char* picture;
        const char* hover;
        const char* pressed;
        int shortcut;
        const char* slot;
    };
    QPushButton* addButton(const QString& toolTip, const char* picture, const char* hover,
                           const char* pressed);
    void addSeparator();
    void buildMenus();
    void buildNameField();

    int m_nextX = 10;                    // left edge of the next widget in the row
    QPushButton* m_fileButton = nullptr; // child
    QMenu m_fileMenu;
    QMenu m_recentMenu;
    QPushButton* m_viewButton = nullptr; // child
    QMenu m_viewMenu;
    QPushButton* m_findButton = nullptr;     // child
    QPushButton* m_replaceButton = nullptr;  // child
    QPushButton* m_gotoButton = nullptr;     // child
    QPushButton* m_undoButton = nullptr;     // child
    QPushButton* m_redoButton = nullptr;     // child
    QPushButton* m_downloadButton = nullptr; // child
    QPushButton* m_toFlowButton = nullptr;   // child
    QPushButton* m_moreButton = nullptr;     // child
    QMenu m_moreMenu;
    QLineEdit m_nameEdit;
    QLabel m_nameLabel;
    QAction* m_compileViewAction = nullptr;  // owned by the view menu
    QAction* m_codeTreeViewAction = nullptr; // owned by the view menu
    bool m_compileViewShown = true;
    bool m_codeTreeViewShown = true;
    AboutBox m_aboutBox;
};
