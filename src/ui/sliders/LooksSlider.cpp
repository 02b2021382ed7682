/*
 * Keeps one page per look and follows the view's position. A page request only emits
 * pageRequested; the state changes when the view answers with pageSettled().
 */
#include "LooksSlider.h"

#include "AppServices.h"
#include "Theme.h"
#include "controllers/Analytics.h"
#include "debug/Debugger.h"

LooksSlider::LooksSlider(QQuickItem *parent) : QQuickItem(parent)
{
    // The spoken text combines the page count with the selected look, so a change of either renews
    // it.
    connect(this, &LooksSlider::pageCountChanged, this, &LooksSlider::spokenPositionChanged);
    connect(this, &LooksSlider::selectedLookChanged, this, &LooksSlider::spokenPositionChanged);
}

AppServices *LooksSlider::services() const
{
    return AppServices::of(this);
}

void LooksSlider::addLook(const QSharedPointer<Look> &look)
{
    if (!look)
        return;
    m_looks.append(look);
    ++m_pageCount;
    emit pageCountChanged();
    if (!m_selectedLook) {
        m_selectedLook = look;
        emit selectedLookChanged();
    }
    // The pages are built once for all the looks that arrive together.
    m_photosDirty = true;
    // Several calls before the next polish lead to a single updatePolish(), and so to one
    // photosChanged.
    polish();
}

void LooksSlider::updatePolish()
{
    if (!m_photosDirty)
        return;
    m_photosDirty = false;
    const int scale = static_cast<int>(Theme::instance()->assetScale());
    // Starts after the photos already there: with two photos and five looks, only indexes 2 to 4
    // are added.
    for (qsizetype i = m_photos.size(); i < m_looks.length(); ++i)
        m_photos.append(m_looks.at(i)->fileUrl(scale));
    emit photosChanged();
}

QString LooksSlider::spokenPosition() const
{
    if (!m_selectedLook)
        return QString();
    return QStringLiteral("%1, look %2 of %3").arg(m_selectedLook->name()).arg(m_pageShown + 1).arg(m_pageCount);
}

void LooksSlider::showPage(int index)
{
    if (index < 0 || index >= m_pageCount)
        return;
    emit pageRequested(index);
}

void LooksSlider::pageSettled(int index)
{
    if (index < 0 || index >= m_pageCount || index == m_pageShown)
        return;
    const int before = m_pageShown;
    m_pageShown = index;
    emit pageShownChanged();
    // m_pageShown is set before selectedLookChanged, because that signal renews spokenPosition,
    // which reads both. Handlers of pageShownChanged still see the previous look.
    m_selectedLook = m_looks.at(index);
    emit selectedLookChanged();
    emit afterChange();
    // Going from page 1 to 2 counts as forward and reports "Looks, Swipe Left".
    if (AppServices *app = services())
        app->analytics()->event(CATEGORY, QStringLiteral("Swipe"), before <= index ? SWIPE_FORWARD : SWIPE_BACK);
    else
        Debugger::warn(lcAnalytics(), "[Analytics] The looks slider has no services; the swipe is not reported.");
}

void LooksSlider::reportMissingPhoto(int index) const
{
    Debugger::warn(lcLookFile(), "[Look file] The photo cannot be read:", m_photos.value(index).toString());
}
