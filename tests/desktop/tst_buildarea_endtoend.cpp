#include "builddialog.h"
#include "buildsettings.h"
#include "firmwareproject.h"
#include "testfiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr int BuildPatienceMs = 120000;
constexpr int Rounds = 20;
// What every image the runtime links starts with.
constexpr quint32 StackTop = 0x20010000;
const QStringList FinalTexts = {QStringLiteral("下载成功！"), QStringLiteral("下载失败！"),
                                QStringLiteral("编译失败！"), QStringLiteral("控制器连接失败！")};

// A program whose image carries the tag, so an image tells whose it is.
QByteArray taggedProgram(const QByteArray& tag)
{
    return "#include \"vantrel.h\"\nconst char programTag[] = \"" + tag +
           "\";\nvoid user_main()\n{\n    const char* volatile keep = programTag;\n    "
           "(void)keep;\n}\n";
}

// A process that is gone, or dead and waiting to be reaped.
bool processEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

QByteArray quoted(const QString& path)
{
    return '\'' + QFile::encodeName(path) + '\'';
}

// A shell script only its owner may run.
bool writeScript(const QString& path, const QByteArray& script)
{
    return writeFileBytes(path, script) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// make and the cross compiler behind shell wrappers, first on the windows'
// PATH. The first compile of user_main.c after arm() makes its object but
// writes it in place only when released, as a compiler slow to finish would;
// a make that starts meanwhile releases it first and then builds, which is
// the moment a killed window's compiler would write over the next program.
class HeldCompile
{
public:
    explicit HeldCompile(const QString& folder) : m_folder(folder) {}
    ~HeldCompile()
    {
        // Nothing held is left behind by a failed test.
        if (m_makePid > 0 && !processEnded(m_makePid))
            ::kill(pid_t(m_makePid), SIGKILL);
        if (isHeld())
            release();
    }

    bool create()
    {
        const QString make = QStandardPaths::findExecutable(QStringLiteral("make"));
        const QString gcc = QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc"));
        if (make.isEmpty() || gcc.isEmpty() || !QDir().mkpath(toolsFolder()) ||
            ::mkfifo(QFile::encodeName(path("gate")).constData(), 0600) != 0 ||
            ::mkfifo(QFile::encodeName(path("done")).constData(), 0600) != 0)
            return false;
        QByteArray makeScript = R"(#!/bin/sh
dir=@DIR@
if [ -e "$dir/held" ]; then
    echo go > "$dir/gate"
    read line < "$dir/done"
fi
exec @MAKE@ "$@"
)";
        QByteArray gccScript = R"(#!/bin/sh
dir=@DIR@
real=@GCC@
case "$*" in
*user_main.c*) mv "$dir/armed" "$dir/taken" 2>/dev/null || exec "$real" "$@" ;;
*) exec "$real" "$@" ;;
esac
# The same call with the object written beside its place.
n=$#; prev=; out=
while [ "$n" -gt 0 ]; do
    a=$1; shift; n=$((n - 1)); b=$a
    if [ "$prev" = -o ]; then out=$a; b=$a.held; fi
    set -- "$@" "$b"; prev=$a
done
"$real" "$@" || exit $?
echo $PPID > "$dir/held.new" && mv "$dir/held.new" "$dir/held"
read line < "$dir/gate"
cp "$out.held" "$out" && rm -f "$out.held" "$dir/held"
echo moved > "$dir/done"
)";
        for (QByteArray* script : {&makeScript, &gccScript})
            script->replace("@DIR@", quoted(m_folder))
                .replace("@MAKE@", quoted(make))
                .replace("@GCC@", quoted(gcc));
        return writeScript(toolsFolder() + QStringLiteral("/make"), makeScript) &&
               writeScript(toolsFolder() + QStringLiteral("/arm-none-eabi-gcc"), gccScript);
    }
    QString toolsFolder() const { return path("tools"); }

    bool arm()
    {
        m_makePid = 0;
        return writeFileBytes(path("armed"), "");
    }
    bool isHeld() const { return QFile::exists(path("held")); }
    // The make whose compile is held.
    qint64 makePid()
    {
        m_makePid = readFileBytes(path("held")).trimmed().toLongLong();
        return m_makePid;
    }
    // Lets the held compile write its object; true once it has.
    bool release()
    {
        int gate = -1;
        if (!QTest::qWaitFor(
                [&] {
                    gate =
                        ::open(QFile::encodeName(path("gate")).constData(), O_WRONLY | O_NONBLOCK);
                    return gate >= 0;
                },
                10000))
            return false;
        const bool told = ::write(gate, "go\n", 3) == 3;
        ::close(gate);
        const int done = ::open(QFile::encodeName(path("done")).constData(), O_RDONLY | O_NONBLOCK);
        bool moved = false;
        if (done >= 0)
        {
            moved = QTest::qWaitFor(
                [done] {
                    char bytes[16];
                    return ::read(done, bytes, sizeof bytes) > 0;
                },
                30000);
            ::close(done);
        }
        return told && moved;
    }

