#include "ChoosePlantsScreen.h"

#include "AppServices.h"
#include "data/SharedData.h"

const QStringList ChoosePlantsScreen::SIZE_KEYS = {QStringLiteral("small"), QStringLiteral("medium"),
                                                   QStringLiteral("large")};

namespace {
QString helpText(const QString &key)
{
    if (key == QLatin1String("small"))
        return QStringLiteral("A plant with total leaf space of under 1 square metre. Generally under 50cm tall.");
    if (key == QLatin1String("medium"))
        return QStringLiteral("A plant with total leaf space of around 1 square metre. Generally around 50cm to a metre tall.");
    return QStringLiteral("A plant with total leaf space over 1 square metre. Generally over a metre tall.");
}
} // namespace

ChoosePlantsScreen::ChoosePlantsScreen(QQuickItem *parent) : JourneyScreen(parent)
{
    setTitle(QStringLiteral("How many plants in your space?"));
    setIsInverted(true);
    for (const QString &key : SIZE_KEYS) {
        m_counts.insert(key, 0);
        m_minusEnabled.insert(key, true);
    }
}

QVariantList ChoosePlantsScreen::columns() const
{
    QVariantList list;
    for (const QString &key : SIZE_KEYS) {
        list.append(QVariantMap{{QStringLiteral("key"), key},
                                {QStringLiteral("title"), key.toUpper()},
                                {QStringLiteral("picture"), QStringLiteral("btn-plant-") + key},
                                {QStringLiteral("help"), helpText(key)}});
    }
    return list;
}

QVariantMap ChoosePlantsScreen::counts() const
{
    QVariantMap map;
    for (auto it = m_counts.begin(); it != m_counts.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QVariantMap ChoosePlantsScreen::minusEnabled() const
{
    QVariantMap map;
    for (auto it = m_minusEnabled.begin(); it != m_minusEnabled.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

void ChoosePlantsScreen::plus(const QString &key)
{
    if (!m_counts.contains(key))
        return;
    SharedData *journey = services()->journey();
    journey->setTotalPlantsCount(journey->totalPlantsCount() + 1);
    const double count = ++m_counts[key];
    if (count == 1)
        journey->setDiffPlantsCounter(journey->diffPlantsCounter() + 1);
    m_minusEnabled[key] = count > 0;
    emit countsChanged();
    sendJourneyEvent(QStringLiteral(", number ") + key + QStringLiteral(", plus"));
}

void ChoosePlantsScreen::minus(const QString &key)
{
    if (!m_counts.contains(key))
        return;
    SharedData *journey = services()->journey();
    const double count = --m_counts[key];
    if (count == 0)
        journey->setDiffPlantsCounter(journey->diffPlantsCounter() - 1);
    if (count >= 0)
        journey->setTotalPlantsCount(journey->totalPlantsCount() - 1);
    else
        m_counts[key] = 0; // a press at zero leaves the journey alone
    m_minusEnabled[key] = m_counts[key] > 0;
    emit countsChanged();
    sendJourneyEvent(QStringLiteral(", number ") + key + QStringLiteral(", minus"));
}

void ChoosePlantsScreen::help(const QString &key)
{
    const qsizetype index = SIZE_KEYS.indexOf(key);
    if (index < 0)
        return;
    sendJourneyEvent(QStringLiteral(", number ") + key + QStringLiteral(", ?"));
    emit helpRequested(columns().at(index).toMap());
}

void ChoosePlantsScreen::rate()
{
    raise(QStringLiteral("ImproveRatingScreen"));
    sendJourneyEvent(QStringLiteral(", rate my space"));
}
