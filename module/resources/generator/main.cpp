// Paints every picture of the picture table into a folder and writes the
// resource list that compiles them in under their exact resource paths.
//
//   stavlo_picture_generator <output folder>
//
// Output is byte-for-byte reproducible: the same table gives the same files,
// and files whose bytes did not change are not rewritten.
#include "picturetable.h"
#include "recipes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace
{

// A plain file name for a resource path; the qrc alias keeps the real path.
QString fileNameFor(const QString& resourcePath)
{
    QString name = resourcePath.mid(2); // drop ":/"
    QString out;
    for (const QChar c : name)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        out += plain      ? QString(c)
               : c == '/' ? QStringLiteral("__")
                          : QStringLiteral("_%1").arg(c.unicode(), 4, 16, QChar('0'));
    }
    return out.endsWith(QStringLiteral(".png")) ? out : out + QStringLiteral(".png");
}

QByteArray pngBytes(const pictures::PictureSpec& spec)
{
    QImage image(spec.width, spec.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        recipes::paint(painter, spec);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(9);
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
    {
        std::fprintf(stderr, "cannot encode %s\n", spec.path);
        return {};
    }
    return bytes;
}

bool writeIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    existing.close();
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
    {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QString xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

int main(int argc, char* argv[])
{
    // Text needs a font database, which needs a platform; none is on screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 1;
    }
    const QDir outDir(QString::fromLocal8Bit(argv[1]));
    if (!outDir.mkpath(QStringLiteral("pictures")))
    {
        std::fprintf(stderr, "cannot create %s/pictures\n", argv[1]);
        return 1;
    }

    QString qrc;
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    QSet<QString> seenPaths;
    QSet<QString> seenFiles;
    for (const pictures::PictureSpec& spec : pictures::pictureTable)
    {
        const QString path = QString::fromUtf8(spec.path);
        const QString file = fileNameFor(path);
        if (!path.startsWith(QStringLiteral(":/")) || seenPaths.contains(path) ||
            seenFiles.contains(file))
        {
            std::fprintf(stderr, "bad or repeated resource path %s\n", spec.path);
            return 1;
        }
        seenPaths.insert(path);
        seenFiles.insert(file);
        const QByteArray png = pngBytes(spec);
        if (png.isEmpty() ||
            !writeIfChanged(outDir.filePath(QStringLiteral("pictures/") + file), png))
            return 1;
        list << "  <file alias=\"" << xmlEscaped(path.mid(2)) << "\">pictures/" << file
             << "</file>\n";
    }
    list << "</qresource>\n</RCC>\n";
    list.flush();
    return writeIfChanged(outDir.filePath(QStringLiteral("pictures.qrc")), qrc.toUtf8()) ? 0 : 1;
}
