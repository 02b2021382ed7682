/*
 * Builds an upper-case label from the filter's "name" property, looked up by name at run time, or
 * from the caption once no filter is set or left alive.
 */
#include "FilterItemRenderer.h"

#include <QVariant>

void FilterItemRenderer::setFilter(QObject *filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    emit filterChanged();
}

void FilterItemRenderer::setCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    emit filterChanged();
}

QString FilterItemRenderer::label() const
{
    return (m_filter ? m_filter->property("name").toString() : m_caption).toUpper();
}
