#pragma once

// The checks every block-class test makes of its classes' tables: text,
// save and load, paramElement and clone independence. A test derives from
// this class and gives its two tables; the slots here run with its own.

#include "blockcases.h"

#include <QObject>

class BlockClassTest : public QObject
{
    Q_OBJECT

protected:
    virtual const QVector<blockcases::CodeCase>& codeCases() const = 0;
    virtual const QVector<blockcases::ClassCase>& classCases() const = 0;

private slots:
    // No panel stays open and no number button stays selected between tests.
    void cleanup();
    void code_data() { blockcases::codeData(codeCases()); }
    void code() { blockcases::checkCode(codeCases()); }
    void roundTrip_data() { blockcases::codeData(codeCases()); }
    void roundTrip() { blockcases::checkRoundTrip(codeCases()); }
    void paramElement_data() { blockcases::classData(classCases()); }
    void paramElement() { blockcases::checkParamElement(classCases()); }
    void cloneIndependence_data() { blockcases::classData(classCases()); }
    void cloneIndependence() { blockcases::checkCloneIndependence(classCases()); }
};
