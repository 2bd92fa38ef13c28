// The about box: its texts in English, Escape, and dragging it by its face.

#include "aboutdialog.h"
#include "interfacelanguage.h"
#include "language.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void textsInEnglish()
    {
        InterfaceLanguage language;
        // The dialog is built after the install, so its labels take the English texts.
        language.install(English);
        aboutDialog about;
        auto label = [&about](const char* name) { return about.findChild<QLabel*>(name); };
        QCOMPARE(label("label")->text(), QString("About"));
        QCOMPARE(label("label_name")->text(), QString("Name: Tarvikrob stavlo"));
        QCOMPARE(label("label_version")->text(), QString("Version: 1.1.2"));
        QCOMPARE(label("label_3")->text(), QString("More Information"));
        QVERIFY(label("label_link")->text().startsWith("<a href=\"https://"));
        QVERIFY(label("label_link")->openExternalLinks());
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(about.size(), QSize(400, 210));
    }

    void textsInChinese()
    {
        // No language is installed here, so the labels keep their Chinese texts.
        aboutDialog about;
        QCOMPARE(about.findChild<QLabel*>("label")->text(), QString("关于"));
        QCOMPARE(about.findChild<QLabel*>("label_name")->text(), QString("名称: 塔维克拼块编程"));
    }

    void escapeAndCloseButtonClose()
    {
        aboutDialog about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // An ordinary key leaves the box open; only Escape closes it.
        QTest::keyClick(&about, Qt::Key_A);
        QVERIFY(about.isVisible());
        QTest::keyClick(&about, Qt::Key_Escape);
        QVERIFY(!about.isVisible());

        // Shown again to check that the close button also hides it.
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::mouseClick(about.findChild<QPushButton*>("pushButton"), Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }

    void dragMovesByThePointersTravel()
    {
        aboutDialog about;
        about.move(100, 100);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QPoint start = about.pos();
        // Events go straight to the dialog, with local positions mapped from the global ones, so
        // the drag does not depend on the real pointer.
        auto send = [&about](QEvent::Type type, QPoint global) {
            // A release carries no held buttons, while press and move carry the left button.
            QMouseEvent event(type, about.mapFromGlobal(global), global, Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&about, &event);
        };
        send(QEvent::MouseButtonPress, QPoint(300, 300));
        send(QEvent::MouseMove, QPoint(330, 280));
        // The move from (300, 300) to (330, 280) shifts the box by (30, -20).
        QCOMPARE(about.pos(), start + QPoint(30, -20));
        send(QEvent::MouseButtonRelease, QPoint(330, 280));
        // A second drag starts from where the first left the box.
        send(QEvent::MouseButtonPress, QPoint(10, 10));
        // Only the 5-pixel travel from the new press counts: (35, -20) is the first drag's (30,
        // -20) plus (5, 0), with no jump towards (10, 10).
        send(QEvent::MouseMove, QPoint(15, 10));
        QCOMPARE(about.pos(), start + QPoint(35, -20));
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
