#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ContentListModel;

// A scrolling list of plants or objects, one PlantItemRenderer a row. In the
// editor its rows start drags; on the result screen they show counts instead.
class PlantsList : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContentListModel *plants READ plants WRITE setPlants NOTIFY plantsChanged)
    // "{0}" stands for the plant's name in the information button's analytics label.
    Q_PROPERTY(QString itemAnalyticsLabel READ itemAnalyticsLabel WRITE setItemAnalyticsLabel NOTIFY
                       itemAnalyticsLabelChanged)
    Q_PROPERTY(bool draggable READ draggable WRITE setDraggable NOTIFY rowsRemade)
    Q_PROPERTY(bool stripped READ stripped WRITE setStripped NOTIFY rowsRemade)
    Q_PROPERTY(bool hasCounter READ hasCounter WRITE setHasCounter NOTIFY hasCounterChanged)
    Q_PROPERTY(int PADDING READ padding CONSTANT)

public:
    explicit PlantsList(QQuickItem *parent = nullptr) : QQuickItem(parent) { }
    // Every list that goes empties the rows' accessory cache.
    ~PlantsList() override;

    ContentListModel *plants() const { return m_plants; }
    void setPlants(ContentListModel *plants);
    QString itemAnalyticsLabel() const { return m_itemAnalyticsLabel; }
    void setItemAnalyticsLabel(const QString &label);
    bool draggable() const { return m_draggable; }
    void setDraggable(bool draggable);
    bool stripped() const { return m_stripped; }
    void setStripped(bool stripped);
    bool hasCounter() const { return m_hasCounter; }
    void setHasCounter(bool hasCounter);
    int padding() const;

signals:
    void plantsChanged();
    void itemAnalyticsLabelChanged();
    // draggable or stripped changed: the view makes its rows again.
    void rowsRemade();
    void hasCounterChanged();

private:
    QPointer<ContentListModel> m_plants;
    QString m_itemAnalyticsLabel;
    bool m_draggable = true;
    bool m_stripped = true;
    bool m_hasCounter = false;
};
