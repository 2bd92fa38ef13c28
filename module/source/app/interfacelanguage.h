#pragma once

#include <QFont>
#include <QString>
#include <QTranslator>

// The interface language as installed in the application: the font for
// every widget, our catalogue and Qt's own (undo/redo, file dialogs, message
// box buttons), so that standard texts speak the same language as ours.
class InterfaceLanguage
{
public:
    InterfaceLanguage() = default;
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // English: 8 points and the English catalogue; any other code: 10 points
    // and the simplified-Chinese catalogues. Installed even when a catalogue
    // does not load (the Chinese source texts show then).
    void install(int code);

    bool ownCatalogueLoaded() const { return m_ownLoaded; }
    bool qtCatalogueLoaded() const { return m_qtLoaded; }

    static QString ownCatalogue(int code);
    // Qt's catalogue for the language, empty for English (Qt's source texts).
    static QString qtCatalogue(int code);
    static QFont interfaceFont(int code);
    // "微软雅黑" where it is installed, else an installed font that has
    // Chinese glyphs stands in under that name.
    static void substituteInterfaceFamily();

private:
    QTranslator m_own;
    QTranslator m_qt;
    bool m_ownLoaded = false;
    bool m_qtLoaded = false;
    bool m_installed = false;
};

inline const QString InterfaceFontFamily = QStringLiteral("微软雅黑");
