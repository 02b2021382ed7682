#pragma once

#include "StrippedItemRenderer.h"

#include <QPointer>

// One light-level filter in the picker's callout: its name in capitals. An
// entry without a filter ("All plants") shows its caption instead.
class FilterItemRenderer : public StrippedItemRenderer
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY filterChanged)
    Q_PROPERTY(QString label READ label NOTIFY filterChanged)
public:
    explicit FilterItemRenderer(QQuickItem *parent = nullptr) : StrippedItemRenderer(parent) { }

    QObject *filter() const { return m_filter; }
    void setFilter(QObject *filter);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString label() const;

signals:
    void filterChanged();

private:
    QPointer<QObject> m_filter;
    QString m_caption;
};
