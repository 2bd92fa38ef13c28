#pragma once

#include "panelbase.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class QScrollArea;
class ktlabel;

// Current size of the category buttons and the gap between them; replaced by
// every layout pass from the screen's available size.
extern int folderButtonWidth;
extern int folderButtonHeight;
extern int folderButtonGap;
// The last drag state the program view reported; -1 when none counts.
extern int lastProgramMouseState;

// The block palette below the canvas: category buttons standing on its top
// edge, a coloured header, and a scrolled row of block icons from which blocks
// are dragged. When a block asks for a value, a keypad, icon or text panel
// replaces the icons; the chosen value leaves as a signal for the program view.
// While a chain is dragged on the canvas a trash indicator covers the palette.
class KTBlockWidget : public QWidget
{
    Q_OBJECT

public:
    // Covers the palette while a chain is dragged: a white veil with the
    // trash picture in its middle.
    class trashlabel : public QLabel
    {
    public:
        explicit trashlabel(QWidget* parent = nullptr) : QLabel(parent) {}

        void setImage(const QString& path);
        QString image() const { return m_image; }

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        QString m_image;
    };

    struct FolderButtonMetrics
    {
        int width;
        int height;
        int gap;
    };

    // a + (b - a) * (v - lo) / (hi - lo) with v clamped to [lo, hi] and the
    // result to [a, b]; integer arithmetic, the division truncating.
    static int scale(int v, int lo, int hi, int a, int b);
    // Category button size and gap for a screen's available size.
    static FolderButtonMetrics folderButtonMetrics(QSize available);

    // Panel texts, in button order.
    static QStringList noteNames();
    static QStringList servoIdNames();

    explicit KTBlockWidget(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~KTBlockWidget() override;

    int group() const { return m_group; }
    bool isPopupShown() const { return m_popupShown; }
    int paramId() const { return m_paramId; }
    PanelBase* panel() const { return m_panel; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    QWidget* header() const { return m_header; }
    const trashlabel& trash() const { return m_trash; }
    QList<ktlabel*> folderButtons() const;
    ktlabel* currentFolder() const { return m_currentFolder; }

signals:
    // Declared for the main window to connect; nothing emits them.
    void NewProgramSignal();
    void NewTaskSignal();
    // A value chosen on a keypad, icon or note-name panel.
    void SelectNumberSignal(int);
    // A parameter chosen on the servo-ID panel.
    void editParamSignal(int p_paramId, int p_value);
    // A choice or a category changed what the canvas's blocks show.
    void canvasRepaintWanted();

public slots:
    void OnProgramMouse(int state);
    void OnShowNumKeyboardSignal(uint32_t p_numberOption);
    void OnShowVoiceSignal(int n);
    void OnShowExpressionSignal(int n);
    void onShowPanelSignal(int p_panelType, int p_paramId);
    void onFolderRelease();
    void onServoIdParamEdited(int p_Index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUI();
    void createFolderButtons();
    void layoutFolderButtons();
    void setGroup(int g);
    // Handed to every panel: asks for a canvas repaint through this palette.
    PanelBase::CanvasRepaint canvasRepaint();
    void rebuildBlockPanel();
    // Enters pop-up mode and closes any other pop-up widget.
    void beginPopup();
    // Puts a new pop-up panel in the scroll area and lays it out.
    void showPopupPanel(PanelBase* panel);
    // Takes the current panel out of the scroll area and deletes it.
    void discardPanel();
    int panelHeight() const;

    QList<QPointer<QWidget>> m_popups; // nothing adds to it
    // Children of the host widget (the main window's central widget), deleted
    // here; the guards keep that to once, whichever of the two dies first.
    QList<QPointer<ktlabel>> m_folderButtons;
    int m_group = 0;
    QPointer<ktlabel> m_currentFolder;
    QList<QLabel*> m_nameLabels; // hidden children, never shown
    trashlabel m_trash;
    QScrollArea* m_scrollArea = nullptr; // child
    QPointer<PanelBase> m_panel;         // owned through m_scrollArea
    int m_paramId = 0;
    bool m_popupShown = false;
    QWidget* m_header = nullptr;    // child
    QPointer<QWidget> m_folderHost; // not owned: parent of the category buttons
};
