#include "EditorSidebar.h"

#include "Theme.h"
#include "controllers/Analytics.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "data/models/Filter.h"
#include "data/models/Plant.h"

#include <QPointer>

#include <algorithm>

EditorSidebar::EditorSidebar(QQuickItem *parent) : EditorSidebar(Plant::staticMetaObject, parent) {}

EditorSidebar::EditorSidebar(const QMetaObject &entryType, QQuickItem *parent)
    : AbstractSidebar(parent), m_plants(entryType)
{
    connect(journey(), &SharedData::selectedLookChanged, this, &EditorSidebar::titleChanged);
    connect(journey(), &SharedData::selectedJourneyChanged, this, &EditorSidebar::titleChanged);
}

SharedData *EditorSidebar::journey()
{
    return SharedData::instance();
}

double EditorSidebar::WIDTH()
{
    static const double width = 0.46 * Theme::instance()->width();
    return width;
}

QString EditorSidebar::title() const
{
    const Look *look = journey()->selectedLookObject();
    const QString name = look ? look->name() : QString();
    // The default look stands for every plant and has no name.
    if (name.isEmpty())
        return QStringLiteral("ALL PLANTS");
    return QStringLiteral("Look: %1").arg(name).toUpper();
}

ContentListModel *EditorSidebar::filters()
{
    return journey()->filtersModel();
}

QString EditorSidebar::filterLabel() const
{
    const QObject *filter = journey()->filtersModel()->get(m_chosenFilter);
    return (filter ? filter->property("name").toString() : FILTER_PROMPT).toUpper();
}

double EditorSidebar::filterButtonWidth()
{
    return std::min(FILTER_BUTTON_WIDTH, WIDTH() - 2 * Theme::scale(PADDING));
}

QString EditorSidebar::itemAnalyticsLabel() const
{
    return journey()->selectedJourney() + QStringLiteral(", Add ") + entryWord() + QStringLiteral(" {0}, click info");
}

void EditorSidebar::componentComplete()
{
    AbstractSidebar::componentComplete();
    load();
}

void EditorSidebar::load()
{
    QPointer<EditorSidebar> self(this);
    journey()->loadPlants([self] {
        if (self)
            self->fill(journey()->selectedPlants().records());
    });
}

void EditorSidebar::fill(const QList<QSharedPointer<ContentRecord>> &entries)
{
    m_plants.setRecords(entries);
    m_loaded = true;
    emit plantsLoaded();
}

void EditorSidebar::chooseFilter(int row)
{
    const FilterList filters = journey()->filters();
    if (!hasFilter() || row < 0 || row >= filters.length())
        return;
    const Filter &filter = *filters.at(row);
    m_plants.setRecords(DB::filterPlants(journey()->selectedPlants(), filter).records());
    m_chosenFilter = row;
    emit filterChanged();
    const QString word = journey()->selectedJourney();
    Analytics::event(word + QStringLiteral(" My Space"), QStringLiteral("Click"),
                     word + QStringLiteral(", Add Plant, Filter by ") + filter.name());
}
