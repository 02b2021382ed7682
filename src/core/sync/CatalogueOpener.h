#pragma once

#include <QObject>
#include <QString>

class DB;

// Opens the catalogue a synchronisation run chose. A stored download that
// does not open as a catalogue is dropped, file and flag, and the shipped
// catalogue is opened instead in the same launch, so a bad download never
// stops the app at an alert.
class CatalogueOpener : public QObject
{
    Q_OBJECT
public:
    explicit CatalogueOpener(DB *db, QObject *parent = nullptr);

    // Once per opener; later calls are ignored.
    void open(const QString &file);
    // The file that opened, once `opened` has come.
    QString openedFile() const { return m_file; }

signals:
    void opened();
    // Not even the shipped catalogue opened.
    void failed();

private:
    void tryOpen(const QString &file);
    void onSetupError();

    DB *m_db;
    QString m_file;
    bool m_started = false;
};
