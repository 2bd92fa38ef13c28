// The push buttons of the motion editor, the build dialog and the update
// dialog show their whole text in the interface font of either language: the
// buttons were sized for two or four Chinese characters, and a longer English
// word is cut at both ends.

#include "builddialog.h"
#include "editactionwindow.h"
#include "interfacelanguage.h"
#include "language.h"
#include "motiondata.h"
#include "updatetestbed.h"
#include "upgradedialog.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace
{
enum class Window
{
    MotionEditor,
    BuildDialogRunning, // its button cancels
    BuildDialogEnded,   // its button closes
    UpdateDialogChecking,
    UpdateDialogOffering,
};

// initStyleOption is protected; the using-declaration names it for a pointer.
struct OptionAccess : QPushButton
{
    using QPushButton::initStyleOption;
};

// The window's shown buttons whose text does not fit the room the style
// leaves for it, each with the room it needs and has.
QStringList cutButtons(QWidget* window)
{
    QStringList cut;
    for (QPushButton* button : window->findChildren<QPushButton*>())
    {
        if (button->text().isEmpty() || !button->isVisibleTo(window))
            continue;
        QStyleOptionButton option;
        const auto init = &OptionAccess::initStyleOption;
        (button->*init)(&option);
        QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // An icon takes its width and the style's gap of 4 from the text.
        if (!option.icon.isNull())
            room.setLeft(room.left() + option.iconSize.width() + 4);
        const QSize needed = option.fontMetrics.size(Qt::TextShowMnemonic, option.text);
        if (needed.width() > room.width() || needed.height() > room.height())
            cut << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                       .arg(button->objectName(), option.text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
    }
    return cut;
}
} // namespace

Q_DECLARE_METATYPE(Window)

class TestButtonTexts : public QObject
{
    Q_OBJECT

private slots:
    void wholeTextShows_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<Window>("window");
        const QList<QPair<const char*, Window>> windows = {
            {"motion editor", Window::MotionEditor},
            {"build dialog running", Window::BuildDialogRunning},
            {"build dialog ended", Window::BuildDialogEnded},
            {"update dialog checking", Window::UpdateDialogChecking},
            {"update dialog offering", Window::UpdateDialogOffering},
        };
        for (const auto& [name, window] : windows)
        {
            QTest::addRow("English %s", name) << int(English) << window;
            QTest::addRow("Chinese %s", name) << int(SimplifiedChinese) << window;
        }
    }

    void wholeTextShows()
    {
        QFETCH(int, language);
        QFETCH(Window, window);
        InterfaceLanguage installed;
        installed.install(language);
        QVERIFY(installed.ownCatalogueLoaded());

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        MotionData motion;
        FakeUpdateHost host;
        std::unique_ptr<QWidget> shown;
        switch (window)
        {
        case Window::MotionEditor:
            shown = std::make_unique<editActionWindow>(motion);
            break;
        case Window::BuildDialogRunning:
        case Window::BuildDialogEnded:
        {
            BuildSettings settings;
            settings.programFolder = folder.path();
            settings.buildAreaFolder = folder.filePath("area");
            auto dialog = std::make_unique<buildDialog>(nullptr, settings);
            // The dialog's one button, as the build leaves it.
            dialog->findChild<QPushButton*>()->setText(QCoreApplication::translate(
                "buildDialog", window == Window::BuildDialogRunning ? "取消" : "确定"));
            shown = std::move(dialog);
            break;
        }
        case Window::UpdateDialogChecking:
        case Window::UpdateDialogOffering:
        {
            UpdateSettings settings;
            settings.workFolder = folder.filePath("work");
            settings.language = language;
            auto dialog = std::make_unique<UpgradeDialog>(settings, &host);
            dialog->setFoundMode(window == Window::UpdateDialogOffering);
            shown = std::move(dialog);
            break;
        }
        }
        // Shown, so that style sheets are applied and layouts have placed
        // the buttons.
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));

        // The table checks something: every window has a button with text.
        const QList<QPushButton*> buttons = shown->findChildren<QPushButton*>();
        QVERIFY(std::any_of(buttons.cbegin(), buttons.cend(), [&](QPushButton* button) {
            return !button->text().isEmpty() && button->isVisibleTo(shown.get());
        }));
        const QStringList cut = cutButtons(shown.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }
};

QTEST_MAIN(TestButtonTexts)
#include "tst_buttontexts.moc"
