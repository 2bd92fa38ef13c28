#pragma once

#include <QString>

// The stock controller firmware the program copies to the controller: the
// one shipped in the program's folder, or the user's own newer copy when the
// program's folder cannot take one (an installed, read-only program).
class StockFirmware
{
public:
    StockFirmware(const QString& shippedPath, const QString& userCopyPath);

    // The file to read and to copy to the controller.
    QString currentPath() const;
    // Where a newer firmware goes.
    QString writablePath() const;

    // Puts the bytes of the downloaded file in place of the current one in
    // one step; on any failure the old file stays as it was.
    bool replaceWith(const QString& downloadedPath) const;

private:
    bool userCopyInUse() const;

    QString m_shippedPath;
    QString m_userCopyPath;
};
