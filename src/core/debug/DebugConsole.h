#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QTimer>

// The on-screen console's state: open or closed, its geometry (kept while it
// is closed) and the frame-rate figures. The window itself is a view that
// binds to this object.
class DebugConsole : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QPointF position READ position WRITE setPosition NOTIFY geometryChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY geometryChanged)
    Q_PROPERTY(QString logHtml READ logHtml NOTIFY logChanged)
    Q_PROPERTY(QString styledHtml READ styledHtml NOTIFY styledHtmlChanged)
    // The link under the pointer, drawn in the hover colour.
    Q_PROPERTY(QString hoveredLink READ hoveredLink WRITE setHoveredLink NOTIFY styledHtmlChanged)
    // The window is drawn at this scale; its size is in its own, unscaled units.
    Q_PROPERTY(qreal scale READ scale WRITE setScale NOTIFY geometryChanged)
    // The window as large as the stage, its size the stage divided by the scale.
    Q_PROPERTY(bool fitStage READ fitStage WRITE setFitStage NOTIFY geometryChanged)
    Q_PROPERTY(int fps READ fps NOTIFY fpsChanged)
    Q_PROPERTY(int instantFps READ instantFps NOTIFY fpsChanged)

public:
    static DebugConsole *instance();

    // The stage the window lives on, in points; sets the default and minimum sizes.
    Q_INVOKABLE void setStageSize(const QSizeF &stage);
    // Both in the window's units: bounded by the stage divided by the scale.
    QSizeF defaultSize() const;
    QSizeF minimumSize() const;

    qreal scale() const { return m_scale; }
    // Anything not above zero is ignored.
    void setScale(qreal scale);
    bool fitStage() const { return m_fitStage; }
    void setFitStage(bool fit);

    bool isOpen() const { return m_open; }
    Q_INVOKABLE void showWindow();
    Q_INVOKABLE void toggleWindow();
    Q_INVOKABLE void closeWindow();
    Q_INVOKABLE void resetGeometry();
    Q_INVOKABLE void clear();
    // Puts the log's HTML on the clipboard.
    Q_INVOKABLE void copy();

    QPointF position() const { return m_position; }
    void setPosition(const QPointF &position);
    // The stage divided by the scale while fitStage is on, else the size set.
    QSizeF size() const;
    // Never below the minimum size.
    void setSize(const QSizeF &size);
    Q_INVOKABLE void moveBy(qreal dx, qreal dy) { setPosition(m_position + QPointF(dx, dy)); }
    Q_INVOKABLE void resizeBy(qreal dx, qreal dy) { setSize(m_size + QSizeF(dx, dy)); }

    QString logHtml() const;
    // The log inside a document that carries the level styles, for a rich-text view.
    QString styledHtml() const;
    QString hoveredLink() const { return m_hoveredLink; }
    void setHoveredLink(const QString &link);

    // Called once per rendered frame with the time in milliseconds.
    Q_INVOKABLE void frame(qint64 nowMs);
    int fps() const { return m_fps; }
    int instantFps() const { return m_instantFps; }

signals:
    void openChanged();
    void geometryChanged();
    // Once per burst of new lines (or a clear), so the view re-renders once.
    void logChanged();
    void styledHtmlChanged();
    void fpsChanged();

private:
    explicit DebugConsole(QObject *parent = nullptr);

    bool m_open = false;
    QSizeF m_stage = QSizeF(1024, 768);
    QPointF m_position;
    QSizeF m_size;
    qreal m_scale = 1;
    bool m_fitStage = false;
    QString m_hoveredLink;
    int m_frames = 0;
    qint64 m_lastReading = -1;
    qint64 m_lastFrame = -1;
    int m_fps = 0;
    int m_instantFps = 0;
    QTimer m_logChange;
};
