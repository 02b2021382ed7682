#pragma once

#include "data/models/ContentListModel.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QSharedPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class AppServices;

// The plants of a look four to a page, swiped or stepped with the two arrows.
// An arrow is see-through where it cannot go further, yet still takes taps
// (which stay on the page) and still reports them.
class PlantsSlider : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The list is taken as it is when set; later changes to the model are not followed.
    Q_PROPERTY(ContentListModel *plants READ plants WRITE setPlants NOTIFY plantsChanged)
    // One list of plants per page, named "screen_" and the page number.
    Q_PROPERTY(QVariantList pages READ pages NOTIFY pagesChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pagesChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(qreal previousOpacity READ previousOpacity NOTIFY currentPageChanged)
    Q_PROPERTY(qreal nextOpacity READ nextOpacity NOTIFY currentPageChanged)
    Q_PROPERTY(int PLANTS_PER_PAGE READ plantsPerPage CONSTANT)

public:
    static constexpr int PLANTS_PER_PAGE = 4;
    static inline const QString CATEGORY = QStringLiteral("Style My Space");

    explicit PlantsSlider(QQuickItem *parent = nullptr);
    ~PlantsSlider() override;

    ContentListModel *plants() const { return m_plants; }
    // A list with the same plants as the one shown builds nothing again.
    void setPlants(ContentListModel *plants);
    QVariantList pages() const;
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    int currentPage() const { return m_currentPage; }
    qreal previousOpacity() const;
    qreal nextOpacity() const;
    int plantsPerPage() const { return PLANTS_PER_PAGE; }
    // How often the pages were built, for the rule that the same list builds nothing.
    int buildCount() const { return m_builds; }

    AppServices *services() const;

    // The arrows: one page back or on, within the pages, reported either way.
    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    // A swipe came to rest on this page.
    Q_INVOKABLE void pageSettled(int index);

signals:
    void plantsChanged();
    void pagesChanged();
    void currentPageChanged();

private:
    void rebuild();
    void setCurrentPage(int page);
    void track(const QString &suffix) const;

    QPointer<ContentListModel> m_plants;
    QList<QSharedPointer<ContentRecord>> m_records;
    std::vector<std::unique_ptr<ContentListModel>> m_pages;
    int m_currentPage = 0;
    int m_builds = 0;
};
