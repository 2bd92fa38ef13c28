/*
 * Checks the five sound blocks (types 800 to 804) by the PlaySpeech clip each emits for new,
 * loaded and panel-chosen values, and by the single button on their face. The tables reach the
 * BlockClassTest base through the overrides. The slots check that two blocks without a line feed
 * join on one line, and that clicking the face button makes the block current and emits the voice
 * or panel signal of a program view.
 */
#include "blockcases.h"
#include "blockclasstest.h"
#include "ktprogramview.h"
#include "supermodule.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace blockcases;

namespace
{
Attributes n(const char* value)
{
    return {{QStringLiteral("n"), QString::fromLatin1(value)}};
}

// Piano, animal and traffic text ends with a line feed; mood and greeting text does not. The clip
// is 64-bit so the INT_MIN row's value can be written.
QString play(qint64 clip, bool lineFeed)
{
    return QStringLiteral("PlaySpeech(%1);").arg(clip) + (lineFeed ? QStringLiteral("\n") : "");
}

// Piano clips fit 26 minus n: a missing n counts as 0 and gives 26, a new block gives 25, and n at
// INT_MIN gives 2147483674, a result past int that must not wrap. Animal clips fit 5 plus n the
// same way, so missing gives 5 and new gives 6.
const QVector<CodeCase>& codeCases()
{
    // Mood and greeting follow no single offset: mood choices 1 to 3 give 17, 16 and 15, and a
    // click at -1 gives 0; greeting choice 4 gives 5, while a loaded n of 10 is used as it is.
    static const QVector<CodeCase> cases = {
        {"piano new", 800, {}, {}, play(25, true)},
        {"piano si", 800, {}, panelChoice(6), play(19, true)},
        {"piano pop-up index", 800, {}, popupChoice(2), play(23, true)},
        {"piano missing", 800, Attributes{}, {}, play(26, true)},
        {"piano n int min", 800, n("-2147483648"), {}, play(2147483674LL, true)},
        {"animal new", 801, {}, {}, play(6, true)},
        {"animal rooster", 801, {}, panelChoice(5), play(11, true)},
        {"animal missing", 801, Attributes{}, {}, play(5, true)},
        {"mood new", 802, {}, {}, play(14, false)},
        {"mood second", 802, {}, panelChoice(1), play(17, false)},
        {"mood third", 802, {}, panelChoice(2), play(16, false)},
        {"mood fourth", 802, {}, panelChoice(3), play(15, false)},
        {"mood unplaced click", 802, {}, panelChoice(-1), play(0, false)},
        {"greeting new", 803, {}, {}, play(4, false)},
        {"greeting hello", 803, {}, panelChoice(1), play(1, false)},
        {"greeting welcome", 803, {}, panelChoice(2), play(2, false)},
        {"greeting thanks", 803, {}, panelChoice(3), play(3, false)},
        {"greeting goodbye", 803, {}, panelChoice(4), play(5, false)},
        {"greeting n 10", 803, n("10"), {}, play(10, false)},
        {"greeting missing", 803, Attributes{}, {}, play(0, false)},
        {"traffic new", 804, {}, {}, play(12, true)},
        {"traffic car", 804, {}, panelChoice(1), play(13, true)},
        {"traffic missing", 804, Attributes{}, {}, play(0, true)},
    };
    return cases;
}

const QVector<ClassCase>& classCases()
{
    static const QVector<ClassCase> cases = {
        {800, {QStringLiteral("n")}, n("7")}, {801, {QStringLiteral("n")}, n("4")},
        {802, {QStringLiteral("n")}, n("2")}, {803, {QStringLiteral("n")}, n("10")},
        {804, {QStringLiteral("n")}, n("2")},
    };
    return cases;
}
} // namespace

// The sound blocks: the clip numbering, their files and the panels they open.
class TestSoundBlocks : public BlockClassTest
{
    Q_OBJECT

protected:
    const QVector<CodeCase>& codeCases() const override { return ::codeCases(); }
    const QVector<ClassCase>& classCases() const override { return ::classCases(); }

private slots:
    void moodThenGreetingShareOneLine();
    void faceButtonOpensItsPanel_data();
    void faceButtonOpensItsPanel();
};

// The two codes join with nothing between them because neither text ends with a line feed.
void TestSoundBlocks::moodThenGreetingShareOneLine()
{
    std::unique_ptr<supermodule> mood(newBlock(802));
    std::unique_ptr<supermodule> greeting(newBlock(803));
    QCOMPARE(mood->getCode() + greeting->getCode(),
             QStringLiteral("PlaySpeech(14);PlaySpeech(4);"));
}

void TestSoundBlocks::faceButtonOpensItsPanel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("voiceSet"); // 0: the note panel instead
    QTest::newRow("piano") << 800 << 0;
    QTest::newRow("animal") << 801 << 2;
    QTest::newRow("mood") << 802 << 4;
    QTest::newRow("greeting") << 803 << 1;
    QTest::newRow("traffic") << 804 << 3;
}

// The spies on the view are set up before the click, so every signal the click emits is counted.
void TestSoundBlocks::faceButtonOpensItsPanel()
{
    QFETCH(int, type);
    QFETCH(int, voiceSet);
    KTProgramView view;
    QSignalSpy voice(&view, &KTProgramView::showVoiceSignal);
    QSignalSpy panel(&view, &KTProgramView::showPanelSignal);
    std::unique_ptr<supermodule> block(newBlock(type));

    // Each sound block has one text-free 80x40 button at x 20 with the same voice image style.
    const auto proxies = faceProxies(block.get());
    QCOMPARE(proxies.size(), 1);
    QCOMPARE(proxies[0]->geometry(), QRectF(20, 100, 80, 40));
    FaceButton* button = faceButtons(block.get())[0];
    QCOMPARE(button->text(), QString());
    QCOMPARE(
        button->styleSheet(),
        QStringLiteral("QPushButton{border-image:url(:/voice/voice_down_nol_40x80.png);"
                       "background-color:transparent;}                             "
                       "QPushButton:pressed{border-image:url(:/voice/voice_down_pre_40x80.png);"
                       "background-color:transparent;}"));

    // A click sets currentModule to the block and emits exactly one of the two signals: the voice
    // set for most types, or panel (1, 0) for the piano.
    button->click();
    QCOMPARE(currentModule, block.get());
    if (voiceSet)
    {
        QCOMPARE(voice.count(), 1);
        QCOMPARE(voice[0][0].toInt(), voiceSet);
        QCOMPARE(panel.count(), 0);
    }
    else
    {
        QCOMPARE(panel.count(), 1);
        QCOMPARE(panel[0][0].toInt(), 1);
        QCOMPARE(panel[0][1].toInt(), 0);
        QCOMPARE(voice.count(), 0);
    }
}

QTEST_MAIN(TestSoundBlocks)
#include "tst_blockclasses_sound.moc"