private:
    QString path(const char* name) const
    {
        return m_folder + QLatin1Char('/') + QLatin1String(name);
    }

    QString m_folder;
    qint64 m_makePid = 0;
};

// make and the cross compiler behind shell wrappers: the make that the
// configuration may name, which puts the compiler first on PATH. Armed with an
// object's name, the compiler compiles it, then leaves it empty with a fresh
// time, as a compiler killed while it writes does, marks that it did (with
// its process id) and, when told to, hangs until it is killed.
class CutCompile
{
public:
    explicit CutCompile(const QString& folder) : m_folder(folder) {}
    ~CutCompile()
    {
        // Nothing hangs on after a failed test: the hang ends with the gate's
        // last writer, this process.
        if (m_gate >= 0)
            ::close(m_gate);
        const qint64 pid = compilerPid();
        if (pid > 0 && !processEnded(pid))
            ::kill(pid_t(pid), SIGKILL);
    }

    bool create()
    {
        const QString make = QStandardPaths::findExecutable(QStringLiteral("make"));
        const QString gcc = QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc"));
        if (make.isEmpty() || gcc.isEmpty() || !QDir().mkpath(toolsFolder()))
            return false;
        QByteArray makeScript = R"(#!/bin/sh
PATH=@TOOLS@:$PATH
export PATH
exec @MAKE@ "$@"
)";
        QByteArray gccScript = R"(#!/bin/sh
dir=@DIR@
@GCC@ "$@" || exit $?
cut=$(cat "$dir/cut" 2>/dev/null)
[ -n "$cut" ] || exit 0
out=; prev=
for a in "$@"; do
    if [ "$prev" = -o ]; then out=$a; fi
    prev=$a
done
case "$out" in
*/"$cut") ;;
*) exit 0 ;;
esac
: > "$out"
echo $$ > "$dir/cut.new" && mv "$dir/cut.new" "$dir/cut.done"
[ -p "$dir/hang" ] || exit 0
read line < "$dir/hang"
exit 1
)";
        for (QByteArray* script : {&makeScript, &gccScript})
            script->replace("@DIR@", quoted(m_folder))
                .replace("@TOOLS@", quoted(toolsFolder()))
                .replace("@MAKE@", quoted(make))
                .replace("@GCC@", quoted(gcc));
        return writeScript(makeProgram(), makeScript) &&
               writeScript(toolsFolder() + QStringLiteral("/arm-none-eabi-gcc"), gccScript);
    }
    QString toolsFolder() const { return path("tools"); }
    QString makeProgram() const { return path("tools/make"); }

    // The next compile of objects/<object> cuts it, and then hangs until it
    // is killed or this test ends.
    bool arm(const QByteArray& object, bool hang)
    {
        QFile::remove(path("cut.done"));
        QFile::remove(path("hang"));
        if (m_gate >= 0)
            ::close(m_gate);
        m_gate = -1;
        if (hang)
        {
            // Held open for writing here alone (close-on-exec): the compiler's
            // read waits for a line that never comes.
            const QByteArray gate = QFile::encodeName(path("hang"));
            if (::mkfifo(gate.constData(), 0600) != 0 ||
                (m_gate = ::open(gate.constData(), O_RDWR | O_CLOEXEC)) < 0)
                return false;
        }
        return writeFileBytes(path("cut"), object);
    }
    bool hasCut() const { return QFile::exists(path("cut.done")); }
    qint64 compilerPid() const { return readFileBytes(path("cut.done")).trimmed().toLongLong(); }

