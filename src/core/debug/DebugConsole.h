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
    Q_PROPERTY(QString styledHtml READ styledHtml NOTIFY logChanged)
    Q_PROPERTY(int fps READ fps NOTIFY fpsChanged)
    Q_PROPERTY(int instantFps READ instantFps NOTIFY fpsChanged)

public:
    static DebugConsole *instance();

    // The stage the window lives on, in points; sets the default and minimum sizes.
    Q_INVOKABLE void setStageSize(const QSizeF &stage);
    QSizeF defaultSize() const;
    QSizeF minimumSize() const;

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
    QSizeF size() const { return m_size; }
    // Never below the minimum size.
    void setSize(const QSizeF &size);
    Q_INVOKABLE void moveBy(qreal dx, qreal dy) { setPosition(m_position + QPointF(dx, dy)); }
    Q_INVOKABLE void resizeBy(qreal dx, qreal dy) { setSize(m_size + QSizeF(dx, dy)); }

    QString logHtml() const;
    // The log inside a document that carries the level styles, for a rich-text view.
    QString styledHtml() const;

    // Called once per rendered frame with the time in milliseconds.
    Q_INVOKABLE void frame(qint64 nowMs);
    int fps() const { return m_fps; }
    int instantFps() const { return m_instantFps; }

signals:
    void openChanged();
    void geometryChanged();
    // Once per burst of new lines (or a clear), so the view re-renders once.
    void logChanged();
    void fpsChanged();

private:
    explicit DebugConsole(QObject *parent = nullptr);

    bool m_open = false;
    QSizeF m_stage = QSizeF(1024, 768);
    QPointF m_position;
    QSizeF m_size;
    int m_frames = 0;
    qint64 m_lastReading = -1;
    qint64 m_lastFrame = -1;
    int m_fps = 0;
    int m_instantFps = 0;
    QTimer m_logChange;
};
