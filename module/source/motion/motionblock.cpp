/*
 * Fills and inspects a MotionFile value in place. resetMotionFile writes every field: 0xFF into
 * the reserved fill areas, the valid marker at head and tail, and one blank step copied into every
 * step of every page. fillCreationDefaults runs that reset, then replaces each step's execution
 * time. The page name helpers convert between the fixed byte field and QString as UTF-8.
 */
#include "motionblock.h"

#include <QByteArray>

#include <cstring>

namespace
{

constexpr quint8 kFilled = 0xFF;

// A UTF-8 continuation byte: 10xxxxxx.
bool isContinuationByte(char byte)
{
    // Bytes 0x80 to 0xBF have top bits 10 and never start a character.
    return (static_cast<quint8>(byte) & 0xC0) == 0x80;
}

} // namespace

ActionStep blankActionStep(quint16 executionTime)
{
    ActionStep step;
    step.executionTime = executionTime;
    step.waitTime = 0;
    for (unsigned servo = 0; servo < MOTION_SERVO_COUNT; ++servo)
        step.positions[servo] = kCentrePosition;
    step.servoMask = kAllServos;
    step.inUse = 0;
    std::memset(step.reserved49, kFilled, sizeof step.reserved49);
    return step;
}

void resetMotionFile(MotionFile& block)
{
    std::memset(block.reserved0, kFilled, sizeof block.reserved0);
    block.reserved3 = 1;
    block.reserved4 = 1;
    block.headMarker = MOTION_FILE_MARKER_VALID;
    block.reserved6 = 0;
    block.reserved10 = 0xFFFFFFFFu;
    std::memset(block.reserved14, kFilled, sizeof block.reserved14);

    // Built once, then copied into every step of every page.
    const ActionStep step = blankActionStep(kResetExecutionTime);
    for (ActionPage& page : block.pages)
    {
        page.nextPage = MOTION_PAGE_CHAIN_END;
        page.exitPage = 0;
        page.repeatCount = kResetRepeatCount;
        page.reserved3 = 0;
        page.executionRate = kResetExecutionRate;
        for (ActionStep& pageStep : page.steps)
            pageStep = step;
        std::memset(page.pageName, 0, sizeof page.pageName);
    }

    std::memset(block.reserved57384, 0, sizeof block.reserved57384);
    block.tailMarker = MOTION_FILE_MARKER_VALID;
    std::memset(block.reserved57469, kFilled, sizeof block.reserved57469);
}

void fillCreationDefaults(MotionFile& block)
{
    // The reset first, so every other field matches the reset value.
    resetMotionFile(block);
    for (ActionPage& page : block.pages)
    {
        for (ActionStep& step : page.steps)
            step.executionTime = kCreationExecutionTime;
    }
}

bool hasMotionMarkers(const MotionFile& block)
{
    return block.headMarker == MOTION_FILE_MARKER_VALID &&
           block.tailMarker == MOTION_FILE_MARKER_VALID;
}

QString pageName(const ActionPage& page)
{
    const char* field = reinterpret_cast<const char*>(page.pageName);
    const void* nul = std::memchr(field, 0, sizeof page.pageName);
    // With no NUL the name fills the whole field.
    const int length = nul ? int(static_cast<const char*>(nul) - field) : int(sizeof page.pageName);
    return QString::fromUtf8(field, length);
}

void setPageName(ActionPage& page, const QString& name)
{
    QByteArray utf8 = name.toUtf8();
    if (utf8.size() > int(sizeof page.pageName))
    {
        // Cut before the character whose bytes would cross the field's end.
        int cut = int(sizeof page.pageName);
        // For a 16-byte field, say, with a three-byte character at bytes 15 to 17: byte 16 is a
        // continuation, so cut drops to 15, that character's lead byte, and 15 bytes are kept.
        // at(cut) is in range because the string is longer than the field.
        while (cut > 0 && isContinuationByte(utf8.at(cut)))
            --cut;
        utf8.truncate(cut);
    }
    // Zeroing first leaves no old bytes behind a shorter name and ends it with a NUL.
    std::memset(page.pageName, 0, sizeof page.pageName);
    std::memcpy(page.pageName, utf8.constData(), size_t(utf8.size()));
}
