#pragma once

#include "data/models/Look.h"
#include "data/models/ModelList.h"

#include <QList>
#include <QQuickItem>
#include <QSharedPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class AppServices;

// The curated looks as full-screen pages the user swipes through, with a page
// indicator. Pages are kept by position, so two looks of one name both show.
// The view reports when a page transition has come to rest; the slider then
// selects that page's look, raises afterChange and reports the swipe.
class LooksSlider : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)
    // One photo per page, brought up to date at the next redraw after looks were added.
    Q_PROPERTY(QList<QUrl> photos READ photos NOTIFY photosChanged)
    Q_PROPERTY(int pageShown READ pageShown NOTIFY pageShownChanged)
    Q_PROPERTY(Look *selectedLook READ selectedLookObject NOTIFY selectedLookChanged)
    // The look shown and where it stands, as a screen reader says it.
    Q_PROPERTY(QString spokenPosition READ spokenPosition NOTIFY spokenPositionChanged)

public:
    static inline const QString EVENT_AFTER_CHANGE = QStringLiteral("event.after.change");
    static inline const QString CATEGORY = QStringLiteral("Style My Space");
    static inline const QString SWIPE_FORWARD = QStringLiteral("Looks, Swipe Left");
    static inline const QString SWIPE_BACK = QStringLiteral("Looks, Swipe Right");

    explicit LooksSlider(QQuickItem *parent = nullptr);

    // Appends a page for the look; the first look added is the selected one.
    void addLook(const QSharedPointer<Look> &look);
    LookList looks() const { return m_looks; }
    int pageCount() const { return m_pageCount; }
    QList<QUrl> photos() const { return m_photos; }
    int pageShown() const { return m_pageShown; }
    // Absent while no look was added.
    QSharedPointer<Look> selectedLook() const { return m_selectedLook; }
    Look *selectedLookObject() const { return m_selectedLook.data(); }
    QString spokenPosition() const;

    // The services of the engine that built it.
    AppServices *services() const;

    // The page indicator asks for a page; the view moves there and then
    // reports it with pageSettled().
    Q_INVOKABLE void showPage(int index);
    // A page transition came to rest on this page. Coming back to the page
    // already shown changes nothing.
    Q_INVOKABLE void pageSettled(int index);
    // The page's photo could not be read: the page keeps the shading alone.
    Q_INVOKABLE void reportMissingPhoto(int index) const;

signals:
    void pageCountChanged();
    void photosChanged();
    void pageShownChanged();
    void selectedLookChanged();
    void spokenPositionChanged();
    void pageRequested(int index);
    void afterChange();

protected:
    void updatePolish() override;

private:
    LookList m_looks;
    int m_pageCount = 0;
    QList<QUrl> m_photos;
    bool m_photosDirty = false;
    int m_pageShown = 0;
    QSharedPointer<Look> m_selectedLook;
};
