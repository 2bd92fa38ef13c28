#pragma once

// Whole-canvas checks for edits that delete and rebuild blocks: links and
// moduleMap must agree after every step.

#include <QString>
#include <QStringList>

class KTProgramView;

// One line per fault, empty when every link is two-way, every block sits in
// exactly one place of one tree, and every moduleMap entry names a live
// block of the canvas under the key that block carries (the start block
// excepted, which the map may hold under a key it does not carry).
QStringList blockFaults(KTProgramView& view);

// Inside a Qt Test function: fails listing every fault of the view's canvas.
#define VERIFY_NO_BLOCK_FAULTS(view)                                                               \
    do                                                                                             \
    {                                                                                              \
        const QStringList faultsFound = blockFaults(view);                                         \
        QVERIFY2(faultsFound.isEmpty(), qPrintable(faultsFound.join(QLatin1Char('\n'))));          \
    } while (false)

// Every chain of the canvas as text: per block its key, type, parameters and
// inner chains; with positions when asked. Chains are listed by head key.
QString canvasSignature(KTProgramView& view, bool withPositions = true);
