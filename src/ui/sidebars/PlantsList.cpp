/*
 * Keeps the settings that the list's view binds to. Each setter returns early on an equal value,
 * so a signal goes out only for a real change and bindings are not evaluated for nothing.
 */
#include "PlantsList.h"

#include "EditorSidebar.h"
#include "data/models/ContentListModel.h"
#include "renderers/PlantItemRenderer.h"

PlantsList::~PlantsList()
{
    PlantItemRenderer::clearAccessoryCache();
}

void PlantsList::setPlants(ContentListModel *plants)
{
    if (m_plants == plants)
        return;
    // The list does not own the model: the QPointer turns null by itself if the model is
    // destroyed.
    m_plants = plants;
    emit plantsChanged();
}

void PlantsList::setItemAnalyticsLabel(const QString &label)
{
    if (m_itemAnalyticsLabel == label)
        return;
    m_itemAnalyticsLabel = label;
    emit itemAnalyticsLabelChanged();
}

void PlantsList::setDraggable(bool draggable)
{
    if (m_draggable == draggable)
        return;
    m_draggable = draggable;
    emit rowsRemade();
}

void PlantsList::setStripped(bool stripped)
{
    if (m_stripped == stripped)
        return;
    m_stripped = stripped;
    emit rowsRemade();
}

void PlantsList::setHasCounter(bool hasCounter)
{
    if (m_hasCounter == hasCounter)
        return;
    m_hasCounter = hasCounter;
    emit hasCounterChanged();
}

int PlantsList::padding() const
{
    return EditorSidebar::PADDING;
}
