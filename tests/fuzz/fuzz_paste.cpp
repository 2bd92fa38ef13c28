// Fuzzes the paste path: the bytes are put on the clipboard under the block
// format and pasted into a live program view. Whatever a paste builds must
// leave links and moduleMap consistent, never add a start block, and go
// away whole on undo; redo and undo again must do the same.

#include "fuzzsupport.h"

#include "blockconsistency.h"
#include "clipboard.h"
#include "ktprogramview.h"
#include "supermodule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
void failWith(const char* step, const QStringList& faults)
{
    std::fprintf(stderr, "%s: %s\n", step, qPrintable(faults.join(QLatin1Char('\n'))));
    std::abort();
}

void checkCanvas(KTProgramView& view, const char* step)
{
    const QStringList faults = blockFaults(view);
    if (!faults.isEmpty())
        failWith(step, faults);
}

void checkEmpty(KTProgramView& view, const QString& before, const char* step)
{
    checkCanvas(view, step);
    if (canvasSignature(view) != before)
        failWith(step, {QStringLiteral("the canvas differs from before the paste")});
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    KTProgramView& view = fuzzsupport::programView();
    const QString before = canvasSignature(view);

    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(ModulesMimeType),
                  QByteArray(reinterpret_cast<const char*>(data), int(size)));
    QGuiApplication::clipboard()->setMimeData(mime);

    view.pasteAt(100, 100);
    checkCanvas(view, "paste");
    view.undoStack()->undo();
    checkEmpty(view, before, "undo");
    view.undoStack()->redo();
    checkCanvas(view, "redo");
    view.undoStack()->undo();
    checkEmpty(view, before, "second undo");
    view.undoStack()->clear();
    return 0;
}
