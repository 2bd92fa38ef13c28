/*
 * The insertion-marker block: a supermodule that emits no code and carries no parameters. Loading
 * reads only the common attributes, saving appends a bare module element, and paramElement returns
 * an empty parameter element.
 */
#include "feedbackmodule.h"

#include "modulexml.h"

FeedbackModule::FeedbackModule(int type, const QString& iconPath, const QString& imagePath,
                               const QString& caption)
    : supermodule(type, iconPath, imagePath, caption)
{
}

FeedbackModule::FeedbackModule(const FeedbackModule& other) : supermodule(other) {}

QString FeedbackModule::getCode() const
{
    return QString();
}

QString FeedbackModule::getPythonCode() const
{
    return QString();
}

void FeedbackModule::loadXml(const QDomElement& element)
{
    loadCommonXml(element);
}

void FeedbackModule::saveXml(QDomElement& parent, QDomDocument& doc) const
{
    appendModuleElement(parent, doc);
}

supermodule* FeedbackModule::clone() const
{
    return new FeedbackModule(*this);
}

QDomElement FeedbackModule::paramElement() const
{
    return modulexml::createParamElement();
}
