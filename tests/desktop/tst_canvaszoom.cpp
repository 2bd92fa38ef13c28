// Zoom limits of the canvas, the screen-size offset, and the sideways wheel
// strip along its bottom.

#include "canvaszoom.h"
#include "ktprogramview.h"
#include "programcanvas.h"
#include "programstate.h"
#include "supermodule.h"

#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

// Qt Test case for canvas zoom. cleanup() resets the global screenZoomOffset so no offset carries
// over into the next test.
class TestCanvasZoom : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KTProgramView> m_view;
    KTProgramView& view() { return *m_view; }
    // m11 is the horizontal scale actually applied. At the limits it can differ from the stored
    // zoom().
    double shownScale() { return view().transform().m11(); }

    // Builds a vertical wheel event of the given delta at a viewport point and sends it straight
    // to the viewport, which is where the view receives wheel input.
    void wheel(QPoint at, int delta)
    {
        QWheelEvent event(QPointF(at), QPointF(view().viewport()->mapToGlobal(at)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view().viewport(), &event);
    }

private slots:
    void init() { m_view = freshProgramView(); }

    void cleanup()
    {
        m_view.reset();
        screenZoomOffset = 0;
    }

    // Rows trace a linear rule. Below 1280 the scale is 0.5; from 1280 to 1920 it rises by 0.5/640
    // per pixel, e.g. 1600 → 0.5 + 320·0.5/640 = 0.75; from 1920 on it is 1.0.
    void screenScaleFollowsTheAvailableWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("scale");
        QTest::newRow("tiny") << 800 << 0.5;
        QTest::newRow("just below the range") << 1279 << 0.5;
        QTest::newRow("range start") << 1280 << 0.5;
        QTest::newRow("1366") << 1366 << 0.5 + 86 * 0.5 / 640;
        QTest::newRow("1600") << 1600 << 0.75;
        QTest::newRow("range end") << 1920 << 1.0;
        QTest::newRow("wider") << 3840 << 1.0;
    }

    void screenScaleFollowsTheAvailableWidth()
    {
        QFETCH(int, width);
        QFETCH(double, scale);
        QCOMPARE(screenScale(width), scale);
    }

    void zoomStepsStopAtTheLimits()
    {
        screenZoomOffset = 0;
        // Argument 0 resets the zoom to 1.0.
        view().zoomView(0);
        QCOMPARE(view().zoom(), 1.0);
        QCOMPARE(shownScale(), 1.0);

        // Nine steps of one tenth give 1.9.
        for (int i = 0; i < 9; ++i)
            view().zoomView(1);
        QVERIFY(qFuzzyCompare(view().zoom(), 1.9));
        QVERIFY(qFuzzyCompare(shownScale(), 1.9));
        // The tenth step stores the limit and leaves the picture alone.
        view().zoomView(1);
        QCOMPARE(view().zoom(), 2.0);
        QVERIFY(qFuzzyCompare(shownScale(), 1.9));
        view().zoomView(1);
        QCOMPARE(view().zoom(), 2.0);
        view().zoomView(-1);
        QVERIFY(qFuzzyCompare(view().zoom(), 1.9));
        QVERIFY(qFuzzyCompare(shownScale(), 1.9));

        // Reset, then five steps down: 1.0 → 0.5. A sixth step stores 0.5 and leaves the picture
        // alone, and one step up gives 0.6.
        view().zoomView(0);
        for (int i = 0; i < 5; ++i)
            view().zoomView(-1);
        QVERIFY(qFuzzyCompare(shownScale(), 0.5));
        view().zoomView(-1);
        QCOMPARE(view().zoom(), 0.5);
        QVERIFY(qFuzzyCompare(shownScale(), 0.5));
        view().zoomView(1);
        QVERIFY(qFuzzyCompare(shownScale(), 0.6));

        // A step of several tenths at once.
        view().zoomView(0);
        // From 1.0, −3 gives 0.7: the argument counts tenths.
        view().zoomView(-3);
        QVERIFY(qFuzzyCompare(shownScale(), 0.7));
    }

    void theScreenOffsetAddsToTheZoomButNeverShrinksTheCanvasToNothing()
    {
        // The offset is added to the zoom: 1.0 − 0.25 = 0.75, and one step up gives 0.85.
        screenZoomOffset = -0.25;
        view().zoomView(0);
        QCOMPARE(shownScale(), 0.75);
        view().zoomView(1);
        QVERIFY(qFuzzyCompare(shownScale(), 0.85));

        // A small screen zoomed all the way out would add up to almost 0.
        screenZoomOffset = -0.5;
        // 1.0 − 0.5 = 0.5. Five steps down would sum to 0, so the scale stops at
        // MinCanvasViewScale, and the view still maps points to finite scene coordinates.
        view().zoomView(0);
        QCOMPARE(shownScale(), 0.5);
        for (int i = 0; i < 5; ++i)
            view().zoomView(-1);
        QCOMPARE(shownScale(), MinCanvasViewScale);
        const QPointF centre = view().mapToScene(view().viewport()->rect().center());
        QVERIFY(qIsFinite(centre.x()) && qIsFinite(centre.y()));
    }

    void resetCentresTheStartBlock()
    {
        screenZoomOffset = 0;
        view().zoomView(3);
        // Zoomed in and scrolled far away, so that the reset has to move the view back.
        view().centerOn(5000, 5000);
        view().zoomView(0);
        const QPointF centre = view().mapToScene(view().viewport()->rect().center());
        const QPointF start = view().mainStartModule()->sceneBoundingRect().center();
        // Clamped at the scene's edge, the view still shows the start block.
        QVERIFY(view().mapToScene(view().viewport()->rect()).boundingRect().contains(start));
        QVERIFY(QLineF(centre, start).length() < 1000);
    }

    void theWheelScrollsSidewaysInTheBottomStripOnly()
    {
        QScrollBar* sideways = view().horizontalScrollBar();
        QScrollBar* upDown = view().verticalScrollBar();
        // Both bars start mid-range, so movement in either direction can be seen.
        sideways->setValue(sideways->maximum() / 2);
        upDown->setValue(upDown->maximum() / 2);
        QWidget* strip = nullptr;
        // The strip is the direct child whose style sheet contains border-radius; if several
        // match, the last one wins.
        for (QWidget* child : view().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        {
            if (child->styleSheet().contains(QLatin1String("border-radius")))
                strip = child;
        }
        QVERIFY(strip);
        QVERIFY(strip->isHidden());
        auto* timer = view().findChild<QTimer*>();
        QVERIFY(timer);

        const int x0 = sideways->value();
        const int y0 = upDown->value();
        // 10 from the left and 50 above the bottom, inside the strip. The horizontal bar drops by
        // 48, the vertical bar is unchanged, and the strip shows in the bottom 100 pixels, 100
        // short of the full width, with a 1000 ms one-shot timer running.
        wheel(QPoint(10, view().height() - 50), -120);
        QCOMPARE(sideways->value(), x0 - 48);
        QCOMPARE(upDown->value(), y0);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        QVERIFY(timer->isSingleShot());
        QVERIFY(!strip->isHidden());
        QCOMPARE(strip->geometry(), QRect(0, view().height() - 100, view().width() - 100, 100));

        // The strip's right end and the rest of the canvas scroll up and down.
        wheel(QPoint(view().width() - 50, view().height() - 50), -120);
        wheel(QPoint(10, 10), -120);
        QCOMPARE(sideways->value(), x0 - 48);
        QVERIFY(upDown->value() != y0);

        // Calling the hide slot directly does what the timer would do after a second.
        view().onWheelReactAreaHide();
        QVERIFY(strip->isHidden());
    }
};

QTEST_MAIN(TestCanvasZoom)
#include "tst_canvaszoom.moc"
