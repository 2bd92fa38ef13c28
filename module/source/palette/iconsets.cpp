/*
 * Builds the resource paths of the voice and expression picture sets when the program starts, each
 * set in numeric order. A picture's list index is therefore the position a block receives.
 */
#include "iconsets.h"

namespace
{
// ":/<folder>/<set>/<first>.png" to ":/<folder>/<set>/<last>.png".
QStringList numberedPictures(const char* folder, int set, int first, int last)
{
    QStringList paths;
    for (int n = first; n <= last; ++n)
        paths << QStringLiteral(":/%1/%2/%3.png").arg(QLatin1String(folder)).arg(set).arg(n);
    return paths;
}
} // namespace

// Voice pictures count from 1, expression pictures from 0.
const QMap<int, QStringList> voiceIconSets = {
    {1, numberedPictures("voice", 1, 1, 5)},
    {2, numberedPictures("voice", 2, 1, 6)},
    {3, numberedPictures("voice", 3, 1, 2)},
    {4, numberedPictures("voice", 4, 1, 4)},
};

// Expression set 4 has 26 pictures, 0.png to 25.png.
const QMap<int, QStringList> expressionIconSets = {
    {1, numberedPictures("expression", 1, 0, 12)}, {2, numberedPictures("expression", 2, 0, 4)},
    {3, numberedPictures("expression", 3, 0, 9)},  {4, numberedPictures("expression", 4, 0, 25)},
    {5, numberedPictures("expression", 5, 0, 11)},
};
