#pragma once

#include <QByteArray>
#include <QString>

class MotionData;

// The file a program download puts on the controller's disk: make's image,
// the project's motion data block, then the 64-byte trailer.

// Marker, edition text with its NUL, then 0xFF to the end.
QByteArray motionFileTrailer();

// Appends the motion block and the trailer to a freshly built image. A file
// left with part of them is cut back to the image; returns false then.
bool appendMotionDataAndTrailer(const QString& imagePath, const MotionData& motion);

enum class ImageCheck
{
    Fits,
    Missing,  // make said success but wrote no image
    TooLarge, // more than MaxProgramImageBytes before anything is appended
    Unreadable,
    NoStart, // no vector table the controller could start it from
};

// What make wrote, before the motion block is appended.
ImageCheck checkProgramImage(const QString& imagePath);

// Whether the image's first two words start it where it is placed: a stack
// top inside the controller's RAM, then an odd (Thumb) reset entry inside the
// image itself. head holds at least the image's first 8 bytes.
bool hasStartVectors(const QByteArray& head, qint64 imageSize);
