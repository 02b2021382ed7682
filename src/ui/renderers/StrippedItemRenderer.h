/*
 * Holds what a list row needs to draw its delimiter: whether the line shows, its colour and a
 * fixed height.
 */
#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A list row with a delimiter line along its bottom edge.
class StrippedItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool hasDelimiter READ hasDelimiter WRITE setHasDelimiter NOTIFY delimiterChanged)
    Q_PROPERTY(QColor delimiterColor READ delimiterColor WRITE setDelimiterColor NOTIFY delimiterChanged)
    // Design units.
    Q_PROPERTY(int DELIMITER_HEIGHT READ delimiterHeight CONSTANT)
public:
    static inline const QColor DEFAULT_DELIMITER_COLOR = QColor(0x73, 0x70, 0x71);
    static constexpr int DELIMITER_HEIGHT = 3;

    explicit StrippedItemRenderer(QQuickItem *parent = nullptr) : QQuickItem(parent) { }

    bool hasDelimiter() const { return m_hasDelimiter; }
    void setHasDelimiter(bool on);
    QColor delimiterColor() const { return m_delimiterColor; }
    void setDelimiterColor(const QColor &color);
    // The constant is exposed through a method because a property's READ accessor has to be a
    // function.
    int delimiterHeight() const { return DELIMITER_HEIGHT; }

signals:
    // Notifies for both writable properties, so bindings to either are evaluated again whichever
    // one changed.
    void delimiterChanged();

private:
    bool m_hasDelimiter = true;
    QColor m_delimiterColor = DEFAULT_DELIMITER_COLOR;
};
