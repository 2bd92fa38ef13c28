// Shows the update dialog offering a new version on the X screen, saves a
// picture and checks that its Chinese title, notes and buttons render with
// real glyphs. Argument: the picture's path.

#include "screenshotsteps.h"
#include "textpixels.h"
#include "updatetestbed.h"
#include "upgradedialog.h"
#include "versionreply.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace
{
const ScreenshotSteps steps("update_screenshot");
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return steps.fail("usage: update_screenshot <picture>");
    const QString output = QString::fromLocal8Bit(argv[1]);

    // The dialog's work folder lies inside a temporary directory, which QTemporaryDir removes when
    // main returns.
    QTemporaryDir work;
    UpdateSettings settings;
    settings.workFolder = work.filePath(QStringLiteral("update"));
    FakeUpdateHost host;
    UpgradeDialog dialog(settings, &host);
    VersionReply offer;
    offer.appversion = QStringLiteral("1.2.0");
    offer.content = QString::fromUtf8("修复了下载的问题");
    dialog.setFoundMode(true);
    // The version label and the notes are filled from the hand-built offer, so the texts checked
    // below are known in advance.
    dialog.versionLabel()->setText(QStringLiteral("version:") + offer.appversion);
    dialog.showReleaseNotes(offer);
    // A fixed place instead of the full screen: the dialog keeps its own size, and globalRect
    // finds its labels wherever it lands.
    dialog.move(200, 200);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return steps.fail("the dialog was never shown");
    paintNow({&dialog});

    QImage shot;
    if (!steps.saveScreen(output, shot))
        return steps.fail("cannot write the picture");

    // The texts are checked only after the picture is saved, so a failing run still leaves a
    // picture to look at.
    const QString title = dialog.titleLabel()->text();
    if (title != QString::fromUtf8("发现新版本") ||
        dialog.okButton()->text() != QString::fromUtf8("下载更新"))
        return steps.fail("the dialog's texts are not the Chinese ones");
    if (!rendersDistinctGlyphs(dialog.titleLabel()->font(), title) ||
        !rendersDistinctGlyphs(dialog.notesLabel()->font(), dialog.notesLabel()->text()))
        return steps.fail("the Chinese characters do not render");

    // Title, version and button are counted as light pixels (gray above 230) and the notes as dark
    // ones (gray below 128), matching light text on a coloured strip against dark text on a light
    // background.
    const int titlePixels = lightPixels(shot, globalRect(dialog.titleLabel()));
    const int versionPixels = lightPixels(shot, globalRect(dialog.versionLabel()));
    const int notesPixels = darkPixels(shot, globalRect(dialog.notesLabel()));
    const int okPixels = lightPixels(shot, globalRect(dialog.okButton()));
    std::printf("update_screenshot: %d title, %d version, %d notes, %d button pixels\n",
                titlePixels, versionPixels, notesPixels, okPixels);
    // Each of the four areas needs at least 40 text pixels; a label drawn empty, or with only a
    // few stray pixels, fails.
    if (titlePixels < 40 || versionPixels < 40 || notesPixels < 40 || okPixels < 40)
        return steps.fail("the texts were drawn without glyphs");
    return 0;
}
