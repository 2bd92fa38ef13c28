#pragma once

#include "blockhost.h"
#include "dropcandidate.h"
#include "modulesid.h"

#include <QClipboard>
#include <QDomElement>
#include <QGraphicsView>
#include <QList>
#include <QMenu>
#include <QPointF>
#include <QUndoStack>

#include <cstdint>
#include <functional>
#include <memory>

class FeedbackModule;
class QAction;
class SelectableButton;
class QTimer;
class ktprogramscene;
class supermodule;

// The flowchart canvas: owns the scene with every block, the main program's
// start block, the hidden insertion placeholder and the undo stack, decides
// which program is shown and relays the palette's answers to currentModule.
// As the blocks' host it turns their requests into its signals.
class KTProgramView : public QGraphicsView, public BlockHost
{
    Q_OBJECT

public:
    explicit KTProgramView(QWidget* parent = nullptr);
    ~KTProgramView() override;

    // Empties both head lists down to the main start block, clears the undo
    // stack and moduleMap, and starts keys at 1 again.
    void resetProgram();
    // Deletes every block but the main start block and the placeholder.
    void clearScene();
    void renameSubProgram(const int& id, const QString& name);

    // Blocks of the scene that hang on no block, topmost first, without the
    // placeholder.
    QList<supermodule*> chainHeads() const;

    // Project files (projectfile does the work). loadFile gives 0 loaded,
    // 1 cannot open or parse, 2 check value wrong, 3 missing and dropped from
    // the recent list; a failed load leaves the canvas as it was. The
    // appendix (the motion block) is written into the same replaced file.
    int loadFile(const QString& path);
    // Replaces the program with the document's and shows the main program.
    // The document gives up its blocks' elements as they are read.
    void loadDocument(QDomDocument& doc);
    // The same with a project's plain text (projectfile::checkPlainProject).
    void loadPlainText(const QByteArray& text);
    bool saveFile(const QString& path, const QByteArray& appendix = QByteArray());
    // As saveFile, telling a refusal apart from a failed write: a program
    // nested deeper than a file holds is refused, and the view says so itself.
    enum class SaveResult
    {
        Saved,
        NestedTooDeep,
        WriteFailed,
    };
    SaveResult saveProjectFile(const QString& path, const QByteArray& appendix = QByteArray());
    bool saveAutosave(const QString& path, const QByteArray& appendix = QByteArray());
    void writeChain(QDomElement parent, supermodule* head);
    void writeBranches(QDomElement moduleElement, supermodule* block);
    supermodule* readChain(QDomElement first);
    supermodule* readModule(QDomElement module);
    static quint32 checkValue(const QByteArray& bytes);
    // The recent-files list on disk (recentfiles does the work).
    void loadRecentRecords();
    void saveRecentRecords();

    // Program text, mode 1 C or 2 Python (codeassembly does the work): the
    // shown program plus the tasks, or every program.
    QString programCode(int mode) const;
    QString fullProgramCode(int mode) const;
    // The task heads, without the main program.
    int taskCount() const;
    static QString variableDeclarations();
    static void indentCode(QString& text);

    // Called by a block that is being destroyed: drops every pointer the view
    // keeps to it, so nothing that arrives later reaches a deleted block.
    void forgetModule(supermodule* module);

    // Palette drops (a drag from the palette creates its block on entering).
    void addModule(QPointF pos, int type);
    void dropDraggedModule();

    // Docking a dragged block, with the placeholder opening the gap.
    void snapToNeighbour(supermodule* p_module, QList<DropCandidate>& out);
    DropCandidate bestDropCandidate() const;
    bool moduleDrop(supermodule* p_module, DropCandidate target);
    void showDropPreview(DropCandidate target);
    void hideDropPreview();
    // The preview at the best candidate, or withdrawn when there is none.
    void updateDropPreview();
    static int connectorDistance(QGraphicsItem* a, QGraphicsItem* b);
    static double mapRangeClamped(double x, double x0, double x1, double y0, double y1);

    void applyZoom(double v);

    // Deletes a block with everything behind and inside it; never the main
    // start block.
    void deleteModule(supermodule* p_module);
    void removeModuleTree(supermodule* p_module);

    // Pastes the clipboard's blocks with their head at a scene point, as an
    // undoable command.
    void pasteAt(int x, int y);
    // Records a change of a block's parameters (wrappers whose first child is
    // its "module" element before and after) and applies the new one.
    void pushModifyCommand(int key, const QDomElement& oldElement, const QDomElement& newElement);

    // A block's parameter changed (keypad, panels, pop-up, typed keys): the
    // project is modified and the code text is stale.
    void noteParameterEdited();

    const QList<DropCandidate>& dropCandidates() const { return m_dropCandidates; }
    bool isDragging() const { return m_dragging; }

