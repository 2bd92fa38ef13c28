/*
 * Assembles and checks the file a program download copies. checkProgramImage vets make's raw image
 * for existence, size and a plausible vector table. appendMotionDataAndTrailer then adds the
 * motion block and the fixed trailer that motionFileTrailer builds, and cuts the file back to
 * make's image if anything fails.
 */
#include "programimage.h"

#include "firmwareproject.h"
#include "image_layout.h"
#include "motion_file.h"
#include "motiondata.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

static_assert(MaxProgramImageBytes == kImageMaxBytes, "the image fits the runtime's flash");

QByteArray motionFileTrailer()
{
    static const unsigned char marker[MOTION_TRAILER_MARKER_SIZE] = {MOTION_TRAILER_MARKER_BYTES};
    static const char edition[] = MOTION_TRAILER_EDITION;
    static_assert(sizeof(edition) == MOTION_TRAILER_EDITION_SIZE,
                  "the edition text fills its field");

    QByteArray trailer(reinterpret_cast<const char*>(marker), int(sizeof(marker)));
    trailer.append(edition, int(sizeof(edition)));
    trailer.append(int(MOTION_FILE_TRAILER_SIZE) - trailer.size(), char(0xFF));
    return trailer;
}

bool appendMotionDataAndTrailer(const QString& imagePath, const MotionData& motion)
{
    // The size is taken before anything is appended, so any failure can truncate back to exactly
    // make's image.
    const qint64 imageSize = QFileInfo(imagePath).size();
    const QByteArray trailer = motionFileTrailer();
    if (motion.appendTo(imagePath))
    {
        QFile file(imagePath);
        // With Unbuffered the trailer goes straight to the file, so a short write shows in this
        // count.
        if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) &&
            file.write(trailer) == trailer.size())
            return true;
    }
    // A block without its trailer must not reach the controller.
    QFile::resize(imagePath, imageSize);
    return false;
}

bool hasStartVectors(const QByteArray& head, qint64 imageSize)
{
    if (head.size() < 8 || imageSize < 8)
        return false;
    const quint32 stackTop = qFromLittleEndian<quint32>(head.constData());
    const quint32 reset = qFromLittleEndian<quint32>(head.constData() + 4);
    // Clearing the Thumb bit gives the address the reset handler starts at; e.g. reset 0x08000201
    // gives entry 0x08000200.
    const quint64 entry = reset & ~1u;
    // The stack top may equal kRamEnd but not kRamBase, since the stack grows down from its top.
    // The entry must lie within the image's own bytes counted from kImageBase.
    return stackTop > kRamBase && stackTop <= kRamEnd && (reset & 1u) != 0 && entry >= kImageBase &&
           entry < quint64(kImageBase) + quint64(imageSize);
}

ImageCheck checkProgramImage(const QString& imagePath)
{
    if (!QFileInfo(imagePath).isFile())
        return ImageCheck::Missing;
    QFile file(imagePath);
    if (!file.open(QIODevice::ReadOnly))
        return ImageCheck::Unreadable;
    const qint64 size = file.size();
    if (size > MaxProgramImageBytes)
        return ImageCheck::TooLarge;
    const QByteArray head = file.read(8);
    // A file under 8 bytes only needs all of its bytes read here; it then fails in hasStartVectors
    // as NoStart, not Unreadable.
    if (head.size() < qMin<qint64>(size, 8))
        return ImageCheck::Unreadable;
    // A startup object cut short links with only a warning, and the image
    // then begins with code the controller would take for its vectors.
    return hasStartVectors(head, size) ? ImageCheck::Fits : ImageCheck::NoStart;
}
