/*
 * Turns a parsed version answer into a VersionReply. A missing "state" gives state 0 with a
 * translated message; a state other than 1 keeps only "msg"; state 1 fills the record fields.
 */
#include "versionreply.h"

#include <QCoreApplication>

QString jsonStringValue(const QJsonObject& object, const QString& key)
{
    return object.value(key).toString();
}

VersionReply parseVersionReply(const QJsonObject& object)
{
    VersionReply reply;
    if (!object.contains(QLatin1String("state")))
    {
        reply.msg = QCoreApplication::translate("UpgradeDialog", "数据格式错误");
        return reply;
    }
    // A non-numeric state, such as the string "1", becomes 0.
    reply.state = object.value(QLatin1String("state")).toInt(0);
    if (reply.state != 1)
    {
        reply.msg = jsonStringValue(object, QStringLiteral("msg"));
        return reply;
    }
    reply.appurl = jsonStringValue(object, QStringLiteral("appurl"));
    reply.content = jsonStringValue(object, QStringLiteral("content"));
    reply.en_content = jsonStringValue(object, QStringLiteral("en_content"));
    reply.ftzw_content = jsonStringValue(object, QStringLiteral("ftzw_content"));
    if (object.contains(QLatin1String("update")))
        reply.update = jsonStringValue(object, QStringLiteral("update")).toInt();
    reply.appversion = jsonStringValue(object, QStringLiteral("appversion"));
    // A missing "appsig" decodes to an empty array.
    reply.appsig =
        QByteArray::fromBase64(jsonStringValue(object, QStringLiteral("appsig")).toLatin1());
    return reply;
}
