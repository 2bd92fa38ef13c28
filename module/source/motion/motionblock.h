#pragma once

#include <QString>

#include "motion_file.h"

// Operations on one motion data block value: the two sets of defaults and the
// page names. The byte layout itself lives in motion_file.h, shared with the
// firmware that plays the block.

constexpr quint16 kResetExecutionTime = 100;   // 1 s
constexpr quint16 kCreationExecutionTime = 50; // 0.5 s, in a block never reset or loaded
constexpr qint16 kCentrePosition = 512;
constexpr quint32 kAllServos = 0xFFFFFFFFu;
constexpr quint8 kResetRepeatCount = 1;
constexpr qint16 kResetExecutionRate = 100; // 1.0

// A free step: every servo selected and centred, not in use.
ActionStep blankActionStep(quint16 executionTime);

// Writes the reset value into every byte of the block.
void resetMotionFile(MotionFile& block);

// The reset values, except that every step's executionTime is
// kCreationExecutionTime: what a newly created editor holds.
void fillCreationDefaults(MotionFile& block);

// Both markers read as a valid block: an XML text that ends a file has
// printable characters there instead.
bool hasMotionMarkers(const MotionFile& block);

// The name up to the first NUL or the end of the field, decoded as UTF-8.
QString pageName(const ActionPage& page);

// Stores the longest prefix of whole characters that fits the field as UTF-8
// and zeroes the rest of the field; nothing outside the field is touched.
void setPageName(ActionPage& page, const QString& name);
