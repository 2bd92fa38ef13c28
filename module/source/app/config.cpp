/*
 * Keeps the program's settings in the global configInstance, whose map every static method reads
 * or changes. load fills it from the JSON file, the getters and setters work on it in memory, and
 * save writes the whole map back. Call init or load before reading values, and save after changing
 * them, since nothing is written otherwise.
 */
#include "config.h"

#include "commonhelper.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>

Config configInstance;

namespace
{
QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/stavlo/configs");
}

// The file may have been edited by hand: one typo must not cost the user
// every setting at the next save, so it goes aside under the first free name.
void keepAside(const QString& path)
{
    QString aside = path + QStringLiteral(".broken");
    // Tries "config.json.broken", then ".broken.2", ".broken.3" and so on, until a name is free.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".broken.") + QString::number(n);
    // Renamed as it is, never copied: it may be a pipe or a link to a device.
    if (QDir().rename(path, aside))
        qWarning() << "settings file" << path << "does not read as settings; kept as" << aside;
    else
        qWarning() << "settings file" << path << "does not read as settings and cannot be kept as"
                   << aside;
}
} // namespace

Config::Config(QObject* parent) : QObject(parent) {}

QString Config::filePath()
{
    return configFolder() + QStringLiteral("/config.json");
}

void Config::init()
{
    QDir().mkpath(configFolder());
    load();
}

void Config::load()
{
    bool unusable = false;
    const QJsonObject object = CommonHelper::readJsonFile(filePath(), &unusable);
    if (unusable)
        keepAside(filePath());
    // Loaded members are added on top of what the store already holds: equal keys are replaced and
    // none are removed.
    for (auto it = object.begin(); it != object.end(); ++it)
    {
        ConfigItem item;
        if (it.value().isArray())
        {
            item.type = ConfigItem::ListType;
            item.list = CommonHelper::jsonArrayToStringList(it.value().toArray());
        }
        else
        {
            // Any value that is not an array is stored as a string, so numbers, booleans and
            // objects come out as empty strings through toString.
            item.value = it.value().toString();
        }
        configInstance.m_items.insert(it.key(), item);
    }
}

void Config::save()
{
    QJsonObject object;
    for (auto it = configInstance.m_items.cbegin(); it != configInstance.m_items.cend(); ++it)
    {
        if (it->type == ConfigItem::StringType)
            object.insert(it.key(), it->value);
        else
            object.insert(it.key(), QJsonArray::fromStringList(it->list));
    }
    CommonHelper::writeJsonFile(object, filePath());
}

QString Config::getString(const QString& key)
{
    // A missing key yields a default item, so an empty string; getStringList likewise gives an
    // empty list.
    return configInstance.m_items.value(key).value;
}

QStringList Config::getStringList(const QString& key)
{
    return configInstance.m_items.value(key).list;
}

void Config::setString(const QString& key, const QString& value)
{
    // Replaces any earlier item under the same key, a list included.
    configInstance.m_items.insert(key, ConfigItem{ConfigItem::StringType, value, {}});
}

void Config::setStringList(const QString& key, const QStringList& list)
{
    configInstance.m_items.insert(key, ConfigItem{ConfigItem::ListType, QString(), list});
}

void Config::clear()
{
    configInstance.m_items.clear();
}
