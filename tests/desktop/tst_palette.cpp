// The block palette: category button sizes for a screen, category choice,
// the trash indicator's drag states, the pop-up panels it opens for a block
// and how their answers travel as signals to the program view and the block.
#include "blockpanel.h"
#include "iconspanel.h"
#include "ktblockwidget.h"
#include "ktlabel.h"
#include "ktprogramview.h"
#include "numberspanel.h"
#include "paletteblocks.h"
#include "programstate.h"
#include "selectablebutton.h"
#include "supermodule.h"
#include "textspanel.h"

#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

namespace
{
// The palette's height in these fixtures.
constexpr int PaletteHeight = 236;
// 236 - 24 - 16 = 196.
constexpr int PanelHeight = 196; // less the header (24) and the scroll bar (16)

// A block that records what the program view hands it.
class RecordingBlock : public supermodule
{
public:
    // Collects in order every number and parameter edit the view hands it, so tests can compare
    // the full sequence.
    RecordingBlock() : supermodule(MoveWaitModuleId, QString(), QString(), QStringLiteral("rec"))
    {
        createCollisionItems();
    }

    QString getCode() const override { return QString(); }
    QString getPythonCode() const override { return QString(); }
    void loadXml(const QDomElement& element) override { loadCommonXml(element); }
    void saveXml(QDomElement& parent, QDomDocument& doc) const override
    {
        appendModuleElement(parent, doc);
    }
    // The copy starts with empty records.
    supermodule* clone() const override { return new RecordingBlock; }
    QDomElement paramElement() const override { return QDomElement(); }
    void OnSelectNumber(int n) override { m_numbers.append(n); }
    void onEditParam(int p_paramId, int p_value) override { m_edits.append({p_paramId, p_value}); }

    QList<int> m_numbers;
    QList<QPair<int, int>> m_edits;
};

// The palette as the main window holds it: under a host whose child the
// category buttons become, 236 pixels high, shown.
struct PaletteFixture
{
    QWidget host;
    KTBlockWidget* palette;

    // The palette fills the host's bottom 236 pixels, starting at y 464, as it does under the main
    // window.
    PaletteFixture()
    {
        host.resize(1000, 700);
        palette = new KTBlockWidget(&host);
        palette->setGeometry(0, 700 - PaletteHeight, 1000, PaletteHeight);
        host.show();
    }
};

// The canvas above the palette in one window.
struct CanvasAndPalette
{
    QMainWindow window;
    KTProgramView* view;
    KTBlockWidget* palette;

    // A vertical layout puts the view above the palette.
    CanvasAndPalette()
    {
        window.setCentralWidget(new QWidget);
        auto* layout = new QVBoxLayout(window.centralWidget());
        view = new KTProgramView;
        palette = new KTBlockWidget(&window);
        layout->addWidget(view);
        layout->addWidget(palette);
    }

