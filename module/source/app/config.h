#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// One stored value: a string (type 1) or a list of strings (type 2).
struct ConfigItem
{
    int type = StringType;
    QString value;
    QStringList list;

    static constexpr int StringType = 1;
    static constexpr int ListType = 2;
};

// Keys of the settings file.
namespace configkeys
{
inline const QString IgnoredAppVersions = QStringLiteral("app_upgrade.ignore_version");
inline const QString InstallerDeleted = QStringLiteral("app_upgrade.installer_deleted");
inline const QString FirmwareUpdateTime = QStringLiteral("fw.update_time");
inline const QString CurrentLanguage = QStringLiteral("lang.current");
} // namespace configkeys

// The program's settings: loaded from one JSON file at start-up, written back
// only when a caller saves. The file is
// "<per-user configuration folder>/stavlo/configs/config.json".
class Config : public QObject
{
    Q_OBJECT

public:
    explicit Config(QObject* parent = nullptr);

    static QString filePath();
    // Makes the folder, then loads.
    static void init();
    // Merges the file's members into the store; a missing or invalid file
    // adds nothing. A file that exists but does not read as settings (no
    // regular file, larger than CommonHelper::MaxJsonFileBytes, not a JSON
    // object) is renamed "config.json.broken" (or ".broken.2" and on when
    // taken) and logged, so the next save neither overwrites it nor writes
    // through it.
    static void load();
    static void save();

    static QString getString(const QString& key);
    static QStringList getStringList(const QString& key);
    static void setString(const QString& key, const QString& value);
    static void setStringList(const QString& key, const QStringList& list);

    // Forgets every value (tests start from an empty store).
    static void clear();

private:
    QMap<QString, ConfigItem> m_items;
};

extern Config configInstance;
