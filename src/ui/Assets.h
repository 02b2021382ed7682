#pragma once

#include <QFont>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
class TextureStore;

// Every picture of the interface, by name: loads the folder of the device's
// asset scale into the texture store, measures pictures in design units and
// points, and renders items into bitmaps. QML shows the pictures through the
// "image://assets/<name>" provider. Each engine's singleton is the one of its
// AppServices.
class Assets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString FONT_GOTHAM READ fontGotham CONSTANT)
    Q_PROPERTY(QString FONT_GOTHAM_BOOK READ fontGothamBook CONSTANT)
    Q_PROPERTY(QString FONT_GOTHAM_MEDIUM READ fontGothamMedium CONSTANT)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY loaded)

public:
    static inline const QString FONT_GOTHAM = QStringLiteral("Gotham");
    static inline const QString FONT_GOTHAM_BOOK = QStringLiteral("Gotham Book");
    static inline const QString FONT_GOTHAM_MEDIUM = QStringLiteral("Gotham Medium");
    static inline const QString EVENT_ASSETS_LOADING = QStringLiteral("event_loading");
    static inline const QString EVENT_ASSETS_LOADED = QStringLiteral("event_loaded");
    static inline const QString PROVIDER_ID = QStringLiteral("assets");

    explicit Assets(TextureStore *store, QObject *parent = nullptr);
    static Assets *create(QQmlEngine *engine, QJSEngine *);

    TextureStore *store() const { return m_store; }

    // Installs the embedded fonts from the install directory's "assets/fonts".
    static bool loadFonts();
    // The embedded font behind one of the FONT_ names (the family and its weight).
    static QFont fontFor(const QString &fontName);

    // Starts loading "assets/images/<scale>x" of the install directory.
    Q_INVOKABLE void load();
    bool isLoaded() const { return m_loaded; }
    int revision() const { return m_revision; }
    // Turns a store progress report (0..1) into the loading and loaded signals.
    void reportProgress(double ratio);

    Q_INVOKABLE bool has(const QString &name) const;
    Q_INVOKABLE QString source(const QString &name) const;
    // A picture name of the store, or a content path ("app:/", "app-storage:/", relative).
    Q_INVOKABLE QString imageSource(const QString &nameOrPath) const;
    Q_INVOKABLE double textureWidth(const QString &name, double height = 0, bool scaled = true) const;
    Q_INVOKABLE double textureHeight(const QString &name, double width = 0, bool scaled = true) const;
    // Size in points of `image` with an optional width and height in design units.
    Q_INVOKABLE QSizeF imageSize(const QString &name, double width = 0, double height = 0) const;
    // The nine-slice borders (left, top, right, bottom) in the picture's own
    // pixels for a grid (x, y, width, height) in points at natural size; thirds
    // of the width unless all four are given.
    Q_INVOKABLE QRectF scale9Borders(const QString &name, double x = 0, double y = 0, double width = 0,
                                     double height = 0) const;
    // Points per pixel of a picture drawn at its natural size.
    Q_INVOKABLE double pointsPerPixel(const QString &name) const;
    // The centre of what the picture draws, off its own centre, as fractions
    // of its size (see VisibleCentre).
    Q_INVOKABLE QPointF drawnOffset(const QString &name) const;
    Q_INVOKABLE QStringList getTextures(const QString &prefix) const;
    Q_INVOKABLE void removeAtlas(const QString &prefix = QString());

    // A bitmap of the item at the device's pixel density over opaque white.
    static void saveDisplayObject(QQuickItem *item, std::function<void(const QImage &)> done);
    static QSize displayObjectPixelSize(const QSizeF &itemSize);

    QString fontGotham() const { return FONT_GOTHAM; }
    QString fontGothamBook() const { return FONT_GOTHAM_BOOK; }
    QString fontGothamMedium() const { return FONT_GOTHAM_MEDIUM; }

signals:
    void loading(double ratio);
    void loaded();
    void revisionChanged();

private:
    static bool given(double value);

    TextureStore *m_store;
    bool m_loaded = false;
    bool m_loadStarted = false;
    int m_revision = 0;
};
