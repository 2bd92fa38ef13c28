// One side of a paste between two running programs: "copy" puts a chain on
// the system clipboard and keeps it there until the other side takes the
// clipboard back; "paste" waits for the chain, pastes it and checks it.
// Exit code 0 means the side did its part.

#include "blockconsistency.h"
#include "clipboard.h"
#include "ktprogramview.h"
#include "modulesid.h"
#include "moduleundocommand.h"
#include "paletteblocks.h"
#include "programcanvas.h"
#include "programstate.h"
#include "supermodule.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace
{
// Bounds on the wait for the other side; no fixed pause anywhere.
constexpr int PatienceMs = 30000;
constexpr int PollMs = 20;
const char* const DoneText = "pasted";

QString mime()
{
    return QString::fromLatin1(ModulesMimeType);
}

// Runs the event loop until the condition holds or the patience is spent.
template <typename Condition> bool waitFor(Condition condition)
{
    const QDeadlineTimer deadline(PatienceMs);
    while (!condition())
    {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(PollMs, &loop, &QEventLoop::quit);
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &loop,
                         &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

int copySide(KTProgramView& view)
{
    view.setSelectModule(buildLoopProgram(view).first());
    view.OnCopy();
    if (!ClipBoard::hasFormat(mime()))
    {
        std::fprintf(stderr, "copy: the chain did not reach the clipboard\n");
        return 1;
    }
    // The clipboard is served from this process until the paster takes it
    // over (its text may be gone again by then, with the paster).
    if (!waitFor([] { return !ClipBoard::hasFormat(mime()); }))
    {
        std::fprintf(stderr, "copy: the other side never pasted\n");
        return 1;
    }
    return 0;
}

int pasteSide(KTProgramView& view)
{
    if (!waitFor([] { return ClipBoard::hasFormat(mime()); }))
    {
        std::fprintf(stderr, "paste: no chain arrived on the clipboard\n");
        return 1;
    }
    view.pasteAt(700, 900);
    const auto* paste = lastPasteCommand(view);
    const supermodule* head = paste ? moduleMap.value(paste->headKey()) : nullptr;
    const QString got = head ? chainShape(head) : QString();
    const QStringList faults = blockFaults(view);
    QGuiApplication::clipboard()->setText(QString::fromLatin1(DoneText));
    if (got != QLatin1String("104 301[100] 105") || head->pos() != QPointF(700, 900) ||
        !faults.isEmpty())
    {
        std::fprintf(stderr, "paste: got \"%s\"; %s\n", qPrintable(got),
                     qPrintable(faults.join(QLatin1Char(' '))));
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString side = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (side != QLatin1String("copy") && side != QLatin1String("paste"))
    {
        std::fprintf(stderr, "usage: clipboard_peer copy|paste\n");
        return 2;
    }
    buildPaletteTables();
    KTProgramView view;
    return side == QLatin1String("copy") ? copySide(view) : pasteSide(view);
}
