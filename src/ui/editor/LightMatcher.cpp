/*
 * Measures on a worker thread and hands the result back through m_watcher. match() passes run()
 * plain values, so the worker touches neither the item nor the members; finished() then keeps the
 * decoded photo for the next match and emits matched(). Clearing m_item is enough to drop a
 * result.
 */
#include "LightMatcher.h"

#include "LightMatch.h"
#include "PlantDropItem.h"
#include "sliders/BrightnessRule.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

LightMatcher::LightMatcher(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, &LightMatcher::finished);
}

LightMatcher::~LightMatcher()
{
    m_watcher.waitForFinished();
}

void LightMatcher::match(PlantDropItem *item, const QUrl &photoSource, const QImage &photo, const QSizeF &area,
                         const QRectF &frame)
{
    if (!item || item->isPictureMissing())
        return;
    // Only the last drop is matched; an earlier one still running is left to finish unheard.
    m_item = item;
    // A null image tells run() to decode the source itself; the kept photo serves only while the
    // source is the same.
    const QImage known = !photo.isNull() ? photo : (photoSource == m_photoSource ? m_photo : QImage());
    const QString picture = item->pictureUrl().toLocalFile();
    // Replacing the watched future is what silences the earlier run: its end no longer reaches
    // finished().
    m_watcher.setFuture(QtConcurrent::run(&LightMatcher::run, photoSource, known, picture, area, frame));
}

void LightMatcher::waitForFinished()
{
    m_watcher.waitForFinished();
    // The watcher reports through posted events, so they are delivered here for finished() to have
    // run on return.
    QCoreApplication::sendPostedEvents(&m_watcher);
}

LightMatcher::Outcome LightMatcher::run(const QUrl &source, QImage photo, const QString &picture, const QSizeF &area,
                                        const QRectF &frame)
{
    // ok stays false on each early return, yet the photo travels back and can still be kept.
    Outcome outcome {source, photo, 0, false};
    if (outcome.photo.isNull() && source.isLocalFile())
        outcome.photo = QImage(source.toLocalFile());
    const QImage art(picture);
    if (outcome.photo.isNull() || art.isNull())
        return outcome;
    const QRect band = LightMatch::baseBand(outcome.photo.size(), area, frame);
    if (band.isEmpty())
        return outcome;
    const double target = LightMatch::photoLuminance(outcome.photo, band);
    outcome.brightness = LightMatch::offsetFor(art, target, BrightnessRule::MINIMUM, BrightnessRule::MAXIMUM);
    outcome.ok = true;
    return outcome;
}

void LightMatcher::finished()
{
    // Without a result, result() must not be called.
    if (m_watcher.isCanceled() || m_watcher.future().resultCount() == 0)
        return;
    const Outcome outcome = m_watcher.result();
    // Done before looking at m_item, so even a forgotten match spares the next one the decoding.
    if (!outcome.photo.isNull() && outcome.source.isLocalFile()) {
        m_photoSource = outcome.source;
        m_photo = outcome.photo;
    }
    if (outcome.ok && m_item)
        emit matched(m_item, outcome.brightness);
}