    // Wired as the main window wires them; false when a connection fails.
    bool wire()
    {
        // String-based connect returns false when a signal or slot is not found. The && stops at
        // the first failure, so the remaining connections are not made.
        return QObject::connect(view, SIGNAL(showNumKeyboardSignal(uint32_t)), palette,
                                SLOT(OnShowNumKeyboardSignal(uint32_t))) &&
               QObject::connect(view, SIGNAL(showVoiceSignal(int)), palette,
                                SLOT(OnShowVoiceSignal(int))) &&
               QObject::connect(view, SIGNAL(showExpressionSignal(int)), palette,
                                SLOT(OnShowExpressionSignal(int))) &&
               QObject::connect(view, SIGNAL(showPanelSignal(int, int)), palette,
                                SLOT(onShowPanelSignal(int, int))) &&
               QObject::connect(view, SIGNAL(mouseSignal(int)), palette,
                                SLOT(OnProgramMouse(int))) &&
               QObject::connect(palette, SIGNAL(SelectNumberSignal(int)), view,
                                SLOT(OnSelectNumberSignal(int))) &&
               QObject::connect(palette, SIGNAL(editParamSignal(int, int)), view,
                                SLOT(onEditParamSignal(int, int)));
    }
};

void flushDeletes()
{
    // Runs the pending deleteLater deletions now, so a QPointer to a replaced panel reads null
    // within the same test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList buttonTexts(const QList<QPushButton*>& buttons)
{
    QStringList texts;
    for (const QPushButton* button : buttons)
        texts << button->text();
    return texts;
}
} // namespace

class tst_Palette : public QObject
{
    Q_OBJECT

private slots:
    void scaleClampsAndInterpolates_data();
    void scaleClampsAndInterpolates();
    void folderButtonsFollowTheScreen_data();
    void folderButtonsFollowTheScreen();
    void constructionShowsTheActionCategory();
    void folderButtonsStandOnThePaletteTopEdge();
    void categoryButtonChoosesItsGroup_data();
    void categoryButtonChoosesItsGroup();
    void releasingTheCurrentCategoryLeavesThePopup();
    void trashIndicatorFollowsDragStates_data();
    void trashIndicatorFollowsDragStates();
    void repeatedDragStateIsIgnored();
    void popupsReplaceThePanel_data();
    void popupsReplaceThePanel();
    void unknownPanelTypeKeepsThePanel();
    void pressOnEmptyCanvasReturnsToBlocks();
    void answersLeaveAsSignals();
    void servoIdGoesOutAsParameterEdit();
    void answersReachTheCurrentBlockThroughTheView();
    void shortcutsStillWorkAfterPaletteClicks();
    void panelsFollowTheScrollAreaHeight();
    void panelsFitThePaletteWidth();
    void wheelScrollsSideways();
    void backgroundShowsTheMode();
    void folderButtonsAreDeletedOnceInEitherOrder();
    void standaloneMakesRoomForTheButtons();
};

// scale clamps v to lo..hi and maps it linearly onto a..b, truncating. For 1366: 90 + 86 * 90 /
// 640 = 102.09, giving 102. For a falling output, 1600 maps to 180 - 320 * 90 / 640 = 135. An
// empty range returns a.
void tst_Palette::scaleClampsAndInterpolates_data()
{
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("result");

    QTest::newRow("below range") << 100 << 1280 << 1920 << 90 << 180 << 90;
    QTest::newRow("at low end") << 1280 << 1280 << 1920 << 90 << 180 << 90;
    QTest::newRow("inside, truncating") << 1366 << 1280 << 1920 << 90 << 180 << 102;
    QTest::newRow("at high end") << 1920 << 1280 << 1920 << 90 << 180 << 180;
    QTest::newRow("above range") << 4000 << 1280 << 1920 << 90 << 180 << 180;
    QTest::newRow("falling output") << 1600 << 1280 << 1920 << 180 << 90 << 135;
    QTest::newRow("empty range") << 5 << 10 << 10 << 3 << 9 << 3;
}

void tst_Palette::scaleClampsAndInterpolates()
{
    QFETCH(int, v);
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, result);
    QCOMPARE(KTBlockWidget::scale(v, lo, hi, a, b), result);
}

// The rows agree with the width mapped from available width 1280..1920 onto 90..180, and the
// height and gap mapped from available height 768..1080 onto 32..64 and 5..10. For example, 924
// high gives 32 + 156 * 32 / 312 = 48.
void tst_Palette::folderButtonsFollowTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("gap");

    QTest::newRow("1920x1040") << QSize(1920, 1040) << 180 << 59 << 9;
    QTest::newRow("1366x728") << QSize(1366, 728) << 102 << 32 << 5;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 180 << 64 << 10;
    QTest::newRow("3840x2100") << QSize(3840, 2100) << 180 << 64 << 10;
    QTest::newRow("1280x768") << QSize(1280, 768) << 90 << 32 << 5;
    QTest::newRow("800x600") << QSize(800, 600) << 90 << 32 << 5;
    QTest::newRow("1600x924") << QSize(1600, 924) << 135 << 48 << 7;
}

void tst_Palette::folderButtonsFollowTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, gap);

    const KTBlockWidget::FolderButtonMetrics metrics =
        KTBlockWidget::folderButtonMetrics(available);
    QCOMPARE(metrics.width, width);
    QCOMPARE(metrics.height, height);
    QCOMPARE(metrics.gap, gap);
}

