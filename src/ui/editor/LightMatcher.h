#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QUrl>

class PlantDropItem;

// Matches a newly dropped item's brightness to the photo around its base,
// off the GUI thread: the photo (decoded once per source) and the item's
// picture are measured by LightMatch, and matched() hands back the
// brightness, within the slider's range, that the item should show.
class LightMatcher : public QObject
{
    Q_OBJECT
public:
    explicit LightMatcher(QObject *parent = nullptr);
    ~LightMatcher() override;

    // photo is the user's own photo when there is one; otherwise the photo
    // is read from photoSource. frame is the item's frame in the area.
    void match(PlantDropItem *item, const QUrl &photoSource, const QImage &photo, const QSizeF &area,
               const QRectF &frame);
    // The match under way, if any, is no longer wanted (the user set the brightness).
    void forget() { m_item = nullptr; }
    // Waits for the match under way, if any (for tests and tear-down).
    void waitForFinished();

signals:
    void matched(PlantDropItem *item, double brightness);

private:
    struct Outcome
    {
        QUrl source;
        QImage photo;
        double brightness = 0;
        bool ok = false;
    };
    static Outcome run(const QUrl &source, QImage photo, const QString &picture, const QSizeF &area,
                       const QRectF &frame);
    void finished();

    QFutureWatcher<Outcome> m_watcher;
    QPointer<PlantDropItem> m_item;
    QUrl m_photoSource;
    QImage m_photo;
};
