/*
 * Both setters ignore an equal value and share one signal, so QML bindings run again only after a
 * real change.
 */
#include "StrippedItemRenderer.h"

void StrippedItemRenderer::setHasDelimiter(bool on)
{
    if (m_hasDelimiter == on)
        return;
    m_hasDelimiter = on;
    emit delimiterChanged();
}

void StrippedItemRenderer::setDelimiterColor(const QColor &color)
{
    if (m_delimiterColor == color)
        return;
    m_delimiterColor = color;
    emit delimiterChanged();
}
