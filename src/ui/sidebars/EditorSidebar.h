#pragma once

#include "AbstractSidebar.h"
#include "data/models/ContentListModel.h"

#include <QString>

class SharedData;

// The plants panel of the editor: the selected look's plants, narrowed by a
// light-level filter. The list is loaded once, when the panel is built; each
// filter choice filters the full look again.
class EditorSidebar : public AbstractSidebar
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int PADDING READ padding CONSTANT)
    Q_PROPERTY(double WIDTH READ panelWidth CONSTANT)
    Q_PROPERTY(int GAP_SIZE READ gapSize CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool hasFilter READ hasFilter CONSTANT)
    Q_PROPERTY(ContentListModel *plants READ plants CONSTANT)
    Q_PROPERTY(ContentListModel *filters READ filters CONSTANT)
    Q_PROPERTY(double filterButtonWidth READ filterButtonWidth CONSTANT)
    Q_PROPERTY(QString filterLabel READ filterLabel NOTIFY filterChanged)
    Q_PROPERTY(int chosenFilter READ chosenFilter NOTIFY filterChanged)
    Q_PROPERTY(QString itemAnalyticsLabel READ itemAnalyticsLabel NOTIFY titleChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY plantsLoaded)
    Q_PROPERTY(QString allPlantsLabel READ allPlantsLabel CONSTANT)

public:
    // Design units, scaled where used.
    static constexpr int PADDING = 60;
    static constexpr int GAP_SIZE = 30;
    // The filter button's width in points: the one size that is not scaled.
    static constexpr double FILTER_BUTTON_WIDTH = 448;
    static inline const QString FILTER_PROMPT = QStringLiteral("Light level");
    // The picker's first entry: no filter, the look's whole list.
    static inline const QString ALL_PLANTS = QStringLiteral("All plants");

    explicit EditorSidebar(QQuickItem *parent = nullptr);

    // Points: 0.46 of the stage width, fixed when first asked for.
    static double WIDTH();
    int padding() const { return PADDING; }
    virtual double panelWidth() const { return WIDTH(); }
    int gapSize() const { return GAP_SIZE; }

    virtual QString title() const;
    virtual bool hasFilter() const { return true; }
    ContentListModel *plants() { return &m_plants; }
    ContentListModel *filters();
    QString filterLabel() const;
    // FILTER_BUTTON_WIDTH, narrowed to the panel's inner width on small stages
    // where the fixed width would stick out of the panel.
    static double filterButtonWidth();
    // Row of the chosen filter in `filters`, -1 before the first choice.
    int chosenFilter() const { return m_chosenFilter; }
    virtual QString itemAnalyticsLabel() const;
    bool isLoaded() const { return m_loaded; }
    QString allPlantsLabel() const { return ALL_PLANTS; }

    // Shows the plants of the look that carry every bit of the filter in that
    // row of `filters`, and reports the choice.
    Q_INVOKABLE void chooseFilter(int row);
    // Clears the filter: the look's whole list again, reported like a filter.
    Q_INVOKABLE void showAllPlants();

signals:
    void titleChanged();
    void filterChanged();
    void plantsLoaded();

protected:
    EditorSidebar(const QMetaObject &entryType, QQuickItem *parent);
    void componentComplete() override;
    // Asks the journey state for the panel's entries and fills the list with them.
    virtual void load();
    virtual QString entryWord() const { return QStringLiteral("Plant"); }
    void fill(const QList<QSharedPointer<ContentRecord>> &entries);
    void classBegin() override;
    // The engine's journey state; none off an engine.
    SharedData *journey() const;
    void reportFilter(const QString &name) const;

private:
    ContentListModel m_plants;
    int m_chosenFilter = -1;
    bool m_loaded = false;
};
