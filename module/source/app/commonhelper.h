#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

// Small static helpers of the desktop program: the log set-up, version
// comparison, whole-file JSON and the image-button style.
class CommonHelper : public QObject
{
    Q_OBJECT

public:
    static CommonHelper* instance();

    // Fresh log file "app-log.txt" in the log folder at the given level
    // ("info" when empty), plus the console at debug level.
    static void initLog(const QString& level);
    static void initLog(const QString& level, const QString& logFolder);
    // "<program folder>/log", or the per-user data folder's "log" when the
    // program folder cannot take it (an installed copy).
    static QString logFolder();
    // The first of the two folders that exists or can be made and is
    // writable; empty when neither is.
    static QString usableFolder(const QString& preferred, const QString& fallback);

    // 0 equal (case ignored), 1 when a is newer, -1 when b is.
    static int compareVersions(const QString& a, const QString& b);

    // An unreadable file, invalid JSON or a top-level array give an empty
    // object; a file that cannot be written is left alone.
    static QJsonObject readJsonFile(const QString& path);
    // The same; *unusable tells whether the file exists but could not be
    // read or holds something other than a JSON object (an empty file holds
    // nothing, so it is not unusable).
    static QJsonObject readJsonFile(const QString& path, bool* unusable);
    // The text goes to a temporary file beside path that then replaces it,
    // so a save cut short leaves the previous file whole.
    static void writeJsonFile(const QJsonObject& object, const QString& path);
    // Each element's string, an empty string for any other element.
    static QStringList jsonArrayToStringList(const QJsonArray& array);

    static QString buttonStyle(const QString& normalImage, const QString& hoverImage,
                               const QString& pressedImage, const QString& textColor);

signals:
    void controllerTypeChanged(int p_type);

private:
    using QObject::QObject;
};
