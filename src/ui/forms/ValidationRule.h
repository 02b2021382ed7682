#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// One rule of a form field: given the text, valid or invalid.
class ValidationRule : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ValidationRule is the base of LengthRule and EmailRule.")
public:
    enum class Result { Valid, Invalid };
    Q_ENUM(Result)
    using QObject::QObject;
    virtual Result validate(const QString &text) const = 0;
};
