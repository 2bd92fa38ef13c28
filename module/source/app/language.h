#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QTranslator;

// Interface language codes.
enum LanguageCode
{
    SimplifiedChinese = 1,
    English = 2,
    TraditionalChinese = 3,
};

// Which interface language the user's system asks for, and a run-time
// language switcher (a sub-menu and a catalogue loader) that the program does
// not use: start-up installs its catalogues itself.
class Language : public QObject
{
    Q_OBJECT

public:
    explicit Language(QObject* parent = nullptr);

    static int systemLanguage();
    // Chinese in Taiwan, Hong Kong, Singapore or Macau: traditional; other
    // Chinese: simplified; anything else: English.
    static int languageOf(const QLocale& locale);

    // Made on first use, without a parent; lives until the program ends.
    static Language* instance();

    // The switcher's catalogue of a code; English for any unknown code.
    static QString catalogueName(int code);

    // Makes the code current and replaces the installed translator with one
    // holding the code's catalogue (installed even when it does not load).
    void load(int code);
    // Loads the code saved under "lang.current", or the system language when
    // nothing is saved; a saved text that is no number loads English.
    void loadSaved();
    // Adds the language sub-menu with one action per language.
    void createMenu(QMenu* parent);
    // Checks the action of the code, and only that one.
    void updateChecks(int code);
    // Does nothing, like the menu's slots.
    void changeLanguage(int p_code);

    int currentLanguage() const { return m_current; }
    QTranslator* translator() const { return m_translator; }
    QAction* action(int code) const { return m_actions.value(code); }

public slots:
    void onChineseS();
    void onChineseT();
    void onEnglish();

private:
    QTranslator* m_translator = nullptr;
    int m_current = English;
    QMap<int, QAction*> m_actions;
};
