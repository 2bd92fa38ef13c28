#pragma once

#include <QLocale>

// Interface language codes.
enum LanguageCode
{
    SimplifiedChinese = 1,
    English = 2,
    TraditionalChinese = 3,
};

// Which interface language the user's system asks for.
class Language
{
public:
    static int systemLanguage();
    // Chinese in Taiwan, Hong Kong, Singapore or Macau: traditional; other
    // Chinese: simplified; anything else: English.
    static int languageOf(const QLocale& locale);
};
