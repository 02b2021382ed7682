/*
 * Stores the box's text and signals only when it really changes.
 */
#include "InfoBox.h"

void InfoBox::setDescription(const QString &description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged();
}
