#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A side panel that is either shown or put away; its view slides it.
class AbstractSidebar : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool toggle READ toggle WRITE setToggle NOTIFY toggleChanged)
public:
    explicit AbstractSidebar(QQuickItem *parent = nullptr) : QQuickItem(parent) { }

    bool toggle() const { return m_toggle; }
    // Setting the value it already has does nothing.
    void setToggle(bool shown);

signals:
    void toggleChanged();

private:
    bool m_toggle = true;
};