private:
    QString path(const char* name) const
    {
        return m_folder + QLatin1Char('/') + QLatin1String(name);
    }

    QString m_folder;
    int m_gate = -1;
};

// One window's download in a process of its own (the download peer).
class Window
{
public:
    Window(const QString& programFolder, const QString& cacheHome, const QString& disk,
           const QString& codeFile, const QString& tools)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome);
        environment.insert(QStringLiteral("HOME"), cacheHome);
        environment.insert(QStringLiteral("STAVLO_CONTROLLER_DISK"), disk);
        environment.insert(QStringLiteral("PATH"),
                           tools + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(STAVLO_DOWNLOAD_PEER),
                        {programFolder, codeFile, QStringLiteral("RunA")});
    }
    ~Window()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    bool ended() const { return m_process.state() == QProcess::NotRunning; }
    QString output()
    {
        m_output += QString::fromUtf8(m_process.readAll());
        return m_output;
    }
    bool saysItWaits() { return output().contains(QStringLiteral("waiting for the build area")); }
    void killHard()
    {
        m_process.kill(); // SIGKILL
        m_process.waitForFinished();
    }
    // The status line it ended with, empty when it has not ended that way.
    QString status()
    {
        const QStringList lines = output().split(QLatin1Char('\n'));
        for (const QString& line : lines)
        {
            if (FinalTexts.contains(line))
                return line;
        }
        return QString();
    }
    int exitCode() const
    {
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

private:
    QProcess m_process;
    QString m_output;
};
} // namespace

// The user's build area with the real make and cross compiler: a damaged
// copy is made again, a window killed during make hands nothing on, a build
// cancelled or killed while it writes an object leaves nothing the next one
// trusts, and an image that cannot start never reaches the disk. One program
// folder and area serve every test: each damage starts from the whole area
// the one before left, so the runtime is compiled again only after a damage.
// ctest runs each test function as an entry of its own, so on a loaded
// machine each has the whole time limit.
class TestBuildAreaEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void damagedAreaBuildsAgain_data();
    void damagedAreaBuildsAgain();
    void windowKilledDuringMakeHandsNothingOn();
    void cancelWhileTheStartupObjectIsWritten();
    void windowAndCompilerKilledWhileGoLineIsWritten();
    void imageWithoutStartIsNotDownloaded();

private:
    QString buildOnce(const QByteArray& tag);
    QString build(const QByteArray& tag, const BuildSettings& settings);
    // As a first build finds the area: no objects yet.
    bool removeObjects();

    QString m_projectSource;
    std::unique_ptr<QTemporaryDir> m_folder;
    BuildSettings m_settings;
};

