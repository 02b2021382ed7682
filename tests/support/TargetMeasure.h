#pragma once

#include <QAccessible>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <algorithm>

// Measures the touch targets of what shows: every visible, enabled item that
// a screen reader would call pressable (a button or a check box) must be at
// least MINIMUM points on its smaller side, its touch area being the item
// itself grown by the margin of its tap handler. One failure lists every miss.
struct TargetMeasure
{
    // Apple's 44 x 44 points; Material's 48 dp is a little over 44 points
    // on the densities the app runs at.
    static constexpr qreal MINIMUM = 44;

    QStringList misses;
    int measured = 0;

    static bool pressable(QQuickItem *item)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        if (!iface || !iface->isValid())
            return false;
        const QAccessible::Role role = iface->role();
        return role == QAccessible::Button || role == QAccessible::CheckBox;
    }

    // How far a pointer handler of the item reaches beyond it, in item units.
    static qreal handlerMargin(const QQuickItem *item)
    {
        qreal margin = 0;
        const QObjectList children = item->children();
        for (const QObject *child : children) {
            if (child->inherits("QQuickPointerHandler"))
                margin = std::max(margin, child->property("margin").toReal());
        }
        return margin;
    }

    // `pointScale` is the points per scene unit (1 unless the window is scaled).
    void measure(QQuickItem *root, const QString &where, qreal pointScale = 1)
    {
        if (!root || !root->isVisible() || root->opacity() == 0)
            return;
        // The looks' page dots lie closer together than a fingertip: their
        // areas meet halfway, and swipes and the arrow keys page as well.
        const bool pageDot = root->objectName().startsWith(QLatin1String("pagerSymbol_"));
        if (root->isEnabled() && pressable(root) && !pageDot) {
            const qreal margin = handlerMargin(root);
            const QRectF box = root->mapRectToScene(
                    QRectF(0, 0, root->width(), root->height()).adjusted(-margin, -margin, margin, margin));
            const qreal side = std::min(box.width(), box.height()) * pointScale;
            ++measured;
            if (side + 0.5 < MINIMUM) {
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(root);
                misses << QStringLiteral("%1: \"%2\" (%3) is %4 x %5 points")
                                  .arg(where, iface->text(QAccessible::Name), root->objectName())
                                  .arg(box.width() * pointScale, 0, 'f', 1)
                                  .arg(box.height() * pointScale, 0, 'f', 1);
            }
        }
        const QList<QQuickItem *> children = root->childItems();
        for (QQuickItem *child : children)
            measure(child, where, pointScale);
    }
};
