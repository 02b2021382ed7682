/*
 * Cuts a list of plant records into pages of four and keeps one page current. Setting a list takes
 * a snapshot of its records, and a snapshot that differs from the one held makes new page models
 * and goes back to the first page. Arrow taps and settled swipes meet in one setter that bounds
 * the index and signals only a real change; the arrows also report a click.
 */
#include "PlantsSlider.h"

#include "AppServices.h"
#include "controllers/Analytics.h"
#include "data/SharedData.h"
#include "data/models/Plant.h"

#include <QQmlEngine>

#include <algorithm>

PlantsSlider::PlantsSlider(QQuickItem *parent) : QQuickItem(parent) { }

PlantsSlider::~PlantsSlider() = default;

AppServices *PlantsSlider::services() const
{
    return AppServices::of(this);
}

void PlantsSlider::setPlants(ContentListModel *plants)
{
    const QList<QSharedPointer<ContentRecord>> records =
            plants ? plants->records() : QList<QSharedPointer<ContentRecord>>();
    // Shared pointers compare by address, so the same plants means the same record objects in the
    // same order; equal copies count as a new list.
    const bool samePlants = records == m_records;
    if (m_plants == plants && samePlants)
        return;
    m_plants = plants;
    emit plantsChanged();
    // The build count lets a first list through even when it is empty, since its records then
    // equal the initial empty ones.
    if (samePlants && m_builds > 0)
        return;
    m_records = records;
    rebuild();
}

void PlantsSlider::rebuild()
{
    ++m_builds;
    // The old pages go only after the view has let go of them.
    std::vector<std::unique_ptr<ContentListModel>> old;
    old.swap(m_pages);
    // Nine plants give pages starting at 0, 4 and 8, the last holding one; mid() stops at the end
    // of the list.
    for (qsizetype first = 0; first < m_records.size(); first += PLANTS_PER_PAGE) {
        auto page = std::make_unique<ContentListModel>(Plant::staticMetaObject);
        page->setObjectName(QStringLiteral("screen_") + QString::number(m_pages.size()));
        page->setRecords(m_records.mid(first, PLANTS_PER_PAGE));
        QQmlEngine::setObjectOwnership(page.get(), QQmlEngine::CppOwnership);
        m_pages.push_back(std::move(page));
    }
    m_currentPage = 0;
    emit pagesChanged();
    emit currentPageChanged();
    for (auto &page : old)
        page.release()->deleteLater();
}

QVariantList PlantsSlider::pages() const
{
    QVariantList out;
    out.reserve(static_cast<qsizetype>(m_pages.size()));
    for (const auto &page : m_pages)
        out.append(QVariant::fromValue<QObject *>(page.get()));
    return out;
}

qreal PlantsSlider::previousOpacity() const
{
    return m_currentPage == 0 ? 0 : 1;
}

qreal PlantsSlider::nextOpacity() const
{
    // With no page at all there is nowhere to go either.
    return m_currentPage + 1 >= pageCount() ? 0 : 1;
}

void PlantsSlider::setCurrentPage(int page)
{
    // With no pages the upper bound is max(0, -1) = 0, so clamp() never gets a range that ends
    // below its start.
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (m_currentPage == page)
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

void PlantsSlider::previous()
{
    setCurrentPage(m_currentPage - 1);
    track(QStringLiteral(", Left Arrow"));
}

void PlantsSlider::next()
{
    setCurrentPage(m_currentPage + 1);
    track(QStringLiteral(", Right Arrow"));
}

void PlantsSlider::pageSettled(int index)
{
    if (index >= 0 && index < pageCount())
        setCurrentPage(index);
}

void PlantsSlider::track(const QString &suffix) const
{
    const AppServices *app = services();
    if (!app)
        return;
    const Look *look = app->journey()->selectedLookObject();
    app->analytics()->event(CATEGORY, QStringLiteral("Click"),
                            QStringLiteral("Looks, ") + (look ? look->name() : QString()) + suffix);
}