// A new palette shows the action category (group 0) with its 17 pictures under a 24-pixel red
// header. Its four buttons are the host's children, not the palette's, and only the first is
// pressed. The trash starts hidden and matches the palette's size.
void tst_Palette::constructionShowsTheActionCategory()
{
    PaletteFixture f;
    KTBlockWidget& palette = *f.palette;

    QCOMPARE(paletteCategories.size(), 4);
    QCOMPARE(paletteBlocks.size(), 36);
    QCOMPARE(palette.group(), 0);
    QVERIFY(!palette.isPopupShown());
    QCOMPARE(palette.header()->height(), 24);
    QCOMPARE(palette.header()->styleSheet(), QStringLiteral("background-color:#f94141"));

    auto* panel = qobject_cast<BlockPanel*>(palette.panel());
    QVERIFY(panel);
    QCOMPARE(panel->groupId(), 0);
    QCOMPARE(panel->labels().size(), 17);
    QCOMPARE(panel->height(), PanelHeight);
    QCOMPARE(palette.scrollArea()->widget(), panel);

    const QList<ktlabel*> buttons = palette.folderButtons();
    QCOMPARE(buttons.size(), 4);
    const QStringList labels = {"动作", "声音", "表情", "控制"};
    // The four buttons' groups, in button order; they are not numbered in sequence.
    const QList<int> groups = {0, 7, 8, 2};
    for (int i = 0; i < 4; ++i)
    {
        QCOMPARE(buttons.at(i)->text(), labels.at(i));
        QCOMPARE(buttons.at(i)->categoryGroup(), groups.at(i));
        QCOMPARE(buttons.at(i)->parentWidget(), &f.host);
        QCOMPARE(buttons.at(i)->isPressedCategory(), i == 0);
        QCOMPARE(buttons.at(i)->picture(),
                 i == 0 ? paletteCategories.at(i).pressedIcon : paletteCategories.at(i).normalIcon);
    }
    QCOMPARE(palette.currentFolder(), buttons.first());
    QVERIFY(!palette.trash().isVisible());
    QCOMPARE(palette.trash().size(), palette.size());
}

// Whatever the primary screen, each button stands on the palette's top edge: x = (width + gap) * i
// + 6 and y = palette y - height. The global size values match the metrics.
void tst_Palette::folderButtonsStandOnThePaletteTopEdge()
{
    PaletteFixture f;
    const KTBlockWidget::FolderButtonMetrics m =
        KTBlockWidget::folderButtonMetrics(QGuiApplication::primaryScreen()->availableSize());

    // Moving the palette moves its buttons along with it, even though they are the host's
    // children.
    f.palette->move(0, 400);
    const QList<ktlabel*> buttons = f.palette->folderButtons();
    for (int i = 0; i < buttons.size(); ++i)
    {
        QCOMPARE(buttons.at(i)->geometry(),
                 QRect((m.width + m.gap) * i + 6, 400 - m.height, m.width, m.height));
    }
    QCOMPARE(folderButtonWidth, m.width);
    QCOMPARE(folderButtonHeight, m.height);
    QCOMPARE(folderButtonGap, m.gap);
}

// Each category's group id, header colour and picture count.
void tst_Palette::categoryButtonChoosesItsGroup_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("pictures");

    QTest::newRow("action") << 0 << 0 << "#f94141" << 17;
    QTest::newRow("sound") << 1 << 7 << "#6743fa" << 5;
    QTest::newRow("expression") << 2 << 8 << "#0594ff" << 7;
    QTest::newRow("control") << 3 << 2 << "#f8b824" << 6;
}

void tst_Palette::categoryButtonChoosesItsGroup()
{
    QFETCH(int, button);
    QFETCH(int, group);
    QFETCH(QString, colour);
    QFETCH(int, pictures);

    PaletteFixture f;
    KTBlockWidget& palette = *f.palette;
    const QList<ktlabel*> buttons = palette.folderButtons();
    // Start from another category, so the previous button must be released.
    QTest::mouseClick(buttons.at((button + 1) % 4), Qt::LeftButton);
    QTest::mouseClick(buttons.at(button), Qt::LeftButton);
    // The released button's deferred deletions must run before the panel is checked.
    flushDeletes();

    QCOMPARE(palette.group(), group);
    QCOMPARE(palette.header()->styleSheet(), QStringLiteral("background-color:%1").arg(colour));
    auto* panel = qobject_cast<BlockPanel*>(palette.panel());
    QVERIFY(panel);
    QCOMPARE(panel->groupId(), group);
    QCOMPARE(panel->labels().size(), pictures);
    QCOMPARE(panel->height(), PanelHeight);
    QCOMPARE(palette.currentFolder(), buttons.at(button));
    for (int i = 0; i < 4; ++i)
    {
        QCOMPARE(buttons.at(i)->isPressedCategory(), i == button);
        QCOMPARE(buttons.at(i)->picture(), i == button ? paletteCategories.at(i).pressedIcon
                                                       : paletteCategories.at(i).normalIcon);
    }
}

