// The find, replace and go-to dialogs of the text-code view: when a request
// continues the last search and when it starts anew (the flags are shared by
// every dialog of a kind), replace and replace all, the go-to field's bounds,
// and closing with Escape and the close buttons.

#include "gotodialog.h"
#include "replacedialog.h"
#include "searchdialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace
{
// Finds a widget by object name; qFatal ends the whole run when it is missing, so a renamed widget
// is reported by name instead of failing through a null pointer.
template <typename T> T* child(QObject* dialog, const char* name)
{
    T* found = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

QPushButton* button(QObject* dialog, const char* name)
{
    return child<QPushButton>(dialog, name);
}
QLineEdit* field(QObject* dialog, const char* name)
{
    return child<QLineEdit>(dialog, name);
}
QCheckBox* box(QObject* dialog, const char* name)
{
    return child<QCheckBox>(dialog, name);
}

// The `next` argument of every request seen so far.
QList<bool> nextFlags(const QSignalSpy& spy)
{
    QList<bool> flags;
    // The flag is the last argument of every search and replace emission checked here.
    for (const QList<QVariant>& call : spy)
        flags << call.last().toBool();
    return flags;
}
} // namespace

class TestCodeEditorDialogs : public QObject
{
    Q_OBJECT

private slots:
    void findContinuesUntilSomethingChanges()
    {
        // The dialog starts with whole word and down checked and case sensitive unchecked, as the
        // first request shows.
        searchDialog find;
        QSignalSpy spy(&find, &searchDialog::searchSignal);
        QPushButton* next = button(&find, "btn_findnext");

        field(&find, "lineEdit")->setText("motor");
        next->click();
        next->click();
        // Arguments are text, whole word, case sensitive, down and the continue flag; the first
        // click is a new search, so the flag is false.
        QCOMPARE(spy.first(), (QList<QVariant>{"motor", true, false, true, false}));
        field(&find, "lineEdit")->setText("motors");
        next->click();
        next->click();
        box(&find, "checkBox_caseSen")->click();
        next->click();
        box(&find, "checkBox_up")->click();
        next->click();
        next->click();
        // Trace: motor new, then continued; text changed to motors: new, continued; case box
        // toggled: new; up chosen: new, then continued.
        QCOMPARE(nextFlags(spy), (QList<bool>{false, true, false, true, false, false, true}));
        // Case sensitive and upward ("down" unchecked) are passed on.
        QCOMPARE(spy.last(), (QList<QVariant>{"motors", true, true, false, true}));
        QVERIFY(!box(&find, "checkBox_down")->isChecked()); // the two directions exclude each other
    }

    void emptyFindRaisesNothingAndKeepsTheSharedFlag()
    {
        searchDialog first;
        searchDialog second;
        QSignalSpy firstSpy(&first, &searchDialog::searchSignal);
        QSignalSpy secondSpy(&second, &searchDialog::searchSignal);
        field(&first, "lineEdit")->setText("speed");
        first.OnSearch();
        // An empty text emits nothing and leaves the shared flag as the first dialog set it.
        second.OnSearch(); // empty text
        QCOMPARE(secondSpy.count(), 0);
        first.OnSearch();
        // The flag is the program's, not the dialog's: an edit in another
        // dialog starts this one's search anew.
        field(&second, "lineEdit")->setText("x");
        first.OnSearch();
        // Trace: speed new, speed continued across the silent empty request, then new because the
        // other dialog's text changed.
        QCOMPARE(nextFlags(firstSpy), (QList<bool>{false, true, false}));
    }

    void replaceAndReplaceAllLeaveTheFlag()
    {
        replaceDialog dialog;
        QSignalSpy search(&dialog, &replaceDialog::searchSignal);
        QSignalSpy replace(&dialog, &replaceDialog::replaceSignal);
        field(&dialog, "lineEdit_old")->setText("left");
        field(&dialog, "lineEdit_new")->setText("right");

        // Replace passes the flag as it stands but does not set it, so the following next is still
        // a new search.
        button(&dialog, "btn_replace")->click();
        button(&dialog, "btn_next")->click();
        button(&dialog, "btn_replaceAll")->click();
        button(&dialog, "btn_next")->click();
        QCOMPARE(replace.count(), 2);
        // The fifth argument is true only for replace all; the last is the shared flag, false
        // before any search.
        QCOMPARE(replace.at(0), (QList<QVariant>{"left", "right", true, false, false, false}));
        // After the first next set the flag, replace all reports it as true and leaves it set.
        QCOMPARE(replace.at(1), (QList<QVariant>{"left", "right", true, false, true, true}));
        // Always downward.
        QCOMPARE(search.at(0), (QList<QVariant>{"left", true, false, true, false}));
        QCOMPARE(nextFlags(search), (QList<bool>{false, true}));

        // Unchecking whole word counts as a change of the search, so this replace all reports
        // false.
        box(&dialog, "checkBox_whole")->click();
        button(&dialog, "btn_replaceAll")->click();
        QCOMPARE(replace.last(), (QList<QVariant>{"left", "right", false, false, true, false}));
        // Editing the replacement is no change of the search.
        button(&dialog, "btn_next")->click();
        field(&dialog, "lineEdit_new")->setText("up");
        button(&dialog, "btn_next")->click();
        // Trace: new, continued, new after the whole-word change, continued though the replacement
        // text was edited.
        QCOMPARE(nextFlags(search), (QList<bool>{false, true, false, true}));

        // An empty search text is passed on all the same.
        field(&dialog, "lineEdit_old")->clear();
        // Unlike searchDialog, this dialog emits even with an empty text, as a new search.
        button(&dialog, "btn_next")->click();
        QCOMPARE(search.last().first().toString(), QString());
        QCOMPARE(search.last().last().toBool(), false);
    }

    void goToHandsOverTheZeroBasedLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("line");
        // The line passed on is the typed number minus one; the field takes at most six digits and
        // drops any other key.
        QTest::newRow("first line") << "1"
                                    << "1" << 0;
        QTest::newRow("last line") << "999999"
                                   << "999999" << 999998;
        QTest::newRow("seventh digit refused") << "1234567"
                                               << "123456" << 123455;
        QTest::newRow("minus refused") << "-12"
                                       << "12" << 11;
        QTest::newRow("letters refused") << "4a2b"
                                         << "42" << 41;
        // An empty field still emits, giving -1.
        QTest::newRow("empty") << ""
                               << "" << -1;
    }

    void goToHandsOverTheZeroBasedLine()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, line);
        gotoDialog dialog;
        dialog.show();
        QSignalSpy spy(&dialog, &gotoDialog::gotoSignal);
        // keyClicks goes through the field's input checks, so shown is what they let through.
        QTest::keyClicks(field(&dialog, "lineEdit"), typed);
        QCOMPARE(field(&dialog, "lineEdit")->text(), shown);
        button(&dialog, "btn_ok")->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), line);
        // OK emits the line but leaves the dialog open.
        QVERIFY(dialog.isVisible());
    }

    void escapeAndCloseButtonsClose()
    {
        searchDialog find;
        replaceDialog replace;
        gotoDialog jump;
        // For each dialog the size, frame and translucency are checked, then Escape and each named
        // button must hide it, starting from a shown dialog every time.
        const struct
        {
            QDialog* dialog;
            QSize size;
            QStringList closers;
        } dialogs[] = {
            {&find, QSize(400, 190), {"pushButton", "pushButton_2"}},
            {&replace, QSize(400, 238), {"pushButton", "btn_cancel"}},
            {&jump, QSize(400, 158), {"pushButton", "btn_cancel"}},
        };
        for (const auto& entry : dialogs)
        {
            QCOMPARE(entry.dialog->size(), entry.size);
            QVERIFY(entry.dialog->windowFlags() & Qt::FramelessWindowHint);
            QVERIFY(entry.dialog->testAttribute(Qt::WA_TranslucentBackground));
            entry.dialog->show();
            QTest::keyClick(entry.dialog, Qt::Key_Escape);
            QVERIFY(!entry.dialog->isVisible());
            for (const QString& closer : entry.closers)
            {
                entry.dialog->show();
                entry.dialog->findChild<QPushButton*>(closer)->click();
                QVERIFY2(!entry.dialog->isVisible(), qPrintable(closer));
            }
        }
        // Each picture must be present in the application's Qt resources.
        for (const char* picture :
             {":/chazhao-tankuang-bg-400x190.png", ":/tihuan-tankuang-bg-400x238.png",
              ":/tiaozhuan-tankuang-bg-400x158.png", ":/guanyutankuang-guanbi-nol.png"})
            QVERIFY2(QFile::exists(picture), picture);
    }

    void defaultsAndEnglishTexts()
    {
        // The translator is removed before any text is read, so these texts are the ones set while
        // the dialogs were built.
        QTranslator english;
        QVERIFY(english.load(":/vantrel_en.qm"));
        QCoreApplication::installTranslator(&english);
        searchDialog find;
        replaceDialog replace;
        gotoDialog jump;
        QCoreApplication::removeTranslator(&english);

        QCOMPARE(child<QLabel>(&find, "label")->text(), QString("Search"));
        QCOMPARE(box(&find, "checkBox_wholeword")->text(), QString("whole word"));
        QCOMPARE(box(&replace, "checkBox_whole")->text(), QString("Full word matching"));
        QCOMPARE(button(&replace, "btn_replaceAll")->text(), QString("replace all"));
        QCOMPARE(child<QLabel>(&jump, "label_2")->text(), QString("Line number:"));
        // Defaults: whole word and down checked and case sensitive unchecked in the find dialog;
        // whole word checked in the replace dialog.
        QVERIFY(box(&find, "checkBox_wholeword")->isChecked());
        QVERIFY(!box(&find, "checkBox_caseSen")->isChecked());
        QVERIFY(box(&find, "checkBox_down")->isChecked());
        QVERIFY(box(&replace, "checkBox_whole")->isChecked());
        // label in the go-to dialog draws its text in white through its palette.
        QCOMPARE(child<QLabel>(&jump, "label")->palette().color(QPalette::WindowText),
                 QColor(Qt::white));
    }
};

QTEST_MAIN(TestCodeEditorDialogs)
#include "tst_codeeditordialogs.moc"