void TestBuildAreaEndToEnd::initTestCase()
{
    m_projectSource = qEnvironmentVariable("STAVLO_FIRMWARE_PROJECT");
    QVERIFY2(QFileInfo(m_projectSource + QStringLiteral("/lib/libvantrel.a")).isFile(),
             "the firmware project is not laid out");
    if (QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")).isEmpty())
        QSKIP("arm-none-eabi-gcc is not installed");
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(copyFirmwareProject(m_projectSource, m_folder->path()));
    m_settings = programFolderSettings(m_folder->path());
    QVERIFY(QFileInfo(m_settings.controllerDiskFolder).isDir());
    QVERIFY(!m_settings.makeProgram.isEmpty());
}

void TestBuildAreaEndToEnd::cleanup()
{
    // A failed test may leave the area damaged: the next starts afresh.
    if (QTest::currentTestFailed())
        QVERIFY(QDir(m_settings.buildAreaFolder).removeRecursively());
}

QString TestBuildAreaEndToEnd::buildOnce(const QByteArray& tag)
{
    QFile::remove(QDir(m_settings.controllerDiskFolder).filePath(QStringLiteral("RunA.bin")));
    return build(tag, m_settings);
}

bool TestBuildAreaEndToEnd::removeObjects()
{
    return QDir(FirmwareProject(m_settings.buildAreaFolder).makeFolder() +
                QStringLiteral("/objects"))
        .removeRecursively();
}

QString TestBuildAreaEndToEnd::build(const QByteArray& tag, const BuildSettings& settings)
{
    buildDialog dialog(nullptr, settings);
    dialog.writeUserMain(QString::fromUtf8(taggedProgram(tag)));
    dialog.startMake(QStringLiteral("RunA"), 0);
    if (!QTest::qWaitFor([&dialog] { return FinalTexts.contains(dialog.statusText()); },
                         BuildPatienceMs))
        return QStringLiteral("(still running)");
    return dialog.statusText() + QLatin1Char(' ') + dialog.detailText();
}

void TestBuildAreaEndToEnd::damagedAreaBuildsAgain_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("offset");       // -1: removed
    QTest::addColumn<QByteArray>("bytes"); // written over the file's own there, in place
    // The area's list of its files loses the lines that start so; "" loses none.
    QTest::addColumn<QByteArray>("listLoses");
    const QString library = QStringLiteral("lib/libvantrel.a");
    const QByteArray zeroes(4096, '\0');
    QTest::newRow("runtime library removed") << library << -1 << QByteArray() << QByteArray();
    QTest::newRow("makefile removed")
        << QStringLiteral("build/gcc/Makefile") << -1 << QByteArray() << QByteArray();
    QTest::newRow("header removed")
        << QStringLiteral("include/vantrel.h") << -1 << QByteArray() << QByteArray();
    QTest::newRow("header edited in place") << QStringLiteral("include/vantrel.h") << 0
                                            << QByteArray("#error edited\n/*") << QByteArray();
    QTest::newRow("runtime library, 4 KiB zeroed") << library << 4096 << zeroes << QByteArray();
    QTest::newRow("runtime library zeroed, list emptied")
        << library << 4096 << zeroes << QByteArray("*");
    QTest::newRow("runtime library zeroed, its line gone from the list")
        << library << 4096 << zeroes << library.toUtf8();
}

void TestBuildAreaEndToEnd::damagedAreaBuildsAgain()
{
    QFETCH(QString, file);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, listLoses);
    QCOMPARE(buildOnce("FIRST-PROGRAM"), QStringLiteral("下载成功！ "));
    const FirmwareProject area(m_settings.buildAreaFolder);
    const QString damaged = area.projectFolder() + QLatin1Char('/') + file;
    const QByteArray original =
        readFileBytes(FirmwareProject(m_folder->path()).projectFolder() + QLatin1Char('/') + file);
    if (offset < 0)
        QVERIFY(QFile::remove(damaged));
    else
        QVERIFY(overwriteFileBytes(damaged, offset, bytes));
    QVERIFY(readFileBytes(damaged) != original);
    if (!listLoses.isEmpty())
        QVERIFY(dropListLines(area.projectFolder() + QStringLiteral("/template.manifest"),
                              listLoses == "*" ? QByteArray() : listLoses));

    QCOMPARE(buildOnce("AFTER-THE-DAMAGE"), QStringLiteral("下载成功！ "));
    QVERIFY(
        readFileBytes(QDir(m_settings.controllerDiskFolder).filePath(QStringLiteral("RunA.bin")))
            .contains("AFTER-THE-DAMAGE"));
    QCOMPARE(readFileBytes(damaged), original);
}

