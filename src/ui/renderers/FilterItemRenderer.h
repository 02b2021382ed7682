/*
 * Holds a filter it does not own and derives the label from it on each read, with one signal
 * announcing both.
 */
#pragma once

#include "StrippedItemRenderer.h"

#include <QPointer>

// One light-level filter in the picker's callout: its name in capitals.
class FilterItemRenderer : public StrippedItemRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString label READ label NOTIFY filterChanged)
public:
    explicit FilterItemRenderer(QQuickItem *parent = nullptr) : StrippedItemRenderer(parent) {}

    QObject *filter() const { return m_filter; }
    void setFilter(QObject *filter);
    QString label() const;

signals:
    void filterChanged();

private:
    // Turns null when the filter is destroyed; label() is then empty.
    QPointer<QObject> m_filter;
};