    void setSelectModule(supermodule* module) { m_selectModule = module; }
    supermodule* selectModule() const { return m_selectModule; }
    supermodule* copyModule() const { return m_copyModule; }
    supermodule* mainStartModule() const { return m_mainModule; }
    FeedbackModule* feedbackModule() const { return m_feedbackModule; }
    const DropCandidate& dropPreview() const { return m_dropPreview; }
    ktprogramscene* programScene() const { return m_scene.get(); }
    QUndoStack* undoStack() { return &m_undoStack; }
    double zoom() const { return m_zoom; }

signals:
    // Mouse state for the palette's trash indicator.
    void mouseSignal(int type);
    void moduleUpdateSignal();
    void updateRecentMenuSignal();
    // A block asks for the palette's keypad or a panel (through BlockHost).
    void showNumKeyboardSignal(uint32_t p_numberOption);
    void showVoiceSignal(int n);
    void showExpressionSignal(int n);
    void showPanelSignal(int p_panelType, int p_paramId);
    // A project file was dropped on the canvas; the main window opens it.
    void projectFileDropped(const QString& path);
    // The text of every program, to be built as the program name and
    // downloaded; the receiver runs the build before this returns.
    void downloadRequested(const QString& name, const QString& code, int taskCount);

public slots:
    void OnNewSub();
    void OnDelSub();
    void OnSwitchProgram(modulesId id);
    void OnNewTask();
    void OnSelectNumberSignal(int n);
    void onEditParamSignal(int p_paramId, int p_value);
    void onWheelReactAreaHide();
    void zoomView(int scale);
    void OnUndoCopy();
    void OnDelItem();
    void OnCopy();
    void OnPaste();
    void OnCopyAndPaste();
    void OnClipboardChanged(QClipboard::Mode mode);
    // Builds and downloads every program under the name.
    void OnDownload(QString name);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void blockDestroyed(supermodule* block) override { forgetModule(block); }
    void blockParameterEdited() override { noteParameterEdited(); }
    void blockGeometryChanged(const supermodule* block) override;
    void showNumberKeypad(uint32_t numberOption) override;
    void showVoicePanel(int set) override;
    void showExpressionPanel(int set) override;
    void showParameterPanel(int panelType, int paramId) override;

    void init();
    // Clears the canvas, lets read build the new program and shows it.
    void replaceProgram(const std::function<void()>& read);
    // Every block of the scene, the insertion marker included, topmost first
    // unless asked otherwise.
    QList<supermodule*> sceneBlocks(Qt::SortOrder order = Qt::DescendingOrder) const;
    // The scene's item list as it stands, without ordering every item.
    static constexpr Qt::SortOrder UnorderedItems = Qt::SortOrder(-1);
    // The blocks in the scene's item order, topmost first.
    QList<supermodule*> topmostFirst(const QList<supermodule*>& blocks) const;
    void createMainModule();
    // The start block at its place in the view: vertically centred, near the
    // left edge.
    QPointF startBlockPlace() const;
    // Once the view has its real size, the start block of an untouched
    // program moves to its place.
    void placeUntouchedStartBlock();
    // Grows the scene rectangle to hold everything the block and its
    // children draw (a loop's top bar stands above its row). Only what moved
    // is measured, so an edit costs what it touches, not the whole scene.
    void keepInSceneRect(const supermodule* block);
    // The scene's index divides the scene into as many cells as it had items
    // when it was built, and keeps that division; a canvas that grew (or
    // shrank) many times over since is indexed anew, or every cell would
    // hold a large part of the program.
    void keepIndexFitting();
    void createFeedbackModule();
    void setBackground(Qt::AspectRatioMode mode = Qt::KeepAspectRatioByExpanding);
    void centerLogo();
    // Whether the block's bottom edge lies below the visible canvas, where the
    // palette's trash is.
    bool isBelowCanvas(const supermodule* module) const;
    void runContextMenu(const QPoint& globalPos);
    // Deletes the tree of a block through the undo stack; origin is where it
    // comes back when it hangs on no block.
    void pushDeleteCommand(supermodule* p_module, QPointF origin);
    // The number button that a typed key would edit, if any.
    SelectableButton* numberButtonTakingKeys() const;

    std::unique_ptr<ktprogramscene> m_scene;
    supermodule* m_mainModule = nullptr; // not owned: an item of m_scene
    bool m_dragging = false;
    supermodule* m_selectModule = nullptr; // not owned
    supermodule* m_copyModule = nullptr;   // not owned
    QMenu m_menu;
    QPointF m_lastScenePos;
    QPointF m_pressGlobalPos;
    QPointF m_pressModulePos;
    QAction* m_copyAction = nullptr;      // owned by the view (Qt parent)
    QAction* m_pasteAction = nullptr;     // owned by the view (Qt parent)
    QAction* m_copyPasteAction = nullptr; // owned by the view (Qt parent)
    QAction* m_undoCopyAction = nullptr;  // owned by the view (Qt parent)
    QAction* m_deleteAction = nullptr;    // owned by the view (Qt parent)
    // Where the context menu last opened: "paste" puts the blocks there.
    QPoint m_menuGlobalPos;
    QAction* m_undoAction = nullptr; // owned by the view (Qt parent)
    QAction* m_redoAction = nullptr; // owned by the view (Qt parent)
    bool m_ownClipboardChange = false;
    QWidget* m_wheelReactArea = nullptr; // child widget
    QTimer* m_wheelReactTimer = nullptr; // child object
    QUndoStack m_undoStack;
    QList<DropCandidate> m_dropCandidates;
    FeedbackModule* m_feedbackModule = nullptr; // not owned: an item of m_scene
    DropCandidate m_dropPreview;
    double m_zoom = 1.0;
    // The pressed block was really dragged since the press; only then may the
    // release dock it or throw it away.
    bool m_chainMoved = false;
    // Where the view last put the start block by itself.
    QPointF m_startBlockPlace;
    // How many blocks the program had when the scene's index last chose its
    // division.
    int m_indexedBlocks = 0;
    // A project is being read: its blocks are measured for the scene once,
    // when all stand.
    bool m_readingProgram = false;

    friend class TestProgramView;
    friend class TestCanvasInteraction;
};
