#include "Toolbar.h"

#include "AppServices.h"
#include "Theme.h"
#include "data/SharedData.h"

Toolbar::Toolbar(QQuickItem *parent) : QQuickItem(parent) { }

void Toolbar::setHasDescription(bool on)
{
    if (m_hasDescription == on)
        return;
    m_hasDescription = on;
    emit hasDescriptionChanged();
}

int Toolbar::sideOffset() const
{
    return m_hasDescription ? 0 : Theme::sideOffset();
}

AppServices *Toolbar::services() const
{
    return AppServices::of(this);
}

void Toolbar::componentComplete()
{
    QQuickItem::componentComplete();
    // The look of the moment the bar is built; a later page change does not
    // rewrite the description under the plants it belongs to.
    const AppServices *app = services();
    const Look *look = app && app->journey() ? app->journey()->selectedLookObject() : nullptr;
    const QString description = look ? look->description() : QString();
    if (description != m_description) {
        m_description = description;
        emit descriptionChanged();
    }
}
