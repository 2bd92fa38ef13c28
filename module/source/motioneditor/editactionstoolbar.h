#pragma once

#include <QList>
#include <QMenu>
#include <QWidget>

class QPushButton;

// The strip at the top of the motion editor: file commands, download, play,
// the link to the robot, back to the flowchart and the "more" menu. Clicks
// become signals; the window acts on them.
class editactionstoolbar : public QWidget
{
    Q_OBJECT

public:
    enum ButtonIndex
    {
        New,
        Import,
        Save,
        Download,
        Play,
        Connect,
        Disconnect,
        ButtonCount,
    };

    explicit editactionstoolbar(QWidget* parent = nullptr);
    ~editactionstoolbar() override;

    QPushButton* button(int index) const { return m_buttons.value(index); }
    QPushButton* toFlowButton() const { return m_btnToFlow; }
    QPushButton* moreButton() const { return m_btnMore; }
    QMenu* moreMenu() { return &m_menu; }
    bool isPlaying() const { return m_playing; }
    void setLinkButtonsEnabled(bool enabled);

signals:
    void newFileSignal();
    void downloadSignal();
    void uploadSignal();
    void saveSignal();
    void openFileSignal();
    void toFlowSignal();
    void connectSignal();
    void disconnectSignal();
    void setmotorsSignal();
    void getmotorSignal();
    void runOnlineSignal(bool playing);
    // The about box belongs to the shell; the window passes this on.
    void aboutSignal();

public slots:
    void OnNew();
    void OnOpen();
    void OnSave();
    void OnDownload();
    void OnAbout();
    void OnToFlow();
    void OnOline();
    void OnConncet();
    void OnDisConnect();
    void OnGetMotorsInfo();
    void OnSetMotorsInfo();
    void OnHidnotconnectSignal();
    void OnPlayEndSignal();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // `disabled`, when given, is the picture the button shows while disabled.
    QPushButton* createButton(int index, const QString& toolTip, const QString& normal,
                              const char* slot, const QString& disabled = QString());
    void addSeparator(int x, const QString& picture);
    void showPlayLook(bool playing);

    QPushButton* m_btnNew = nullptr;        // child, also in m_buttons
    QPushButton* m_btnImport = nullptr;     // child, also in m_buttons
    QPushButton* m_btnSave = nullptr;       // child, also in m_buttons
    QPushButton* m_btnDownload = nullptr;   // child, also in m_buttons
    QPushButton* m_btnPlay = nullptr;       // child, also in m_buttons
    QPushButton* m_btnConnect = nullptr;    // child, also in m_buttons
    QPushButton* m_btnDisconnect = nullptr; // child, also in m_buttons
    QPushButton* m_btnToFlow = nullptr;     // child
    QList<QPushButton*> m_buttons;
    QPushButton* m_btnMore = nullptr; // child
    QMenu m_menu;
    bool m_playing = false;
};