// Clicking the category that is already current while a keypad is shown closes the pop-up, deletes
// the keypad and rebuilds group 0's pictures.
void tst_Palette::releasingTheCurrentCategoryLeavesThePopup()
{
    PaletteFixture f;
    KTBlockWidget& palette = *f.palette;
    palette.OnShowNumKeyboardSignal(11);
    QVERIFY(palette.isPopupShown());
    QPointer<PanelBase> keypad = palette.panel();

    QTest::mouseClick(palette.folderButtons().first(), Qt::LeftButton);
    flushDeletes();

    QVERIFY(!palette.isPopupShown());
    QVERIFY(!keypad); // the replaced panel is gone
    QVERIFY(qobject_cast<BlockPanel*>(palette.panel()));
    QCOMPARE(palette.group(), 0);
    QVERIFY(palette.folderButtons().first()->isPressedCategory());
    QCOMPARE(palette.folderButtons().first()->picture(), QStringLiteral(":/dongzuo-pre.png"));
}

// Each row is a sequence of drag states, named as the rows say, fed in order. The checks cover the
// trash's final visibility and image.
void tst_Palette::trashIndicatorFollowsDragStates_data()
{
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("image");

    QTest::newRow("drag inside canvas") << QList<int>{1} << true << ":/close.png";
    QTest::newRow("drag over the palette") << QList<int>{1, 4} << true << ":/open.png";
    QTest::newRow("back inside") << QList<int>{1, 4, 1} << true << ":/close.png";
    QTest::newRow("release") << QList<int>{1, 4, 2} << false << ":/open.png";
    QTest::newRow("press on an item") << QList<int>{1, 0} << false << ":/close.png";
    QTest::newRow("palette drop") << QList<int>{1, 5} << false << ":/close.png";
    // Over the palette without ever being inside: the image changes, hidden.
    QTest::newRow("4 alone") << QList<int>{4} << false << ":/open.png";
    // States 3 and 7 change nothing, so the trash keeps what state 1 set.
    QTest::newRow("unknown state") << QList<int>{1, 3, 7} << true << ":/close.png";
    QTest::newRow("release, then drag again") << QList<int>{1, 2, 1} << true << ":/close.png";
}

void tst_Palette::trashIndicatorFollowsDragStates()
{
    QFETCH(QList<int>, states);
    QFETCH(bool, shown);
    QFETCH(QString, image);

    PaletteFixture f;
    for (int state : states)
        f.palette->OnProgramMouse(state);

    QCOMPARE(f.palette->trash().isVisible(), shown);
    QCOMPARE(f.palette->trash().image(), image);
    // A release (2) is recorded as -1 rather than 2, so the next state never counts as a repeat.
    QCOMPARE(lastProgramMouseState, states.last() == 2 ? -1 : states.last());
}

// A state equal to the last one is ignored. After a release the record is -1, so even the same
// state counts again.
void tst_Palette::repeatedDragStateIsIgnored()
{
    PaletteFixture f;
    KTBlockWidget& palette = *f.palette;

    // The first 6 arrives before any pop-up, so the pop-up is opened only afterwards by the voice
    // request.
    palette.OnProgramMouse(6);
    palette.OnShowVoiceSignal(1);
    palette.OnProgramMouse(6); // the same state again: the pop-up stays
    QVERIFY(palette.isPopupShown());

    palette.OnProgramMouse(2);
    palette.OnProgramMouse(2);
    QCOMPARE(lastProgramMouseState, -1);
    palette.OnProgramMouse(6); // after a release every state counts
    QVERIFY(!palette.isPopupShown());
}

// Each row opens one pop-up kind and gives its class, its button texts (empty when not checked)
// and its button count. Voice 5 and expression 0 give panels with no buttons.
void tst_Palette::popupsReplaceThePanel_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("panelClass");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("buttons");

    const QStringList digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // 11 and 13 each add one key, "." or "-", before the empty-text last key that 9 also has.
    QTest::newRow("keypad 11") << "keypad" << 11 << "NumbersPanel"
                               << (digits + QStringList{".", ""}) << 12;
    QTest::newRow("keypad 9") << "keypad" << 9 << "NumbersPanel" << (digits + QStringList{""})
                              << 11;
    QTest::newRow("keypad 13") << "keypad" << 13 << "NumbersPanel"
                               << (digits + QStringList{"-", ""}) << 12;
    QTest::newRow("voice 2") << "voice" << 2 << "IconsPanel" << QStringList() << 6;
    QTest::newRow("voice 5 (none)") << "voice" << 5 << "IconsPanel" << QStringList() << 0;
    QTest::newRow("expression 4") << "expression" << 4 << "IconsPanel" << QStringList() << 26;
    QTest::newRow("expression 0 (none)") << "expression" << 0 << "IconsPanel" << QStringList() << 0;
    QTest::newRow("note names") << "panel" << 1 << "TextsPanel"
                                << QStringList{"do (1)", "re (2)", "mi (3)", "fa (4)",
                                               "so (5)", "la (6)", "si (7)"}
                                << 7;
    QStringList ids;
    // Zero-pads to two digits, giving ID-01 to ID-18.
    for (int i = 1; i <= 18; ++i)
        ids << QStringLiteral("ID-%1").arg(i, 2, 10, QLatin1Char('0'));
    QTest::newRow("servo IDs") << "panel" << 2 << "TextsPanel" << ids << 18;
}