void TestBuildAreaEndToEnd::windowKilledDuringMakeHandsNothingOn()
{
    // Window alpha is killed while its compile of user_main.c is still to
    // write its object; window bravo, with one program name and one area,
    // presses download next.
    QTemporaryDir user;
    HeldCompile held(user.filePath(QStringLiteral("held")));
    QVERIFY(held.create());
    const QString home = user.filePath(QStringLiteral("home"));
    const QStringList tags{QStringLiteral("PROGRAM-OF-KILLED-ALPHA"),
                           QStringLiteral("PROGRAM-OF-WINDOW-BRAVO")};
    QStringList disks;
    QStringList codes;
    for (const QString& tag : tags)
    {
        disks << user.filePath(QStringLiteral("disk-") + tag);
        codes << user.filePath(tag + QStringLiteral(".c"));
        QVERIFY(QDir().mkpath(disks.last()));
        QVERIFY(writeFileBytes(codes.last(), taggedProgram(tag.toLatin1())));
    }
    const QString alphaImage = QDir(disks[0]).filePath(QStringLiteral("RunA.bin"));
    const QString bravoImage = QDir(disks[1]).filePath(QStringLiteral("RunA.bin"));

    for (int round = 0; round < Rounds; ++round)
    {
        const QByteArray where = "round " + QByteArray::number(round);
        QFile::remove(alphaImage);
        QFile::remove(bravoImage);
        QVERIFY(held.arm());
        Window alpha(m_folder->path(), home, disks[0], codes[0], held.toolsFolder());
        QVERIFY2(QTest::qWaitFor([&] { return held.isHeld() || alpha.ended(); }, BuildPatienceMs),
                 where.constData());
        QVERIFY2(held.isHeld(), qPrintable(alpha.output()));
        const qint64 alphaMake = held.makePid();
        QVERIFY(alphaMake > 0);
        alpha.killHard();
        // The build ends with its window.
        QVERIFY2(QTest::qWaitFor([&] { return processEnded(alphaMake); }, 10000),
                 where.constData());

        // Bravo waits while a process of alpha's build lives; that one is
        // released once bravo says so.
        Window bravo(m_folder->path(), home, disks[1], codes[1], held.toolsFolder());
        bool bravoWaited = false;
        const bool bravoEnded = QTest::qWaitFor(
            [&] {
                if (!bravoWaited && bravo.saysItWaits())
                    bravoWaited = held.release();
                return bravo.ended();
            },
            BuildPatienceMs);
        QVERIFY2(bravoEnded, where.constData());
        const QString bravoSays =
            QString::fromLatin1(where) + QStringLiteral(": ") + bravo.output();

        // Each disk holds its own program or a failure is shown.
        QVERIFY2(!QFile::exists(alphaImage), qPrintable(bravoSays));
        if (bravo.exitCode() == 0)
        {
            QCOMPARE(bravo.status(), QStringLiteral("下载成功！"));
            const QByteArray image = readFileBytes(bravoImage);
            QVERIFY2(!image.contains(tags[0].toLatin1()), qPrintable(bravoSays));
            QVERIFY2(image.contains(tags[1].toLatin1()), qPrintable(bravoSays));
        }
        else
        {
            QVERIFY2(!bravo.status().isEmpty() && bravo.status() != QStringLiteral("下载成功！"),
                     qPrintable(bravoSays));
            QVERIFY2(!QFile::exists(bravoImage), qPrintable(bravoSays));
        }
        QVERIFY2(bravoWaited, qPrintable(bravoSays));
    }
}

// 取消 pressed while the compiler writes the startup object of a first build:
// the next download links a whole one, and its image starts.
void TestBuildAreaEndToEnd::cancelWhileTheStartupObjectIsWritten()
{
    QTemporaryDir tools;
    CutCompile cut(tools.path());
    QVERIFY(cut.create());
    BuildSettings settings = m_settings;
    settings.makeProgram = cut.makeProgram();
    QVERIFY(removeObjects());
    QVERIFY(cut.arm("startup_vantrel.o", true));
    {
        buildDialog dialog(nullptr, settings);
        dialog.writeUserMain(QString::fromUtf8(taggedProgram("CANCELLED-PROGRAM")));
        dialog.startMake(QStringLiteral("RunA"), 0);
        QVERIFY(QTest::qWaitFor(
            [&] { return cut.hasCut() || FinalTexts.contains(dialog.statusText()); },
            BuildPatienceMs));
        QVERIFY2(cut.hasCut(), qPrintable(dialog.statusText() + dialog.detailText()));
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    }
    QVERIFY(QTest::qWaitFor([&] { return processEnded(cut.compilerPid()); }, BuildPatienceMs));

    QCOMPARE(buildOnce("AFTER-THE-CANCEL"), QStringLiteral("下载成功！ "));
    const QByteArray image =
        readFileBytes(QDir(m_settings.controllerDiskFolder).filePath(QStringLiteral("RunA.bin")));
    QVERIFY(image.size() >= 8);
    QCOMPARE(qFromLittleEndian<quint32>(image.constData()), StackTop);
    QVERIFY(image.contains("AFTER-THE-CANCEL"));
}

