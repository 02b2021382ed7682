/*
 * Lets the user count plants in three sizes and keeps the journey state in step with each press. A
 * plus or minus updates three related numbers there: the count of the size, the total, and how
 * many sizes have at least one plant. The view reads them back through counts() and minusEnabled()
 * when countsChanged fires. Only the enabled state of the minus buttons is held by the screen
 * itself; rate() then moves on to the rating.
 */
#include "ChoosePlantsScreen.h"
#include "ImproveRatingScreen.h"

#include "AppServices.h"
#include "data/SharedData.h"

// The order matters: columns() lists the sizes in this order, and help() uses a key's index here
// to pick its column.
const QStringList ChoosePlantsScreen::SIZE_KEYS = {QStringLiteral("small"), QStringLiteral("medium"),
                                                   QStringLiteral("large")};

namespace {
QString helpText(const QString &key)
{
    if (key == QLatin1String("small"))
        return QStringLiteral("A plant with total leaf space of under 1 square metre. Generally under 50cm tall.");
    if (key == QLatin1String("medium"))
        return QStringLiteral(
                "A plant with total leaf space of around 1 square metre. Generally around 50cm to a metre tall.");
    // Any key other than the first two ends up with this text, so a new size needs its own branch
    // above.
    return QStringLiteral("A plant with total leaf space over 1 square metre. Generally over a metre tall.");
}
} // namespace

ChoosePlantsScreen::ChoosePlantsScreen(QQuickItem *parent) : JourneyScreen(parent)
{
    setTitle(QStringLiteral("How many plants in your space?"));
    setIsInverted(true);
    for (const QString &key : SIZE_KEYS)
        m_minusEnabled.insert(key, true);
}

void ChoosePlantsScreen::initialize()
{
    // Counts changed in the journey by other code reach the view through this connection too.
    connect(services()->journey(), &SharedData::plantCountsChanged, this, &ChoosePlantsScreen::countsChanged);
    JourneyScreen::initialize();
}

double ChoosePlantsScreen::count(const QString &key) const
{
    return services()->journey()->plantCount(key);
}

QVariantList ChoosePlantsScreen::columns() const
{
    QVariantList list;
    for (const QString &key : SIZE_KEYS) {
        list.append(QVariantMap {{QStringLiteral("key"), key},
                                 {QStringLiteral("title"), key.toUpper()},
                                 {QStringLiteral("picture"), QStringLiteral("btn-plant-") + key},
                                 {QStringLiteral("help"), helpText(key)}});
    }
    return list;
}

QVariantMap ChoosePlantsScreen::counts() const
{
    QVariantMap map;
    for (const QString &key : SIZE_KEYS)
        map.insert(key, count(key));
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
    // An unknown key is dropped before it can touch the total or add an entry to m_minusEnabled.
    if (!SIZE_KEYS.contains(key))
        return;
    SharedData *journey = services()->journey();
    journey->setTotalPlantsCount(journey->totalPlantsCount() + 1);
    const double count = journey->plantCount(key) + 1;
    journey->setPlantCount(key, count);
    // A count of exactly 1 means the size has just left zero, so one more size is in use; going
    // from 1 to 2 leaves that number alone.
    if (count == 1)
        journey->setDiffPlantsCounter(journey->diffPlantsCounter() + 1);
    m_minusEnabled[key] = count > 0;
    emit countsChanged();
    sendJourneyEvent(QStringLiteral(", number ") + key + QStringLiteral(", plus"));
}

void ChoosePlantsScreen::minus(const QString &key)
{
    if (!SIZE_KEYS.contains(key))
        return;
    SharedData *journey = services()->journey();
    // The new count is worked out before anything is stored. From 1 it becomes 0: one size fewer,
    // total down by one, button off. From 0 it becomes -1: nothing is stored, but the button still
    // goes off and the event is still sent.
    const double count = journey->plantCount(key) - 1;
    if (count == 0)
        journey->setDiffPlantsCounter(journey->diffPlantsCounter() - 1);
    // A press at zero leaves the journey alone.
    if (count >= 0) {
        journey->setTotalPlantsCount(journey->totalPlantsCount() - 1);
        journey->setPlantCount(key, count);
    }
    m_minusEnabled[key] = count > 0;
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
    sendJourneyEvent(QStringLiteral(", rate my space"));
    raise(ImproveRatingScreen::ID);
}
