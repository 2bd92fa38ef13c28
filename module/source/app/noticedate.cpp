#include "noticedate.h"

namespace noticedate
{
QString toText(const QDateTime& when)
{
    return when.toString(Qt::ISODate);
}

QDateTime fromText(const QString& text, const QLocale& system)
{
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid())
        return iso;
    // The old form: short day and month names of the locale it was written
    // under, which is most likely the one it is read under.
    const QString oldForm = QStringLiteral("ddd MMM d HH:mm:ss yyyy");
    for (const QLocale& locale : {system, QLocale::c(), QLocale(QLocale::Chinese, QLocale::China)})
    {
        const QDateTime read = locale.toDateTime(text, oldForm);
        if (read.isValid())
            return read;
    }
    return QDateTime();
}
} // namespace noticedate
