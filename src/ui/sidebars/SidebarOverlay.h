#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "EditorSidebar.h"

// The editor's side list over the dimmed photo: a veil, the instruction on
// the left and a panel of plants or objects sliding in from the right. It
// closes on a tap left of the panel and when a drag starts from one of its rows.
class SidebarOverlay : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool isObjects READ isObjects NOTIFY typeChanged)
    Q_PROPERTY(QString instruction READ instruction NOTIFY typeChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(EditorSidebar *panel READ panel WRITE setPanel NOTIFY panelChanged)
    // Points: the panel's width, EditorSidebar::WIDTH.
    Q_PROPERTY(double panelWidth READ panelWidth CONSTANT)
    Q_PROPERTY(double veilOpacity READ veilOpacity CONSTANT)
    Q_PROPERTY(QString TYPE_PLANTS READ typePlants CONSTANT)
    Q_PROPERTY(QString TYPE_OBJECTS READ typeObjects CONSTANT)

public:
    static inline const QString TYPE_PLANTS = QStringLiteral("type.plants");
    static inline const QString TYPE_OBJECTS = QStringLiteral("type.objects");
    static constexpr double VEIL_OPACITY = 0.56;

    explicit SidebarOverlay(QQuickItem *parent = nullptr);

    QString type() const { return m_type; }
    void setType(const QString &type);
    bool isObjects() const { return m_type == TYPE_OBJECTS; }
    QString instruction() const;
    bool isOpen() const { return m_open; }
    EditorSidebar *panel() const { return m_panel; }
    void setPanel(EditorSidebar *panel);
    double panelWidth() const;
    double veilOpacity() const { return VEIL_OPACITY; }
    QString typePlants() const { return TYPE_PLANTS; }
    QString typeObjects() const { return TYPE_OBJECTS; }

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

    // A row of this overlay started a drag: tell the editor and get out of the way.
    void rowDragStarted();

signals:
    void typeChanged();
    void isOpenChanged();
    void panelChanged();
    void overlayOpened();
    void overlayClosed();
    void dragStarted();

private:
    void setOpen(bool open);

    QString m_type = TYPE_PLANTS;
    bool m_open = false;
    QPointer<EditorSidebar> m_panel;
};
