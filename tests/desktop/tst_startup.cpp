// Start-up: the command line, the language with its catalogues (ours and
// Qt's own), the banner, and the whole start with a project path.

#include "interfacelanguage.h"
#include "ktprogramview.h"
#include "language.h"
#include "logger.h"
#include "mainwindow.h"
#include "programcanvas.h"
#include "programstate.h"
#include "startup.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Registers the enum with the meta-type system so it can serve as a QTest data column type and be
// read back by QFETCH.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestStartup : public QObject
{
    Q_OBJECT

private:
    // A temporary home for settings, the saved project and the log directory. QTemporaryDir
    // removes it when the test object is destroyed.
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Set before anything reads configuration, so settings the code under test writes land
        // under the temporary directory instead of the user's real configuration.
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
    }

    // The logger is one shared instance, and the start-up test points it at a log directory. It is
    // reset after each test so the next one starts without that setup.
    void cleanup() { Logger::instance().reset(); }

    void commandLine_data()
    {
        // The text column is matched as a substring of the parsed text, such as help output or an
        // error. The other columns must match exactly.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logLevel");
        QTest::addColumn<QString>("project");

        using A = CommandLine::Action;
        // With no arguments the parser chooses Run, and the empty text column then matches any
        // text.
        QTest::newRow("nothing") << QStringList{"stavlo"} << A::Run << ""
                                 << ""
                                 << "";
        QTest::newRow("help") << QStringList{"stavlo", "--help"} << A::ShowHelp
                              << "log level [trace,debug,info,warning,error,fatal]"
                              << ""
                              << "";
        QTest::newRow("help-all") << QStringList{"stavlo", "--help-all"} << A::ShowHelp
                                  << "log level [trace,debug,info,warning,error,fatal]"
                                  << ""
                                  << "";
        // The version action's text carries the version string.
        QTest::newRow("version") << QStringList{"stavlo", "--version"} << A::ShowVersion << "1.1.2"
                                 << ""
                                 << "";
        // The log level value is lower-cased: "DEBUG" is stored as "debug".
        QTest::newRow("level lower-cased")
            << QStringList{"stavlo", "--loglevel", "DEBUG"} << A::Run << ""
            << "debug"
            << "--loglevel";
        // A project path may come before the options, and the "=" form of the level option is
        // accepted.
        QTest::newRow("project first")
            << QStringList{"stavlo", "/p/a.stvx", "--loglevel=info"} << A::Run << ""
            << "info"
            << "/p/a.stvx";
        // An unknown option fails, with its name in the text.
        QTest::newRow("unknown option") << QStringList{"stavlo", "--bogus"} << A::Fail << "bogus"
                                        << ""
                                        << "";
        // The level option without its value fails, naming the option.
        QTest::newRow("level without value")
            << QStringList{"stavlo", "--loglevel"} << A::Fail << "loglevel"
            << ""
            << "";
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, text);
        QFETCH(QString, logLevel);
        QFETCH(QString, project);

        const CommandLine command = parseCommandLine(arguments);
        QCOMPARE(command.action, action);
        // QVERIFY2 prints the actual text on failure. A row whose expected text is empty always
        // passes this check, since every string contains the empty string.
        QVERIFY2(command.text.contains(text), qPrintable(command.text));
        QCOMPARE(command.logLevel, logLevel);
        QCOMPARE(command.projectPath, project);
    }

    // The real program ends with these codes before any window exists; help
    // and version need no display (over ssh, in scripts).
    void programExitCodes_data()
    {
        // display tells whether the child keeps the environment's window system; output must
        // appear somewhere in stdout plus stderr.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::newRow("help") << QStringList{"--help"} << true << 0 << "loglevel";
        QTest::newRow("version") << QStringList{"--version"} << true << 0 << "1.1.2";
        QTest::newRow("unknown") << QStringList{"--bogus"} << true << 1 << "bogus";
        QTest::newRow("help, no display") << QStringList{"--help"} << false << 0 << "loglevel";
        // The short help's output is expected to list the --version option.
        QTest::newRow("short help, no display") << QStringList{"-h"} << false << 0 << "--version";
        QTest::newRow("version, no display") << QStringList{"--version"} << false << 0 << "1.1.2";
        // A version request after a complete level option still prints the version and exits 0
        // without a window.
        QTest::newRow("version after a level, no display")
            << QStringList{"--loglevel", "debug", "-v"} << false << 0 << "1.1.2";
        // The window application's own options are taken before ours are read.
        QTest::newRow("help after a platform option")
            << QStringList{"-platform", "offscreen", "--help"} << false << 0 << "loglevel";
        QTest::newRow("unknown after a platform option")
            << QStringList{"-platform", "offscreen", "--bogus"} << false << 1 << "bogus";
        // --help lists --help-all; neither starts the window.
        QTest::newRow("help-all") << QStringList{"--help-all"} << true << 0 << "loglevel";
        QTest::newRow("help-all, no display")
            << QStringList{"--help-all"} << false << 0 << "loglevel";
        // Without a window system the parser's complaint, not an abort.
        QTest::newRow("unknown, no display") << QStringList{"--bogus"} << false << 1 << "bogus";
        // A single-letter unknown option also fails with code 1 and names the letter.
        QTest::newRow("unknown short, no display") << QStringList{"-x"} << false << 1 << "x";
        QTest::newRow("level without value, no display")
            << QStringList{"--loglevel"} << false << 1 << "loglevel";
    }

    void programExitCodes()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, display);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QProcess program;
        if (!display)
        {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Removing these three variables leaves the child with no window system or platform
            // plugin selected. The rows with display false therefore prove that help, version and
            // parse errors exit before any window is needed.
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                environment.remove(QString::fromLatin1(name));
            program.setProcessEnvironment(environment);
        }
        // STAVLO_BINARY is a macro naming the real program to run.
        program.start(QStringLiteral(STAVLO_BINARY), options);
        // Allows up to 30 seconds, after which the test fails instead of hanging.
        QVERIFY(program.waitForFinished(30000));
        // NormalExit rules out a crash or abort, which an exit code alone would not show.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        // Help and errors may go to either stream, so the two are joined before searching.
        QVERIFY(
            QString::fromLocal8Bit(program.readAllStandardOutput() + program.readAllStandardError())
                .contains(output));
    }

    // A display left in the environment whose server is gone cannot start
    // the window either.
    void unknownOptionWithTheDisplayGone()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // DISPLAY still names an X display, so the child tries to reach a server, while the other
        // display variables are removed so nothing else is chosen.
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4711"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(STAVLO_BINARY), {QStringLiteral("--bogus")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        // Only stderr is searched here: the complaint about the unknown option must appear there.
        QVERIFY(QString::fromLocal8Bit(program.readAllStandardError()).contains("bogus"));
    }

    void systemLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("code");
        // Mainland China and any Chinese territory not listed as traditional, such as zh_US, map
        // to Simplified Chinese. Taiwan, Hong Kong, Singapore and Macau map to Traditional.
        QTest::newRow("zh_CN") << "zh_CN" << int(SimplifiedChinese);
        QTest::newRow("zh_TW") << "zh_TW" << int(TraditionalChinese);
        QTest::newRow("zh_HK") << "zh_HK" << int(TraditionalChinese);
        QTest::newRow("zh_SG") << "zh_SG" << int(TraditionalChinese);
        QTest::newRow("zh_MO") << "zh_MO" << int(TraditionalChinese);
        QTest::newRow("zh_US") << "zh_US" << int(SimplifiedChinese);
        // Every non-Chinese locale, German included, falls back to English.
        QTest::newRow("en_US") << "en_US" << int(English);
        QTest::newRow("en_SG") << "en_SG" << int(English);
        QTest::newRow("de_DE") << "de_DE" << int(English);
    }

    void systemLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(int, code);
        // languageOf's result is compared as an int because the columns store the language codes
        // as ints.
        QCOMPARE(Language::languageOf(QLocale(locale)), code);
    }

    // Our catalogue and Qt's own follow the language: undo in the canvas
    // menu, message box buttons, file dialogs.
    void catalogues_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("programName");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("fileName");
        // Traditional Chinese receives the simplified texts. Chinese uses 10-point type and
        // English 8-point.
        QTest::newRow("simplified") << int(SimplifiedChinese) << 10 << "程序名:"
                                    << "撤销"
                                    << "取消"
                                    << "文件名称(N)：";
        QTest::newRow("traditional gets simplified") << int(TraditionalChinese) << 10 << "程序名:"
                                                     << "撤销"
                                                     << "取消"
                                                     << "文件名称(N)：";
        QTest::newRow("english") << int(English) << 8 << "Program name:"
                                 << "Undo"
                                 << "Cancel"
                                 << "File &name:";
    }

    void catalogues()
    {
        QFETCH(int, code);
        QFETCH(int, pointSize);
        QFETCH(QString, programName);
        QFETCH(QString, undo);
        QFETCH(QString, cancel);
        QFETCH(QString, fileName);

        InterfaceLanguage language;
        // Each row installs its language on the running application, replacing the one from the
        // row before.
        language.install(code);
        QVERIFY(language.ownCatalogueLoaded());
        // Our own catalogue always loads, while Qt's own catalogue is installed only for a Chinese
        // language.
        QCOMPARE(language.qtCatalogueLoaded(), code != English);
        QCOMPARE(QApplication::font().family(), InterfaceFontFamily);
        QCOMPARE(QApplication::font().pointSize(), pointSize);

        // The source strings are Chinese, so looking one up returns it unchanged in Chinese and
        // translated in English.
        QCOMPARE(QCoreApplication::translate("KTToolBar", "程序名:"), programName);
        // The canvas's context menu offers undo in the chosen language.
        resetProgramGlobals();
        KTProgramView view;
        QStringList actionTexts;
        for (const QAction* action : view.findChildren<QAction*>())
            actionTexts << action->text();
        QVERIFY2(actionTexts.contains(undo), qPrintable(actionTexts.join(", ")));
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
        // Mnemonic markers are removed from both sides, since the Chinese form "(N)" and the
        // English "&name" place the marker differently.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:").remove('&'),
                 QString(fileName).remove('&'));
    }

    // Chinese text needs a font with its glyphs even where "微软雅黑" is not
    // installed.
    void interfaceFamilyHasChineseGlyphs()
    {
        const QFont font = InterfaceLanguage::interfaceFont(SimplifiedChinese);
        // 0x7A0B is the code point of the character named in the comment; the chosen interface
        // font must contain its glyph.
        QVERIFY(QFontMetrics(font).inFont(QChar(0x7A0B))); // 程
    }

    void startOpensTheProjectAndLogsTheBannerFirst()
    {
        // Starts from clean globals, since earlier tests built views that changed them.
        resetProgramGlobals();
        const QString project = m_home.filePath("first.stvx");
        {
            // A project with one block, saved by a window of its own.
            MainWindow writer;
            chainBlocks(writer.programView()->mainStartModule(),
                        {addLibraryBlock(*writer.programView(), 104)});
            QVERIFY(writer.programView()->saveFile(project));
            // projectModified is global; clearing it keeps the writer's edits from counting as
            // unsaved in the window started next.
            projectModified = false;
        }

        const QString logs = m_home.filePath("log");
        RunningProgram program;
        int exitCode = -1;
        // Starts the program as its main would, passing the project path and debug level on the
        // command line, and writes the log into the temporary directory. The return value, the
        // exit code through the pointer and the created window are each checked.
        QVERIFY(startProgram({"stavlo", project, "--loglevel", "debug"}, program, &exitCode, logs));
        QCOMPARE(exitCode, 0);
        QVERIFY(program.window);
        QVERIFY(program.window->isVisible());
        QCOMPARE(program.window->filePath(), project);
        QVERIFY(program.window->windowTitle().contains(project));
        // The block chain read back from the opened project matches the one the writer saved.
        QCOMPARE(chainShape(program.window->programView()->mainStartModule()), QString("0 104"));

        // Logged after start-up so the log shows that debug messages pass the level set on the
        // command line.
        qDebug() << "after start";
        QFile log(logs + "/app-log.txt");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
        // More than six lines are required, so the six banner lines can be indexed and some later
        // line exists.
        QVERIFY(lines.size() > 6);
        const QStringList banner{"Starting Stavlo version \"1.1.2\"",
                                 "system version",
                                 "number of logical cores =",
                                 "locale =",
                                 "install dir =",
                                 "device pixel ratio ="};
        // The banner takes the first six lines, in this order, each written at Info level from
        // logEnvironment.
        for (int i = 0; i < banner.size(); ++i)
        {
            QVERIFY2(lines.at(i).startsWith("[Info   ] <logEnvironment> " + banner.at(i)),
                     qPrintable(lines.at(i)));
        }
        // The debug level reaches the file.
        QVERIFY(lines.contains("[Debug  ] <TestStartup::startOpensTheProjectAndLogsTheBannerFirst>"
                               " after start"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
