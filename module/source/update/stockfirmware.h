#pragma once

#include <QString>

// The stock controller firmware the program copies to the controller: the
// one shipped in the program's folder or the user's own downloaded copy,
// whichever is newer, and where a newer download goes (the user's copy when
// the program's folder cannot take one, as in an installed, read-only
// program).
class StockFirmware
{
public:
    StockFirmware(const QString& shippedPath, const QString& userCopyPath);

    // The file to read and to copy to the controller: of the two, the one
    // whose information record gives the higher version; the shipped one
    // when both give the same. A file without a readable record counts only
    // when the other has none either.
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
