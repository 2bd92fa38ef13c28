// The language switcher: catalogue loading, the saved language and the
// language sub-menu.

#include "config.h"
#include "language.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTranslator>
#include <QtTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function; clearing Config keeps the language saved by loadSaved from
    // reaching the tests that follow.
    void cleanup() { Config::clear(); }

    void catalogueNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("catalogue");
        // Codes 1 to 3 each have their own catalogue; every other code, 0 and 7 included, falls
        // back to the English one.
        QTest::newRow("simplified") << 1 << ":/krafelo_zh_cn.qm";
        QTest::newRow("english") << 2 << ":/krafelo_en.qm";
        QTest::newRow("traditional") << 3 << ":/krafelo_zh_tw.qm";
        QTest::newRow("unknown code") << 7 << ":/krafelo_en.qm";
        QTest::newRow("no number") << 0 << ":/krafelo_en.qm";
    }

    void catalogueNames()
    {
        QFETCH(int, code);
        QFETCH(QString, catalogue);
        QCOMPARE(Language::catalogueName(code), catalogue);
    }

    // The switcher's catalogues are not compiled in: every load fails, says so
    // and still leaves a fresh translator installed in place of the old one.
    void loadReplacesTheTranslator()
    {
        Language language;
        // A new Language starts at English and installs no translator until load() is called.
        QCOMPARE(language.currentLanguage(), int(English));
        QVERIFY(!language.translator());

        // The expected message must be registered before the call that prints it; if load()
        // stopped printing it, the test would fail because the message never arrived.
        QTest::ignoreMessage(QtDebugMsg, "load translator file error");
        language.load(7);
        // Code 7 has no catalogue of its own, yet it is still stored as the current language.
        QCOMPARE(language.currentLanguage(), 7);
        QPointer<QTranslator> first = language.translator();
        QVERIFY(first);
        QCOMPARE(first->parent(), &language);
        // Empty because the catalogue failed to load.
        QVERIFY(first->isEmpty());

        QTest::ignoreMessage(QtDebugMsg, "load translator file error");
        language.load(TraditionalChinese);
        QCOMPARE(language.currentLanguage(), int(TraditionalChinese));
        QVERIFY(!first);
        QVERIFY(language.translator());
    }

    void loadSaved_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("code");
        QTest::newRow("saved code") << "3" << 3;
        // "zh" is not a number, so the conversion yields code 0, which is then loaded as it is.
        QTest::newRow("not a number loads code 0") << "zh" << 0;
        // With no saved value, the code comes from systemLanguage().
        QTest::newRow("nothing saved") << "" << Language::systemLanguage();
    }

    void loadSaved()
    {
        QFETCH(QString, saved);
        QFETCH(int, code);
        // Stored before the Language object exists; cleanup() removes it afterwards.
        Config::setString(configkeys::CurrentLanguage, saved);
        Language language;
        QTest::ignoreMessage(QtDebugMsg, "load translator file error");
        language.loadSaved();
        QCOMPARE(language.currentLanguage(), code);
    }

    void menuListsTheLanguagesAndChecksTheCurrentOne()
    {
        Language language;
        QMenu parent;
        language.createMenu(&parent);
        QCOMPARE(parent.actions().size(), 1);
        QMenu* menu = parent.actions().first()->menu();
        QVERIFY(menu);
        QCOMPARE(menu->title(), QString("选择语言"));
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{"简体中文", "繁体中文", "English"}));
        QCOMPARE(language.action(SimplifiedChinese), menu->actions().at(0));
        QCOMPARE(language.action(TraditionalChinese), menu->actions().at(1));
        QCOMPARE(language.action(English), menu->actions().at(2));

        // Collects the codes among 1 to 3 whose actions are both checkable and checked.
        const auto checked = [&] {
            QList<int> codes;
            for (int code : {1, 2, 3})
            {
                if (language.action(code)->isCheckable() && language.action(code)->isChecked())
                    codes << code;
            }
            return codes;
        };
        QCOMPARE(checked(), QList<int>{English});
        language.updateChecks(TraditionalChinese);
        QCOMPARE(checked(), QList<int>{TraditionalChinese});
        // Code 7 matches no action, so every entry ends up unchecked.
        language.updateChecks(7);
        QCOMPARE(checked(), QList<int>());

        // The menu's entries and the one-argument member change nothing.
        language.action(SimplifiedChinese)->trigger();
        language.changeLanguage(SimplifiedChinese);
        QCOMPARE(language.currentLanguage(), int(English));
        QVERIFY(!language.translator());
    }

    void oneSharedInstance()
    {
        // Each call returns the same non-null object, and it has no parent.
        QVERIFY(Language::instance());
        QCOMPARE(Language::instance(), Language::instance());
        QVERIFY(!Language::instance()->parent());
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
