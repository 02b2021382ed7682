#pragma once

#include "ValidationRule.h"

#include <QQmlListProperty>

// The ordered rules of a field and its error state. check() runs the rules in
// order, stops at the first invalid one and sets the error state from it.
class RuleSet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<ValidationRule> rules READ rules)
    Q_PROPERTY(bool hasError READ hasError WRITE setHasError NOTIFY hasErrorChanged)
    Q_CLASSINFO("DefaultProperty", "rules")
public:
    using QObject::QObject;

    QQmlListProperty<ValidationRule> rules();
    void addRule(ValidationRule *rule);
    bool hasError() const { return m_hasError; }
    void setHasError(bool error);

    Q_INVOKABLE bool check(const QString &text);
    // For a check box: a required box is valid only when checked.
    Q_INVOKABLE bool checkRequired(bool required, bool checked);

signals:
    void hasErrorChanged();

private:
    QList<ValidationRule *> m_rules;
    bool m_hasError = false;
};