void tst_Palette::popupsReplaceThePanel()
{
    QFETCH(QString, request);
    QFETCH(int, value);
    QFETCH(QString, panelClass);
    QFETCH(QStringList, texts);
    QFETCH(int, buttons);

    PaletteFixture f;
    KTBlockWidget& palette = *f.palette;
    // Start from another pop-up: a request replaces whatever is shown.
    palette.OnShowExpressionSignal(1);
    QPointer<PanelBase> previous = palette.panel();

    if (request == "keypad")
        palette.OnShowNumKeyboardSignal(uint32_t(value));
    else if (request == "voice")
        palette.OnShowVoiceSignal(value);
    else if (request == "expression")
        palette.OnShowExpressionSignal(value);
    else
        palette.onShowPanelSignal(value, 0);
    flushDeletes();

    // The previous pop-up is deleted, not hidden, once the deferred deletions run.
    QVERIFY(!previous);
    QVERIFY(palette.isPopupShown());
    PanelBase* panel = palette.panel();
    QVERIFY(panel);
    QCOMPARE(panel->metaObject()->className(), qPrintable(panelClass));
    QCOMPARE(palette.scrollArea()->widget(), panel);

    // Each panel kind lists its buttons through its own accessor.
    QList<QPushButton*> shown;
    if (auto* pad = qobject_cast<NumbersPanel*>(panel))
        shown = pad->keys();
    else if (auto* icons = qobject_cast<IconsPanel*>(panel))
        shown = icons->buttons();
    else if (auto* textPanel = qobject_cast<TextsPanel*>(panel))
        shown = textPanel->buttons();
    QCOMPARE(shown.size(), buttons);
    if (!texts.isEmpty())
        QCOMPARE(buttonTexts(shown), texts);
    // Laid out for the scroll area's height; an empty panel is left as made.
    if (buttons > 0)
        QCOMPARE(panel->height(), PanelHeight);
}

// Type 3 builds no panel: the block pictures stay, yet the palette counts a pop-up as shown and
// keeps param id 9. A press on empty canvas (6) then clears that state.
void tst_Palette::unknownPanelTypeKeepsThePanel()
{
    PaletteFixture f;
    KTBlockWidget& palette = *f.palette;
    PanelBase* blocks = palette.panel();

    palette.onShowPanelSignal(3, 9);
    flushDeletes();

    QCOMPARE(palette.panel(), blocks);
    QVERIFY(palette.isPopupShown());
    QCOMPARE(palette.paramId(), 9);

    palette.OnProgramMouse(6);
    flushDeletes();
    QVERIFY(!palette.isPopupShown());
    QVERIFY(qobject_cast<BlockPanel*>(palette.panel()));
}

// Pop-ups can replace one another. A press on empty canvas (6) returns to the pictures of the
// category chosen last, here expression (group 8), not to the action pictures.
void tst_Palette::pressOnEmptyCanvasReturnsToBlocks()
{
    PaletteFixture f;
    KTBlockWidget& palette = *f.palette;
    QTest::mouseClick(palette.folderButtons().at(2), Qt::LeftButton); // expression
    palette.OnShowVoiceSignal(1);
    palette.OnShowNumKeyboardSignal(9); // replaces the voice panel

    palette.OnProgramMouse(6);
    flushDeletes();

    auto* panel = qobject_cast<BlockPanel*>(palette.panel());
    QVERIFY(panel);
    QCOMPARE(panel->groupId(), 8);
    QVERIFY(!palette.isPopupShown());
    // Without a pop-up, a press on empty canvas keeps the icons as they are.
    palette.OnProgramMouse(0);
    // The 0 before it keeps this 6 from being ignored as a repeat, so the test really checks that
    // the panel object is kept.
    palette.OnProgramMouse(6);
    QCOMPARE(palette.panel(), panel);
}

