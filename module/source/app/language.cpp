#include "language.h"

int Language::systemLanguage()
{
    return languageOf(QLocale::system());
}

int Language::languageOf(const QLocale& locale)
{
    if (locale.language() != QLocale::Chinese)
        return English;
    switch (locale.country())
    {
    case QLocale::Taiwan:
    case QLocale::HongKong:
    case QLocale::Singapore:
    case QLocale::Macau:
        return TraditionalChinese;
    default:
        return SimplifiedChinese;
    }
}
