// The motion editor's dials, servo pictures and their grid, and its toolbar.

#include "duojiwidget.h"
#include "editactionstoolbar.h"
#include "editactionwindow.h"
#include "ktdial.h"
#include "motiondata.h"

#include <QAction>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

class TestMotionEditorWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Both dial kinds span -15000 to 15000, in hundredths of a degree. The servo's dial moves 100
    // per key step. So two Up presses from 0 emit twice, and the last value is 200.
    void dialsCoverTheServoRange()
    {
        KTDial large;
        QCOMPARE(large.minimum(), -15000);
        QCOMPARE(large.maximum(), 15000);
        duojiWidget servo;
        QCOMPARE(servo.dial()->minimum(), -15000);
        QCOMPARE(servo.dial()->singleStep(), 100);
        QSignalSpy moved(&servo, &duojiWidget::duojiValueChanged);
        QTest::keyClick(servo.dial(), Qt::Key_Up);
        QTest::keyClick(servo.dial(), Qt::Key_Up);
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved.last().first().toInt(), 200);
        // setAngle with the value already shown emits nothing but still turns on the highlight,
        // which setHighlighted(false) clears.
        servo.setAngle(200); // unchanged: no signal, but highlighted
        QCOMPARE(moved.size(), 2);
        QVERIFY(servo.isHighlighted());
        servo.setHighlighted(false);
        QVERIFY(!servo.isHighlighted());
    }

    void dialNeedlePointsAtTheAngle()
    {
        // Upright at 0, 150 degrees counter-clockwise at -15000: the tip
        // then lies left of and below the centre.
        KTDial dial;
        // A fixed 132-pixel square makes the pixel regions below meaningful.
        dial.resize(132, 132);
        dial.setValue(0);
        const QImage upright = dial.grab().toImage();
        dial.setValue(-15000);
        const QImage turned = dial.grab().toImage();
        QVERIFY(upright != turned);
        // Counts the pixels in the region whose colour differs from the top-left pixel, which is
        // taken as the background.
        auto blueInRegion = [](const QImage& image, const QRect& region) {
            int count = 0;
            for (int y = region.top(); y <= region.bottom(); ++y)
                for (int x = region.left(); x <= region.right(); ++x)
                    count += image.pixelColor(x, y) != image.pixelColor(0, 0);
            return count;
        };
        // A strip 8 pixels wide and 20 high (x 62 to 69, y 4 to 23) around the top of the vertical
        // centre line, where only the upright needle reaches.
        const QRect topMiddle(62, 4, 8, 20);
        QVERIFY(blueInRegion(upright, topMiddle) > blueInRegion(turned, topMiddle));
    }

    // The visible width decides how many 78-pixel columns fit: 120 fits one, 176 two and 254
    // three.
    void servoPicturesFormAGrid_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("120") << 120 << 1;
        QTest::newRow("176") << 176 << 2;
        QTest::newRow("254") << 254 << 3;
    }
    void servoPicturesFormAGrid()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        MotionData data;
        editActionWindow window(data);
        auto* area = window.findChild<QScrollArea*>("scrollArea");
        area->resize(width, 400);
        window.layoutServoWidgets();
        const QList<duojiWidget*>& widgets = window.servoWidgets();
        // Pictures start 10 pixels in and sit 78 pixels apart, so the last one in the first row is
        // at x (columns - 1) * 78 + 10. The next picture wraps to the second row at y 126.
        QCOMPARE(widgets[columns - 1]->pos(), QPoint((columns - 1) * 78 + 10, 10));
        QCOMPARE(widgets[columns]->pos(), QPoint(10, 126));
        // Rounds up: 20 servos in 3 columns need 7 rows.
        const int rows = (20 + columns - 1) / columns;
        // Rows are 116 apart and the last picture is 96 high, with a 10-pixel margin top and
        // bottom. One column gives 10 + 19 * 116 + 96 + 10 = 2320.
        QCOMPARE(area->widget()->height(), 10 + (rows - 1) * 116 + 96 + 10);
        if (columns == 1)
            QCOMPARE(area->widget()->height(), 2320);
    }

    // At 1600 by 900, the toolbar takes the top 34 pixels. The scroll area starts at x 671, spans
    // the height below the toolbar (856) and is 569 wide: 1600 minus 350, 311, 340 and 30.
    void windowLayoutFollowsItsSize()
    {
        MotionData data;
        editActionWindow window(data);
        window.resize(1600, 900);
        window.show();
        QCOMPARE(window.toolBar()->geometry(), QRect(0, 0, 1600, 34));
        auto* area = window.findChild<QScrollArea*>("scrollArea");
        QCOMPARE(area->geometry(), QRect(671, 34, 1600 - 350 - 311 - 340 - 30, 856));
        QVERIFY(area->isVisible());
        window.resize(1000, 900);
        // At 1000 wide, those four amounts leave -31 pixels and the area is hidden.
        QVERIFY(!area->isVisible());
    }

    void toolbarButtonsAndLooks()
    {
        editactionstoolbar bar;
        bar.show();
        bar.resize(800, 34);
        // Buttons are 48 wide and adjacent from x 10, with a 10-pixel extra gap before the fourth
        // one at 164. The flow button follows at 366, and the more button sits at 722 in an
        // 800-wide bar.
        const QList<QPair<int, QString>> expected = {{10, "新建"},  {58, "导入"},  {106, "保存"},
                                                     {164, "下载"}, {212, "播放"}, {260, "连接"},
                                                     {308, "断开"}};
        for (int i = 0; i < expected.size(); ++i)
        {
            QCOMPARE(bar.button(i)->geometry(), QRect(expected[i].first, 0, 48, 34));
            QCOMPARE(bar.button(i)->toolTip(), expected[i].second);
        }
        QCOMPARE(bar.toFlowButton()->geometry(), QRect(366, 0, 48, 34));
        QCOMPARE(bar.toFlowButton()->toolTip(), QString("切换到流程图"));
        QCOMPARE(bar.moreButton()->x(), 722);
        QCOMPARE(bar.moreMenu()->actions().first()->text(), QString("关于"));
        // Before any connection, only Connect among the link buttons is enabled.
        for (int i : {editactionstoolbar::Download, editactionstoolbar::Play,
                      editactionstoolbar::Disconnect})
            QVERIFY(!bar.button(i)->isEnabled());
        QVERIFY(bar.button(editactionstoolbar::Connect)->isEnabled());

        QSignalSpy files(&bar, &editactionstoolbar::newFileSignal);
        QSignalSpy opens(&bar, &editactionstoolbar::openFileSignal);
        QSignalSpy saves(&bar, &editactionstoolbar::saveSignal);
        QSignalSpy flows(&bar, &editactionstoolbar::toFlowSignal);
        bar.button(editactionstoolbar::New)->click();
        bar.button(editactionstoolbar::Import)->click();
        bar.button(editactionstoolbar::Save)->click();
        bar.toFlowButton()->click();
        // Four clicks give four emissions in total across the four spies.
        QCOMPARE(files.size() + opens.size() + saves.size() + flows.size(), 4);
    }

    // Play toggles between running and stopped, emitting runOnlineSignal(true) and then false, and
    // swaps its tooltip and icon each time.
    void playTogglesAndEndsIdle()
    {
        editactionstoolbar bar;
        bar.setLinkButtonsEnabled(true);
        QSignalSpy runs(&bar, &editactionstoolbar::runOnlineSignal);
        QPushButton* play = bar.button(editactionstoolbar::Play);
        play->click();
        QCOMPARE(play->toolTip(), QString("停止"));
        QVERIFY(play->styleSheet().contains("tingzhidongzuo-icon-nol-48x34.png"));
        play->click();
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].first().toBool(), true);
        QCOMPARE(runs[1].first().toBool(), false);
        QCOMPARE(play->toolTip(), QString("播放"));
        play->click();
        // A play end resets the button to idle without emitting a third runOnlineSignal; the count
        // of 3 comes from the click before it.
        bar.OnPlayEndSignal();
        QVERIFY(!bar.isPlaying());
        QCOMPARE(runs.size(), 3);
        QCOMPARE(play->toolTip(), QString("播放"));
        play->click();
        // Disconnecting while playing stops play and disables the Play button.
        bar.button(editactionstoolbar::Disconnect)->click();
        QVERIFY(!bar.isPlaying());
        QVERIFY(!play->isEnabled());
    }
};

QTEST_MAIN(TestMotionEditorWidgets)
#include "tst_motioneditor_widgets.moc"