void tst_Palette::answersLeaveAsSignals()
{
    PaletteFixture f;
    KTBlockWidget& palette = *f.palette;
    QSignalSpy numbers(&palette, &KTBlockWidget::SelectNumberSignal);
    QSignalSpy edits(&palette, &KTBlockWidget::editParamSignal);

    palette.OnShowNumKeyboardSignal(11);
    auto* pad = qobject_cast<NumbersPanel*>(palette.panel());
    // A digit key sends its character code ('7'), while the empty-text last key sends
    // Qt::Key_Backspace.
    pad->keys().at(7)->click();
    pad->keys().last()->click();

    palette.OnShowExpressionSignal(3);
    // Icon and text buttons send their zero-based index: icon 2 sends 2, and the seventh note
    // sends 6.
    qobject_cast<IconsPanel*>(palette.panel())->buttons().at(2)->click();

    palette.onShowPanelSignal(1, 0);
    qobject_cast<TextsPanel*>(palette.panel())->buttons().last()->click();

    QList<int> sent;
    for (const QList<QVariant>& call : numbers)
        sent << call.at(0).toInt();
    QCOMPARE(sent, (QList<int>{'7', int(Qt::Key_Backspace), 2, 6}));
    QVERIFY(edits.isEmpty());
    // Choosing leaves the pop-up open.
    QVERIFY(palette.isPopupShown());
}

// The servo-ID panel answers with editParamSignal(param id, zero-based index). The param id is the
// second argument of onShowPanelSignal, so ID-18 sends (1, 17).
void tst_Palette::servoIdGoesOutAsParameterEdit()
{
    PaletteFixture f;
    KTBlockWidget& palette = *f.palette;
    QSignalSpy numbers(&palette, &KTBlockWidget::SelectNumberSignal);
    QSignalSpy edits(&palette, &KTBlockWidget::editParamSignal);

    palette.onShowPanelSignal(2, 1);
    auto* ids = qobject_cast<TextsPanel*>(palette.panel());
    ids->buttons().last()->click();  // ID-18
    ids->buttons().first()->click(); // ID-01

    QVERIFY(numbers.isEmpty());
    QCOMPARE(edits.size(), 2);
    QCOMPARE(edits.at(0), (QList<QVariant>{1, 17}));
    QCOMPARE(edits.at(1), (QList<QVariant>{1, 0}));
}

// Requests go from the block to the view to the palette, and answers come back through the view to
// the block that asked last.
void tst_Palette::answersReachTheCurrentBlockThroughTheView()
{
    CanvasAndPalette parts;
    QVERIFY(parts.wire());
    QMainWindow& window = parts.window;
    KTProgramView* view = parts.view;
    KTBlockWidget* palette = parts.palette;
    window.resize(1000, 800);
    window.show();
    // The view built in CanvasAndPalette must be the one programViewInstance points at.
    QCOMPARE(programViewInstance, view);

    auto* block = new RecordingBlock;
    view->scene()->addItem(block);

    // Asking makes the block currentModule, which is where the view delivers answers.
    block->OnSetNumber(11); // the block asks, as its number button does
    QCOMPARE(currentModule, block);
    auto* pad = qobject_cast<NumbersPanel*>(palette->panel());
    QVERIFY(pad);
    pad->keys().at(1)->click();
    pad->keys().at(10)->click(); // "."

    block->OnSetVoice(2);
    qobject_cast<IconsPanel*>(palette->panel())->buttons().at(5)->click();

    block->onSetPanel(2, 1);
    qobject_cast<TextsPanel*>(palette->panel())->buttons().at(17)->click();

    // Keys arrive as character codes ('1', '.') and the voice icon as its index, 5. The ID panel's
    // answer goes to onEditParam.
    QCOMPARE(block->m_numbers, (QList<int>{'1', '.', 5}));
    QCOMPARE(block->m_edits, (QList<QPair<int, int>>{{1, 17}}));

    // With no block asking, an answer reaches nobody.
    currentModule = nullptr;
    qobject_cast<TextsPanel*>(palette->panel())->buttons().at(3)->click();
    QCOMPARE(block->m_edits.size(), 1);
}

