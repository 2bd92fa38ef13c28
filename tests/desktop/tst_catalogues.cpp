// The English catalogue against the sources: every Chinese text that the
// program passes to the translator, found by the toolkit's own extractor in
// the sources and forms, has its English entry, in the context the program
// asks in. Only the texts meant to stay Chinese in English are left out.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace
{
struct Message
{
    QString context;
    QString source;
    QString comment;
    QStringList files;
};

// Shown in Chinese in both languages: the language sub-menu's title and the
// servo block's caption.
const QList<QPair<QString, QString>> StayChinese = {
    {QStringLiteral("Language"), QStringLiteral("选择语言")},
    {QStringLiteral("QObject"), QStringLiteral("舵机角度")},
};

QList<Message> readScan(const QString& tsPath)
{
    QList<Message> messages;
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    const QDir base = QFileInfo(tsPath).absoluteDir();
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd())
    {
        xml.readNext();
        if (!xml.isStartElement())
        {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages << message;
            continue;
        }
        if (xml.name() == QLatin1String("name"))
        {
            context = xml.readElementText();
        }
        else if (xml.name() == QLatin1String("message"))
        {
            message = Message{context, {}, {}, {}};
        }
        else if (xml.name() == QLatin1String("location"))
        {
            message.files << QDir::cleanPath(
                base.absoluteFilePath(xml.attributes().value("filename").toString()));
        }
        else if (xml.name() == QLatin1String("source"))
        {
            message.source = xml.readElementText();
        }
        else if (xml.name() == QLatin1String("comment"))
        {
            message.comment = xml.readElementText();
        }
    }
    return messages;
}

// A file may translate through a local tr() that hands its text on to one
// fixed context; the extractor does not see that and guesses a context of
// its own. The context the program uses, or empty.
QString forwardedContext(const QString& path)
{
    static QHash<QString, QString> known;
    if (known.contains(path))
        return known.value(path);
    QFile file(path);
    QString context;
    if (file.open(QIODevice::ReadOnly))
    {
        static const QRegularExpression forwarder(QStringLiteral(
            R"re(QString\s+tr\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{\s*)re"
            R"re(return\s+QCoreApplication::translate\(\s*"(\w+)"\s*,\s*\1\s*\);)re"));
        const QRegularExpressionMatch match = forwarder.match(QString::fromUtf8(file.readAll()));
        if (match.hasMatch())
            context = match.captured(2);
    }
    known.insert(path, context);
    return context;
}
} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void everyChineseTextHasItsEnglish()
    {
        const QString root = qEnvironmentVariable("STAVLO_SOURCE_DIR");
        QVERIFY2(!root.isEmpty(), "STAVLO_SOURCE_DIR names the source tree");
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString scan = scratch.filePath("scan.ts");

        QProcess lupdate;
        lupdate.start(QStringLiteral(STAVLO_LUPDATE),
                      {"-silent", "-locations", "absolute", "-no-obsolete", "-source-language",
                       "zh_CN", "-target-language", "en_US", root + "/module/source",
                       root + "/module/forms", "-ts", scan});
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        const QList<Message> messages = readScan(scan);
        // The extractor found the program's texts at all.
        QVERIFY2(messages.size() > 200, qPrintable(QString::number(messages.size())));

        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/vantrel_en.qm")));
        const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
        QStringList missing;
        int checked = 0;
        for (const Message& message : messages)
        {
            if (!message.source.contains(chinese))
                continue;
            QString context = message.context;
            for (const QString& file : message.files)
            {
                const QString forwarded = forwardedContext(file);
                if (!forwarded.isEmpty())
                    context = forwarded;
            }
            if (StayChinese.contains({context, message.source}))
                continue;
            ++checked;
            const QString translation = english.translate(
                context.toUtf8().constData(), message.source.toUtf8().constData(),
                message.comment.isEmpty() ? nullptr : message.comment.toUtf8().constData());
            if (translation.isEmpty() || translation.contains(chinese))
                missing << context + " \"" + message.source + "\" (" + message.files.join(", ") +
                               ")";
        }
        QVERIFY(checked > 150);
        QVERIFY2(missing.isEmpty(), qPrintable("no English for:\n" + missing.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
