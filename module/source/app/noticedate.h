#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The day the firmware notice was shown, as the settings keep it: local time
// in ISO 8601, which reads back under any locale.
namespace noticedate
{
QString toText(const QDateTime& when);

// ISO 8601, or the locale-named form earlier versions stored ("Mo. Dez. 14
// 09:00:00 2026"), read with the names of the given locale, of English or
// of simplified Chinese. Anything else is an invalid date.
QDateTime fromText(const QString& text, const QLocale& system = QLocale::system());
} // namespace noticedate
