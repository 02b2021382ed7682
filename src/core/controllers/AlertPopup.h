#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>

// The small alert with a title, a text and OK. Anyone given it may raise one;
// the app shell shows it over everything and reports the OK back here.
class AlertPopup : public QObject
{
    Q_OBJECT
public:
    explicit AlertPopup(QObject *parent = nullptr) : QObject(parent) { }

    // Shows the alert at once; callers keep no reference.
    void show(const QString &title, const QString &text, std::function<void()> onOk = {});

    // Called by the view when OK was pressed: runs the callback once.
    Q_INVOKABLE void acknowledge(int id);
    int pendingCount() const { return static_cast<int>(m_callbacks.size()); }

signals:
    void requested(int id, const QString &title, const QString &text);

private:
    int m_nextId = 1;
    std::map<int, std::function<void()>> m_callbacks;
};
