#pragma once

#include <QLoggingCategory>

// The category of the lines tests log themselves ("[Test] ...").
inline const QLoggingCategory &lcTest()
{
    static const QLoggingCategory category("verdanta.test");
    return category;
}
