#pragma once

#include "dropcandidate.h"
#include "modulesid.h"

#include <QGraphicsView>
#include <QList>
#include <QMenu>
#include <QPointF>
#include <QUndoStack>

#include <cstdint>
#include <memory>

class FeedbackModule;
class QAction;
class QTimer;
class ktprogramscene;
class supermodule;

// The flowchart canvas: owns the scene with every block, the main program's
// start block, the hidden insertion placeholder and the undo stack, decides
// which program is shown and relays the palette's answers to currentModule.
class KTProgramView : public QGraphicsView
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

    // Called by a block that is being destroyed: drops every pointer the view
    // keeps to it, so nothing that arrives later reaches a deleted block.
    void forgetModule(supermodule* module);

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
    // Never emitted by the view itself: blocks emit them on programViewInstance
    // to reach the palette.
    void showNumKeyboardSignal(uint32_t p_numberOption);
    void showVoiceSignal(int n);
    void showExpressionSignal(int n);
    void showPanelSignal(int p_panelType, int p_paramId);

public slots:
    void OnNewSub();
    void OnDelSub();
    void OnSwitchProgram(modulesId id);
    void OnNewTask();
    void OnSelectNumberSignal(int n);
    void onEditParamSignal(int p_paramId, int p_value);
    void onWheelReactAreaHide();
    void zoomView(int scale);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void init();
    void createMainModule();
    void createFeedbackModule();
    void setBackground();

    std::unique_ptr<ktprogramscene> m_scene;
    supermodule* m_mainModule = nullptr; // not owned: an item of m_scene
    bool m_dragging = false;
    supermodule* m_selectModule = nullptr; // not owned
    supermodule* m_copyModule = nullptr;   // not owned
    QMenu m_menu;
    QPointF m_lastScenePos;
    QPointF m_pressGlobalPos;
    QPointF m_pressModulePos;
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

    friend class TestProgramView;
};