// The window and the compiler killed (kill -9) while the line-following
// object of a first build is written: the next download succeeds.
void TestBuildAreaEndToEnd::windowAndCompilerKilledWhileGoLineIsWritten()
{
    QTemporaryDir user;
    CutCompile cut(user.filePath(QStringLiteral("cut")));
    QVERIFY(cut.create());
    const QString home = user.filePath(QStringLiteral("home"));
    const QString disk = user.filePath(QStringLiteral("disk"));
    const QString code = user.filePath(QStringLiteral("program.c"));
    QVERIFY(QDir().mkpath(disk));
    QVERIFY(writeFileBytes(code, taggedProgram("PROGRAM-AFTER-THE-KILL")));
    QVERIFY(cut.arm("GoLine.o", true));
    {
        Window killed(m_folder->path(), home, disk, code, cut.toolsFolder());
        QVERIFY(QTest::qWaitFor([&] { return cut.hasCut() || killed.ended(); }, BuildPatienceMs));
        QVERIFY2(cut.hasCut(), qPrintable(killed.output()));
        killed.killHard();
        ::kill(pid_t(cut.compilerPid()), SIGKILL);
        QVERIFY(QTest::qWaitFor([&] { return processEnded(cut.compilerPid()); }, BuildPatienceMs));
    }
    QVERIFY(cut.arm(QByteArray(), false));

    Window next(m_folder->path(), home, disk, code, cut.toolsFolder());
    QVERIFY(QTest::qWaitFor([&] { return next.ended(); }, BuildPatienceMs));
    QCOMPARE(next.status(), QStringLiteral("下载成功！"));
    QCOMPARE(next.exitCode(), 0);
    const QByteArray image = readFileBytes(QDir(disk).filePath(QStringLiteral("RunA.bin")));
    QVERIFY(image.contains("PROGRAM-AFTER-THE-KILL"));
}

// A startup unit that compiles to an empty object still links (ld only warns
// that it finds no entry): that image is refused, the old program stays on
// the disk, and the next build compiles afresh.
void TestBuildAreaEndToEnd::imageWithoutStartIsNotDownloaded()
{
    QTemporaryDir tools;
    CutCompile cut(tools.path());
    QVERIFY(cut.create());
    BuildSettings settings = m_settings;
    settings.makeProgram = cut.makeProgram();
    const QString onDisk =
        QDir(m_settings.controllerDiskFolder).filePath(QStringLiteral("RunA.bin"));
    QVERIFY(writeFileBytes(onDisk, "OLD-PROGRAM"));
    QVERIFY(removeObjects());
    QVERIFY(cut.arm("startup_vantrel.o", false));

    const QString says = build("NEVER-ON-THE-DISK", settings);
    QVERIFY(cut.hasCut());
    QVERIFY2(says.startsWith(QStringLiteral("编译失败！ ")), qPrintable(says));
    QVERIFY2(says.contains(QStringLiteral("启动入口")), qPrintable(says));
    QCOMPARE(readFileBytes(onDisk), QByteArray("OLD-PROGRAM"));

    QVERIFY(cut.arm(QByteArray(), false));
    QCOMPARE(build("BUILT-AFRESH", settings), QStringLiteral("下载成功！ "));
    const QByteArray image = readFileBytes(onDisk);
    QVERIFY(image.contains("BUILT-AFRESH"));
    QCOMPARE(qFromLittleEndian<quint32>(image.constData()), StackTop);
}

QTEST_MAIN(TestBuildAreaEndToEnd)
#include "tst_buildarea_endtoend.moc"
