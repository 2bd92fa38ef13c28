#pragma once

#include "supermodule.h"

// What the five timed drive blocks (wait, forward, backward, left and right
// for a time) are: a time in seconds typed on one number button and a C
// template with the time for %1. The class of each gives only its face.
struct DriveTimeFace
{
    const char* codeTemplate;
    const char* picture; // 140 x 120, over the action background
    bool wideButton;     // the wait block's button is 83 pixels wide, not 80
    bool clock;          // the clock over the face: the blocks that drive for the time
};

class FaceButton;
class driveTimeBlock : public supermodule
{
    // No Q_OBJECT: each block class carries its own meta-object.
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    QDomElement paramElement() const override;
    void OnSelectNumber(int key) override;

    FaceButton* m_button = nullptr; // child item
    float m_n = 1.0f;               // seconds

protected:
    driveTimeBlock(int type, const QString& iconPath, const QString& imagePath,
                   const QString& caption, const DriveTimeFace& face);
    driveTimeBlock(const driveTimeBlock& other);

private:
    void initUi();
    void writeParams(QDomElement& element) const;

    const DriveTimeFace* m_face; // not owned: the class's constant
};
