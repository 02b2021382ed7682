#pragma once

#include "NavigatorEntry.h"

#include <QObject>
#include <QStringList>

// The stack of screen ids and the registry of entries. The active screen's
// events are fed in through handleEvent; only what its entry lists acts.
class ScreenNavigator : public QObject
{
    Q_OBJECT
public:
    static constexpr int SLIDE_MS = 400;
    static constexpr int CROSSFADE_MS = 2000;

    explicit ScreenNavigator(QObject *parent = nullptr);

    void registerEntry(const NavigatorEntry &entry);
    bool hasEntry(const QString &id) const { return m_entries.contains(id); }
    const NavigatorEntry *entry(const QString &id) const;

    void setRootScreen(const QString &id);
    QStringList stack() const { return m_stack; }
    QString activeScreenId() const { return m_stack.isEmpty() ? QString() : m_stack.last(); }

    // An event raised by the active screen. Returns whether it navigated.
    bool handleEvent(const QString &eventType);
    // Pops to the root and puts another screen in its place.
    void replaceRoot(const QString &id, ScreenTransition transition, int durationMs);

    void setSwipeToPopEnabled(bool on) { m_swipeEnabled = on; }
    bool isSwipeToPopEnabled() const { return m_swipeEnabled; }

signals:
    // The screen now on top, how it arrives and how long that takes.
    void activeScreenChanged(const QString &id, ScreenTransition transition, int durationMs);

private:
    void push(const QString &id);
    bool pop();
    bool popToRoot();

    QHash<QString, NavigatorEntry> m_entries;
    QStringList m_stack;
    bool m_swipeEnabled = true;
};
