#pragma once

#include <QObject>

class QKeyEvent;

// The console window's keys: Shift with Ctrl or Alt and 1 opens or closes
// it; with 2 it returns to its default position and size.
class DebugKeys : public QObject
{
    Q_OBJECT
public:
    enum class Command { None, Toggle, Reset };
    using QObject::QObject;

    static Command commandFor(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
