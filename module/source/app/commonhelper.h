#pragma once

#include <QFont>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Small static helpers of the desktop program: the log set-up, version
// comparison, whole-file JSON, the image-button style, and a few general
// helpers (random numbers and texts, a busy wait, range mapping, fonts,
// style sheets, text files).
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

    // Only regular files up to this size are read as JSON.
    static constexpr qint64 MaxJsonFileBytes = 1024 * 1024;

    // An unreadable file, invalid JSON or a top-level array give an empty
    // object, and so does anything but a regular file of at most
    // MaxJsonFileBytes (a pipe or a device is neither waited on nor read);
    // a file that cannot be written is left alone.
    static QJsonObject readJsonFile(const QString& path);
    // The same; *unusable tells whether the file exists but could not be
    // read (logged), is no regular file within the size, or holds something
    // other than a JSON object (an empty file holds nothing, so it is not
    // unusable).
    static QJsonObject readJsonFile(const QString& path, bool* unusable);
    // The text goes to a temporary file beside path that then replaces it,
    // so a save cut short leaves the previous file whole.
    static void writeJsonFile(const QJsonObject& object, const QString& path);
    // Each element's string, an empty string for any other element.
    static QStringList jsonArrayToStringList(const QJsonArray& array);

    static QString buttonStyle(const QString& normalImage, const QString& hoverImage,
                               const QString& pressedImage, const QString& textColor);

    // Lets a style-sheet background show on a plain widget; call it from the
    // widget's paint event.
    static void paintStyledBackground(QWidget* widget);

    // low + rand() % (high - low + 1); low when the bounds hold one number or
    // none (high below low).
    static int randomInt(int low, int high);
    // Letters and digits only; empty below length 1.
    static QString randomString(int length);

    // Keeps the GUI thread's events flowing until at least that many
    // milliseconds have gone by; returns the milliseconds that went by.
    static int delay(int milliseconds);
    // The same against the given clock (milliseconds since any fixed point).
    static int delay(int milliseconds, const std::function<qint64()>& clock);

    // x clamped to the input range, mapped linearly with truncating integer
    // division, clamped to the output range. Equal input bounds give output low.
    static int mapRange(int x, int inLow, int inHigh, int outLow, int outHigh);

    // "微软雅黑" or "Microsoft YaHei", the first one installed; else the
    // default font.
    static QFont preferredFont();
    // The file's text (UTF-8, up to a NUL) as the application's style sheet;
    // a file that cannot be read leaves the style sheet as it was.
    static void loadStyleSheet(const QString& path);
    // The text as Latin-1 (other characters become '?'); a file that cannot
    // be written is left alone.
    static void writeTextFile(const QString& text, const QString& path);

signals:
    void controllerTypeChanged(int p_type);

private:
    using QObject::QObject;
};
