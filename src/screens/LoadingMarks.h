#pragma once

#include <QObject>

// The three things the loading screen waits for before it hands over: the
// interface pictures, the content synchronisation and the catalogue. They may
// arrive in any order; complete() comes once, after the last.
class LoadingMarks : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void markPicturesLoaded()
    {
        m_pictures = true;
        check();
    }
    void markSyncDone()
    {
        m_sync = true;
        check();
    }
    void markDatabaseLoaded()
    {
        m_database = true;
        check();
    }
    bool isComplete() const { return m_done; }

signals:
    void complete();

private:
    void check()
    {
        if (m_done || !m_pictures || !m_sync || !m_database)
            return;
        m_done = true;
        emit complete();
    }

    bool m_pictures = false;
    bool m_sync = false;
    bool m_database = false;
    bool m_done = false;
};
