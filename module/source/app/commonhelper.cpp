#include "commonhelper.h"

#include "imagebuttonstyle.h"
#include "logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace
{
const QString LogFileName = QStringLiteral("app-log.txt");
const QString DefaultLogLevel = QStringLiteral("info");
} // namespace

CommonHelper* CommonHelper::instance()
{
    static CommonHelper* helper = new CommonHelper;
    return helper;
}

QString CommonHelper::usableFolder(const QString& preferred, const QString& fallback)
{
    for (const QString& folder : {preferred, fallback})
    {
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
    const QString perUser =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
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
    return left.size() >= right.size() ? 1 : -1;
}

QJsonObject CommonHelper::readJsonFile(const QString& path)
{
    bool unusable = false;
    return readJsonFile(path, &unusable);
}

QJsonObject CommonHelper::readJsonFile(const QString& path, bool* unusable)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        *unusable = file.exists();
        return QJsonObject();
    }
    const QByteArray text = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    *unusable = !text.isEmpty() && (error.error != QJsonParseError::NoError || !document.isObject());
    return document.object();
}

void CommonHelper::writeJsonFile(const QJsonObject& object, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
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
