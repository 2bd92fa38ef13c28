#include "programimage.h"

#include "firmwareproject.h"
#include "motion_file.h"
#include "motiondata.h"

#include <QFile>
#include <QFileInfo>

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
    const qint64 imageSize = QFileInfo(imagePath).size();
    const QByteArray trailer = motionFileTrailer();
    if (motion.appendTo(imagePath))
    {
        QFile file(imagePath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) &&
            file.write(trailer) == trailer.size())
            return true;
    }
    // A block without its trailer must not reach the controller.
    QFile::resize(imagePath, imageSize);
    return false;
}

ImageCheck checkProgramImage(const QString& imagePath)
{
    const QFileInfo info(imagePath);
    if (!info.isFile())
        return ImageCheck::Missing;
    return info.size() > MaxProgramImageBytes ? ImageCheck::TooLarge : ImageCheck::Fits;
}
