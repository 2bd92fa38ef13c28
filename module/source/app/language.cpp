/*
 * Maps the system locale to one of three language codes and keeps at most one QTranslator of its
 * own installed in the application. load() takes the previous translator out before installing the
 * next, and loadSaved() picks the code to load from the configuration. createMenu() records each
 * action under its code so that updateChecks() can tick the entry for the code loaded last.
 */
#include "language.h"

#include "config.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTranslator>
#include <QtDebug>

Language::Language(QObject* parent) : QObject(parent) {}

int Language::systemLanguage()
{
    return languageOf(QLocale::system());
}

int Language::languageOf(const QLocale& locale)
{
    // Only the language decides first: English spoken in Taiwan still yields English, and the
    // country is consulted only for Chinese.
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

Language* Language::instance()
{
    // A function-local static is built on the first call, thread-safely under C++11, and destroyed
    // at program exit.
    static Language language;
    return &language;
}

QString Language::catalogueName(int code)
{
    switch (code)
    {
    case SimplifiedChinese:
        return QStringLiteral(":/krafelo_zh_cn.qm");
    case TraditionalChinese:
        return QStringLiteral(":/krafelo_zh_tw.qm");
    default:
        return QStringLiteral(":/krafelo_en.qm");
    }
}

void Language::load(int code)
{
    m_current = code;
    // The old translator is removed from the application before it is deleted, so the application
    // is never left holding a deleted pointer; on the first call nothing is removed.
    if (m_translator)
    {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = new QTranslator(this);
    if (!m_translator->load(catalogueName(code)))
        qDebug() << "load translator file error";
    QCoreApplication::installTranslator(m_translator);
}

void Language::loadSaved()
{
    const QString saved = Config::getString(configkeys::CurrentLanguage);
    // A saved text that is not a number makes toInt() return 0, so m_current becomes 0 and no menu
    // action matches it in updateChecks().
    load(saved.isEmpty() ? systemLanguage() : saved.toInt());
}

void Language::createMenu(QMenu* parent)
{
    QMenu* menu = parent->addMenu(tr("选择语言"));
    // QMap::insert replaces the entry for an existing key, so a second createMenu() rebinds each
    // code to the newest action.
    m_actions.insert(SimplifiedChinese,
                     menu->addAction(QStringLiteral("简体中文"), this, &Language::onChineseS));
    m_actions.insert(TraditionalChinese,
                     menu->addAction(QStringLiteral("繁体中文"), this, &Language::onChineseT));
    m_actions.insert(English,
                     menu->addAction(QStringLiteral("English"), this, &Language::onEnglish));
    updateChecks(m_current);
}

void Language::updateChecks(int code)
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
    {
        it.value()->setCheckable(true);
        it.value()->setChecked(it.key() == code);
    }
}

void Language::changeLanguage(int p_code)
{
    Q_UNUSED(p_code)
}

void Language::onChineseS() {}

void Language::onChineseT() {}

void Language::onEnglish() {}
