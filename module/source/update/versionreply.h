#pragma once

#include <QJsonObject>
#include <QString>

// The update service's answer to a version request.
struct VersionReply
{
    int state = 0;        // 1: a version record follows
    QString content;      // release notes, simplified Chinese
    QString en_content;   // release notes, English
    QString ftzw_content; // release notes, traditional Chinese
    int update = 0;       // non-zero: the update is compulsory
    QString appurl;       // where the offered file is
    QString msg;          // why there is no record
    QString appversion;   // the offered version, dotted decimal
    QByteArray appsig;    // the installer's detached signature (from base64 "appsig")
};

// The member's string; empty when it is absent or not a string.
QString jsonStringValue(const QJsonObject& object, const QString& key);

VersionReply parseVersionReply(const QJsonObject& object);
