/*
 * Passes a text when no rule rejects it, so an empty set accepts anything; the error state signals
 * only real changes.
 */
#include "RuleSet.h"

QQmlListProperty<ValidationRule> RuleSet::rules()
{
    return QQmlListProperty<ValidationRule>(this, &m_rules);
}

void RuleSet::addRule(ValidationRule *rule)
{
    m_rules.append(rule);
}

void RuleSet::setHasError(bool error)
{
    if (m_hasError == error)
        return;
    m_hasError = error;
    emit hasErrorChanged();
}

bool RuleSet::check(const QString &text)
{
    for (const ValidationRule *rule : std::as_const(m_rules)) {
        // Null entries in the list are skipped.
        if (rule && rule->validate(text) == ValidationRule::Result::Invalid) {
            setHasError(true);
            return false;
        }
    }
    setHasError(false);
    return true;
}

bool RuleSet::checkRequired(bool required, bool checked)
{
    // An optional box passes without touching the error state.
    if (!required)
        return true;
    setHasError(!checked);
    return checked;
}
