/*
 * Static helpers for the desktop program. Logging is set up by picking a writable folder, starting
 * a fresh file there and always adding the console. Settings files go through readJsonFile and
 * writeJsonFile, and the rest are standalone conversions, random values and waits. instance()
 * makes the one shared object that carries the controllerTypeChanged signal.
 */
#include "commonhelper.h"

#include "imagebuttonstyle.h"
#include "logger.h"
#include "regularfile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJsonDocument>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <cstdlib>

namespace
{
const QString LogFileName = QStringLiteral("app-log.txt");
const QString DefaultLogLevel = QStringLiteral("info");
} // namespace

CommonHelper* CommonHelper::instance()
{
    // Created on the first call and never deleted, so every caller gets the same object for the
    // life of the program.
    static CommonHelper* helper = new CommonHelper;
    return helper;
}

QString CommonHelper::usableFolder(const QString& preferred, const QString& fallback)
{
    for (const QString& folder : {preferred, fallback})
    {
        // mkpath also succeeds on a folder that already exists, so an existing read-only folder
        // falls through to the writability test and then to the fallback.
        if (folder.isEmpty() || !QDir().mkpath(folder))
            continue;
        if (QFileInfo(folder).isWritable())
            return QDir::cleanPath(folder);
    }
    return QString();
}

QString CommonHelper::logFolder()
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/log");
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/stavlo/log");
    return usableFolder(program, perUser);
}

void CommonHelper::initLog(const QString& level)
{
    initLog(level, logFolder());
}

void CommonHelper::initLog(const QString& level, const QString& logFolder)
{
    Logger& logger = Logger::instance();
    logger.reset();
    const LogLevel fileLevel = logLevelFromName(level.isEmpty() ? DefaultLogLevel : level);
    if (!logFolder.isEmpty() && QDir().mkpath(logFolder))
    {
        const QString path = QDir(logFolder).filePath(LogFileName);
        // Removing the old file gives each run a log of its own; without a usable folder only the
        // console is logged to.
        QFile::remove(path);
        logger.addAppender(std::make_unique<FileAppender>(path, fileLevel));
    }
    logger.addAppender(std::make_unique<ConsoleAppender>());
}

int CommonHelper::compareVersions(const QString& a, const QString& b)
{
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return 0;
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    const int common = qMin(left.size(), right.size());
    for (int i = 0; i < common; ++i)
    {
        const int l = left.at(i).toInt();
        const int r = right.at(i).toInt();
        if (l != r)
            return l > r ? 1 : -1;
    }
    // When all shared parts are equal, the longer string wins, and equal lengths count as newer:
    // "1.2.3" against "1.2" gives 1, and "1.2" against "1.2.0" gives -1. Non-numeric parts read as
    // 0.
    return left.size() >= right.size() ? 1 : -1;
}

QJsonObject CommonHelper::readJsonFile(const QString& path)
{
    bool unusable = false;
    return readJsonFile(path, &unusable);
}

QJsonObject CommonHelper::readJsonFile(const QString& path, bool* unusable)
{
    QByteArray text;
    QString problem;
    if (!readRegularFile(path, MaxJsonFileBytes, &text, &problem))
    {
        *unusable = QFileInfo::exists(path);
        if (*unusable)
            qWarning() << "not reading" << path << "-" << problem;
        return QJsonObject();
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    *unusable =
        !text.isEmpty() && (error.error != QJsonParseError::NoError || !document.isObject());
    return document.object();
}

void CommonHelper::writeJsonFile(const QJsonObject& object, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    // Nothing reaches path until commit; an open failure returns quietly and writes nothing.
    file.commit();
}

QStringList CommonHelper::jsonArrayToStringList(const QJsonArray& array)
{
    QStringList list;
    for (const QJsonValue& value : array)
        list << value.toString();
    return list;
}

QString CommonHelper::buttonStyle(const QString& normalImage, const QString& hoverImage,
                                  const QString& pressedImage, const QString& textColor)
{
    return imageButtonStyle(normalImage, hoverImage, pressedImage, textColor);
}

void CommonHelper::paintStyledBackground(QWidget* widget)
{
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

int CommonHelper::randomInt(int low, int high)
{
    // A reversed range would divide by zero or overflow.
    if (high <= low)
        return low;
    // Computed in 64 bits so that bounds near the ends of int do not overflow. For example, low 3
    // and high 5 give span 3 and results 3, 4 or 5.
    const qint64 span = qint64(high) - low + 1;
    return int(low + std::rand() % span);
}

QString CommonHelper::randomString(int length)
{
    static const QString alphabet =
        QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet.at(std::rand() % alphabet.size());
    return text;
}

int CommonHelper::delay(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    return delay(milliseconds, [&timer] { return timer.elapsed(); });
}

int CommonHelper::delay(int milliseconds, const std::function<qint64()>& clock)
{
    const qint64 start = clock();
    qint64 elapsed = 0;
    // Busy wait: events are processed over and over until the clock has moved far enough, so the
    // result can exceed the request. Zero or negative milliseconds return 0 without processing any
    // events.
    while (elapsed < milliseconds)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        elapsed = clock() - start;
    }
    return int(elapsed);
}

namespace
{
// Wide enough for the product of two spans of int bounds.
__extension__ typedef __int128 Wide;

// Both bounds widen to 128 bits before comparing, and the result fits an int because it lies
// between two ints.
int clampTo(Wide value, int low, int high)
{
    return int(qMax<Wide>(low, qMin<Wide>(high, value)));
}
} // namespace

int CommonHelper::mapRange(int x, int inLow, int inHigh, int outLow, int outHigh)
{
    if (inLow == inHigh)
        return outLow;
    const Wide clamped = clampTo(x, inLow, inHigh);
    // For example, x 50 mapped from 0..100 to 0..255 gives 255 * 50 / 100 = 127, truncated from
    // 127.5. The 128-bit product cannot overflow even for the widest int spans.
    const Wide mapped =
        outLow + (Wide(outHigh) - outLow) * (clamped - inLow) / (Wide(inHigh) - inLow);
    return clampTo(mapped, outLow, outHigh);
}

QFont CommonHelper::preferredFont()
{
    const QStringList installed = QFontDatabase().families();
    for (const QString& family : {QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")})
    {
        if (installed.contains(family))
            return QFont(family);
    }
    return QFont();
}

void CommonHelper::loadStyleSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    qApp->setStyleSheet(QString::fromUtf8(text.constData()));
}

void CommonHelper::writeTextFile(const QString& text, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(text.toLatin1());
}
