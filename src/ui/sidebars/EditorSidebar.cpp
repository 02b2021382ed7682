/*
 * Fetches the selected look's plants from the journey state, shows them through one list model and
 * narrows them by filter. Once QML completes the item, load() runs and its callback passes the
 * records to fill(). After that, chooseFilter() and showAllPlants() replace the model's records
 * from the journey state and report the choice to analytics. Subclasses with another source
 * override load() and still end in fill().
 */
#include "EditorSidebar.h"

#include "AppServices.h"
#include "Theme.h"
#include "controllers/Analytics.h"
#include "data/DB.h"
#include "data/SharedData.h"
#include "data/models/Filter.h"
#include "data/models/Plant.h"

#include <QPointer>

#include <algorithm>

EditorSidebar::EditorSidebar(QQuickItem *parent) : EditorSidebar(Plant::staticMetaObject, parent) { }

EditorSidebar::EditorSidebar(const QMetaObject &entryType, QQuickItem *parent)
    : AbstractSidebar(parent), m_plants(entryType)
{ }

void EditorSidebar::classBegin()
{
    AbstractSidebar::classBegin();
    if (SharedData *state = journey()) {
        // The title reads the look and the analytics label reads the journey word; both notify
        // through titleChanged, so both sources are connected to it.
        connect(state, &SharedData::selectedLookChanged, this, &EditorSidebar::titleChanged);
        connect(state, &SharedData::selectedJourneyChanged, this, &EditorSidebar::titleChanged);
    }
}

SharedData *EditorSidebar::journey() const
{
    const AppServices *services = AppServices::of(this);
    return services ? services->journey() : nullptr;
}

double EditorSidebar::WIDTH()
{
    static const double width = 0.46 * Theme::instance()->width();
    return width;
}

QString EditorSidebar::title() const
{
    const SharedData *state = journey();
    const Look *look = state ? state->selectedLookObject() : nullptr;
    const QString name = look ? look->name() : QString();
    // The default look stands for every plant and has no name.
    if (name.isEmpty())
        return QStringLiteral("ALL PLANTS");
    return QStringLiteral("Look: %1").arg(name).toUpper();
}

ContentListModel *EditorSidebar::filters()
{
    SharedData *state = journey();
    return state ? state->filtersModel() : nullptr;
}

QString EditorSidebar::filterLabel() const
{
    SharedData *state = journey();
    const QObject *filter = state ? state->filtersModel()->get(m_chosenFilter) : nullptr;
    return (filter ? filter->property("name").toString() : FILTER_PROMPT).toUpper();
}

double EditorSidebar::filterButtonWidth()
{
    // On a stage 1000 points wide the panel is 460; if the padding scales to 30, the inner width
    // is 400 and wins over 448.
    return std::min(FILTER_BUTTON_WIDTH, WIDTH() - 2 * Theme::scale(PADDING));
}

QString EditorSidebar::itemAnalyticsLabel() const
{
    const SharedData *state = journey();
    return (state ? state->selectedJourney() : QString()) + QStringLiteral(", Add ") + entryWord() +
           QStringLiteral(" {0}, click info");
}

void EditorSidebar::componentComplete()
{
    AbstractSidebar::componentComplete();
    // load() is virtual, so it is called here and not in the constructor, where a subclass's
    // override would not be reached yet.
    load();
}

void EditorSidebar::load()
{
    SharedData *state = journey();
    if (!state)
        return;
    // The callback may run after the panel is destroyed; the QPointer is then null and the fill is
    // skipped.
    QPointer<EditorSidebar> self(this);
    state->loadPlants([self, state] {
        if (self)
            self->fill(state->selectedPlants().records());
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
    SharedData *state = journey();
    // With three filters, rows 0 to 2 pass, while -1 and 3 leave the list and the choice as they
    // were.
    if (!state || !hasFilter() || row < 0 || row >= state->filters().length())
        return;
    const Filter &filter = *state->filters().at(row);
    // Filters the journey's full list, not m_plants, so a second choice does not narrow the result
    // of the first.
    m_plants.setRecords(DB::filterPlants(state->selectedPlants(), filter).records());
    m_chosenFilter = row;
    emit filterChanged();
    reportFilter(filter.name());
}

void EditorSidebar::showAllPlants()
{
    SharedData *state = journey();
    if (!state || !hasFilter())
        return;
    m_plants.setRecords(state->selectedPlants().records());
    // Back to the prompt: no filter is chosen.
    m_chosenFilter = -1;
    emit filterChanged();
    reportFilter(ALL_PLANTS);
}

void EditorSidebar::reportFilter(const QString &name) const
{
    const AppServices *services = AppServices::of(this);
    const SharedData *state = journey();
    if (!services || !state || !services->analytics())
        return;
    const QString word = state->selectedJourney();
    services->analytics()->event(word + QStringLiteral(" My Space"), QStringLiteral("Click"),
                                 word + QStringLiteral(", Add Plant, Filter by ") + name);
}