// Mouse clicks on palette tabs and keys must not take keyboard focus from the view. Otherwise
// Delete and Ctrl+Z would no longer reach the canvas.
void tst_Palette::shortcutsStillWorkAfterPaletteClicks()
{
    CanvasAndPalette parts;
    QVERIFY(parts.wire());
    QMainWindow& window = parts.window;
    KTProgramView* view = parts.view;
    KTBlockWidget* palette = parts.palette;
    window.resize(1000, 800);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto* block = new RecordingBlock;
    view->scene()->addItem(block);
    // Registers the block under the next free key, so deleting it shrinks moduleMap by one and
    // undo puts it back.
    block->m_moduleKey = nextModuleKey;
    moduleMap.insert(nextModuleKey++, block);
    view->setFocus(); // as a click on the canvas gives it
    QVERIFY(view->hasFocus());

    // A category tab, then a keypad key, clicked with the mouse.
    const QList<ktlabel*> folders = palette->folderButtons();
    QVERIFY(folders.size() > 1);
    QTest::mouseClick(folders.at(1), Qt::LeftButton);
    block->OnSetNumber(11);
    auto* pad = qobject_cast<NumbersPanel*>(palette->panel());
    QVERIFY(pad);
    QTest::mouseClick(pad->keys().at(1), Qt::LeftButton);
    QCOMPARE(block->m_numbers, QList<int>{'1'});

    // Delete and Ctrl+Z, as typed, still reach the canvas.
    QWidget* typedInto = QApplication::focusWidget();
    // Focus is still on the view after both clicks.
    QCOMPARE(typedInto, view);
    view->setSelectModule(block);
    const int blocks = moduleMap.size();
    QTest::keyClick(typedInto, Qt::Key_Delete);
    QCOMPARE(moduleMap.size(), blocks - 1);
    QTest::keyClick(typedInto, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(moduleMap.size(), blocks);
}

// Panels are laid out to the scroll area's height, which is the palette height less 24 for the
// header and 16 for the scroll bar. So 136 gives 96, for pictures and keypad alike.
void tst_Palette::panelsFollowTheScrollAreaHeight()
{
    PaletteFixture f;
    KTBlockWidget& palette = *f.palette;

    palette.resize(1000, 136);
    QCOMPARE(palette.panel()->height(), 136 - 24 - 16);

    palette.OnShowNumKeyboardSignal(11);
    QCOMPARE(palette.panel()->height(), 96);
    palette.resize(1000, PaletteHeight);
    QCOMPARE(palette.panel()->height(), PanelHeight);
    QVERIFY(palette.panel()->width() <= 1000);
    QCOMPARE(palette.trash().size(), palette.size());
    palette.resize(1920, PaletteHeight);
    // At 1920 wide, the keypad panel is 1686 wide.
    QCOMPARE(palette.panel()->width(), 1686);
}

// School laptops: every key and button of a pop-up panel stays on the
// palette, from the narrowest width the palette's scale table knows (and
// below) to full width, where the keys keep their full size.
void tst_Palette::panelsFitThePaletteWidth()
{
    PaletteFixture f;
    KTBlockWidget& palette = *f.palette;
    // All four key options together give 13 keys: ten digits, ".", "-" and the delete key.
    const uint32_t allKeys =
        NumberOptionDigits | NumberOptionPoint | NumberOptionMinus | NumberOptionDelete;
    // The three pop-ups with the most buttons: the full keypad, 26 expression icons and 18 servo
    // IDs.
    const std::function<void()> opens[] = {
        [&]() { palette.OnShowNumKeyboardSignal(allKeys); },
        [&]() { palette.OnShowExpressionSignal(4); },
        [&]() { palette.onShowPanelSignal(2, 1); },
    };
    for (int width : {1024, 1280, 1366, 1600, 1920})
    {
        for (const auto& open : opens)
        {
            // The palette is resized before each pop-up opens, so the layout is built for that
            // width.
            palette.resize(width, PaletteHeight);
            open();
            const PanelBase* panel = palette.panel();
            const QList<QPushButton*> buttons = panel->findChildren<QPushButton*>();
            QVERIFY(buttons.size() >= 13); // wider than a narrow palette at full size
            for (const QPushButton* button : buttons)
            {
                // Maps each button's top-left corner to palette coordinates. The assertion message
                // gives the width, the button and its right edge when it spills over.
                const QRect onPalette(button->mapTo(&palette, QPoint()), button->size());
                QVERIFY2(palette.rect().contains(onPalette),
                         qPrintable(QStringLiteral("width %1, %2 at %3")
                                        .arg(width)
                                        .arg(button->text())
                                        .arg(onPalette.right())));
            }
        }
    }
    // The loop ends at 1920 wide, where keys keep their full 120 by 60 size.
    palette.OnShowNumKeyboardSignal(allKeys);
    const auto* pad = qobject_cast<NumbersPanel*>(palette.panel());
    QVERIFY(pad);
    for (const QPushButton* key : pad->keys())
        QCOMPARE(key->size(), QSize(120, 60));
}

void tst_Palette::wheelScrollsSideways()
{
    PaletteFixture f;
    QScrollArea* area = f.palette->scrollArea();
    QScrollBar* bar = area->horizontalScrollBar();
    // Starting at 100 leaves room to scroll both ways.
    QVERIFY(bar->maximum() > 100); // 17 action pictures are wider than the palette
    bar->setValue(100);

    const QPoint at = area->viewport()->rect().center();
    // One wheel notch up (120) moves the bar 48 pixels left, from 100 to 52. A -30 delta moves it
    // 12 pixels right, to 64. The vertical bar never moves.
    QWheelEvent notch(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area->viewport(), &notch);
    // Exactly 48 pixels: the scroll area's own wheel handling never sees it.
    QCOMPARE(bar->value(), 52);

    QWheelEvent back(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -30), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area->viewport(), &back);
    QCOMPARE(bar->value(), 64);
    QCOMPARE(f.palette->scrollArea()->verticalScrollBar()->value(), 0);
}

