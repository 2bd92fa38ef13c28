#include "motiondata.h"

#include <QFile>

#include "motionblock.h"

MotionData::MotionData() : m_block(std::make_unique<MotionFile>())
{
    fillCreationDefaults(*m_block);
}

MotionData::~MotionData() = default;

QByteArray MotionData::bytes() const
{
    return QByteArray(reinterpret_cast<const char*>(m_block.get()), int(sizeof(MotionFile)));
}

void MotionData::reset()
{
    resetMotionFile(*m_block);
    m_modified = false;
}

MotionData::LoadResult MotionData::load(const QString& path)
{
    if (path.isEmpty()) // a cancelled file dialog
        return LoadResult::CannotOpen;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LoadResult::CannotOpen;

    // Read aside first: a short or unmarked read must not leave half a block.
    auto incoming = std::make_unique<MotionFile>();
    const qint64 size = file.size();
    const bool complete =
        size >= qint64(sizeof(MotionFile)) && file.seek(size - qint64(sizeof(MotionFile))) &&
        file.read(reinterpret_cast<char*>(incoming.get()), qint64(sizeof(MotionFile))) ==
            qint64(sizeof(MotionFile));
    m_modified = false;
    if (complete && hasMotionMarkers(*incoming))
    {
        *m_block = *incoming; // the live block keeps its address
        return LoadResult::Loaded;
    }
    resetMotionFile(*m_block);
    return LoadResult::NoBlock;
}

bool MotionData::writeTo(QIODevice& device) const
{
    return device.write(reinterpret_cast<const char*>(m_block.get()), qint64(sizeof(MotionFile))) ==
           qint64(sizeof(MotionFile));
}

bool MotionData::appendTo(const QString& path) const
{
    QFile file(path);
    // Unbuffered, so a failed write can be cut back right away.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 sizeBefore = file.size();
    if (writeTo(file))
        return true;
    // A partial block would be read as the end of the file later.
    if (!file.isSequential())
        file.resize(sizeBefore);
    return false;
}

bool MotionData::appendToProject(const QString& path)
{
    if (!appendTo(path))
        return false;
    m_modified = false;
    return true;
}
