#pragma once

#include "supermodule.h"

// What a block without parameters is: a fixed C text and two pictures, the
// group background and the face. It has no face button and no attribute of
// its own. The class of each such block gives only its face.
struct PictureFace
{
    const QString* background; // the group's, drawn first at (0, 0)
    const char* picture;       // 140 x 120, drawn over it at (0, 0)
    const char* code;          // the whole C text
};

class pictureBlock : public supermodule
{
    // No Q_OBJECT: each block class carries its own meta-object.
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QString getCode() const override;
    QString getPythonCode() const override;
    void loadXml(const QDomElement& element) override;
    void saveXml(QDomElement& parent, QDomDocument& doc) const override;
    QDomElement paramElement() const override;

protected:
    pictureBlock(int type, const QString& iconPath, const QString& imagePath,
                 const QString& caption, const PictureFace& face);
    pictureBlock(const pictureBlock& other) = default;

private:
    const PictureFace* m_face; // not owned: the class's constant
};