void tst_Palette::backgroundShowsTheMode()
{
    PaletteFixture f;
    KTBlockWidget& palette = *f.palette;
    QTest::mouseClick(palette.folderButtons().at(1), Qt::LeftButton); // 5 sound pictures
    flushDeletes();
    // Right of the last picture, above the scroll bar.
    const QPoint free(palette.width() - 5, 24 + PanelHeight / 2);
    // Sound has only 5 pictures, so the right end of the panel is bare and shows the block-mode
    // background.
    QCOMPARE(palette.grab().toImage().pixelColor(free), QColor("#043c66"));

    // Any pop-up, even a keypad with no options, switches the bare area to the light background.
    palette.OnShowNumKeyboardSignal(0);
    QCOMPARE(palette.grab().toImage().pixelColor(free), QColor("#ebf6ff"));
}

// The palette and its buttons can die in either order, and nothing is deleted twice.
void tst_Palette::folderButtonsAreDeletedOnceInEitherOrder()
{
    {
        // The palette dies first: it takes its buttons with it.
        QWidget host;
        // Under a plain host, the four buttons are the host's children until the palette goes.
        auto* palette = new KTBlockWidget(&host);
        QCOMPARE(host.findChildren<ktlabel*>().size(), 4);
        delete palette;
        QVERIFY(host.findChildren<ktlabel*>().isEmpty());
    }
    {
        // The main window's central widget, and the buttons in it, die
        // before the palette (the window's later child).
        auto* window = new QMainWindow;
        window->setCentralWidget(new QWidget);
        auto* palette = new KTBlockWidget(window);
        const QList<ktlabel*> buttons = palette->folderButtons();
        QCOMPARE(buttons.first()->parentWidget(), window->centralWidget());
        // Deleting the window destroys the central widget with its buttons, then the palette, and
        // the guard confirms the palette is gone.
        QPointer<KTBlockWidget> guard(palette);
        delete window;
        QVERIFY(!guard);
    }
    {
        // Someone else deleted the buttons already.
        QWidget host;
        auto* palette = new KTBlockWidget(&host);
        // After the buttons are deleted elsewhere, the palette's first entry reads back null. A
        // later layout pass and the palette's own deletion must cope with that.
        qDeleteAll(host.findChildren<ktlabel*>());
        QVERIFY(palette->folderButtons().first() == nullptr);
        palette->move(3, 3); // a layout pass with the buttons gone
        delete palette;
    }
}

// With no parent, the palette hosts its own buttons along its top. The header moves down by the
// button height, and the panel keeps 196 pixels because the extra height was added.
void tst_Palette::standaloneMakesRoomForTheButtons()
{
    KTBlockWidget palette;
    palette.resize(900, PaletteHeight + folderButtonHeight);
    palette.show();
    for (ktlabel* button : palette.folderButtons())
    {
        QCOMPARE(button->parentWidget(), &palette);
        QCOMPARE(button->y(), 0);
        QCOMPARE(button->height(), folderButtonHeight);
    }
    QCOMPARE(palette.header()->y(), folderButtonHeight);
    QCOMPARE(palette.panel()->height(), PanelHeight);
}

QTEST_MAIN(tst_Palette)
#include "tst_palette.moc"
