#pragma once

#include "supermodule.h"

#include <QtGlobal>

#include <cstddef>

class FaceButton;

// What a sound block's class gives: the panel its face button opens, its C
// template and the rule that turns the choice n into a clip of the sound bank.
struct SoundKind
{
    int voiceSet;             // the voice set of its pictures; 0: the note panel
    const char* codeTemplate; // %1: the clip
    qint64 (*clipOfChoice)(int n);
};

// One row of a table rule: the clip of one choice.
struct ChoiceClip
{
    int choice;
    int clip;
};

// The clip of choice n in the table; a choice without a row of its own is
// written as it is.
template <std::size_t N> qint64 clipFromTable(const ChoiceClip (&table)[N], int n)
{
    for (const ChoiceClip& row : table)
    {
        if (row.choice == n)
            return row.clip;
    }
    return n;
}

// A sound block: one pop-up button that opens a palette panel, the choice n
// (counted from 1) and a PlaySpeech call. Paints the chosen picture of its
// voice set; the piano paints its note instead.
class soundBlock : public supermodule
{
    // No Q_OBJECT: each block class carries its own meta-object.
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    QDomElement paramElement() const override;
    void OnSelectNumber(int index) override;

    FaceButton* m_button = nullptr; // child item
    int m_n = 1;                    // the choice, from 1

protected:
    soundBlock(int type, const QString& iconPath, const QString& imagePath, const QString& caption,
               const SoundKind& kind);
    soundBlock(const soundBlock& other);

    // The speed pop-up, which the picture blocks' spare slot opens.
    static constexpr int SpeedPopupKind = 0;

private:
    void initUi();
    void writeParams(QDomElement& element) const;

    const SoundKind* m_kind; // not owned: the class's constant
};
