/*
 * Installs an interface language: it sets the application font, loads the program's own catalogue
 * and Qt's, and installs both translators. The destructor removes the translators again only if
 * install ran.
 */
#include "interfacelanguage.h"

#include "language.h"

#include <QApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QLibraryInfo>

namespace
{
constexpr int EnglishPointSize = 8;
constexpr int ChinesePointSize = 10;
} // namespace

InterfaceLanguage::~InterfaceLanguage()
{
    if (m_installed)
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_own);
    }
}

QString InterfaceLanguage::ownCatalogue(int code)
{
    return code == English ? QStringLiteral(":/vantrel_en.qm")
                           : QStringLiteral(":/vantrel_zh_cn.qm");
}

QString InterfaceLanguage::qtCatalogue(int code)
{
    return code == English ? QString() : QStringLiteral("qt_zh_CN");
}

void InterfaceLanguage::substituteInterfaceFamily()
{
    const QFontDatabase fonts;
    // A family with simplified-Chinese glyphs stands in only when the named family is absent; with
    // no such family, no substitution is made.
    if (fonts.families().contains(InterfaceFontFamily))
        return;
    const QStringList chinese = fonts.families(QFontDatabase::SimplifiedChinese);
    if (!chinese.isEmpty())
        QFont::insertSubstitution(InterfaceFontFamily, chinese.first());
}

QFont InterfaceLanguage::interfaceFont(int code)
{
    substituteInterfaceFamily();
    return QFont(InterfaceFontFamily, code == English ? EnglishPointSize : ChinesePointSize);
}

void InterfaceLanguage::install(int code)
{
    QApplication::setFont(interfaceFont(code));
    m_ownLoaded = m_own.load(ownCatalogue(code));
    if (!m_ownLoaded)
        qDebug() << "cannot load" << ownCatalogue(code);
    const QString qt = qtCatalogue(code);
    // For English the Qt catalogue name is empty, so loading is skipped and m_qtLoaded stays false
    // without a warning.
    m_qtLoaded =
        !qt.isEmpty() && m_qt.load(qt, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    if (!qt.isEmpty() && !m_qtLoaded)
        qDebug() << "cannot load Qt's catalogue" << qt;
    QCoreApplication::installTranslator(&m_qt);
    // Translators installed later are searched first, so the program's own catalogue wins over
    // Qt's for any text both contain.
    QCoreApplication::installTranslator(&m_own);
    m_installed = true;
}
