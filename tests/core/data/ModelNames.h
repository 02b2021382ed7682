#pragma once

#include <QStringList>

// The names of a list of content models, in list order.
template<typename List> QStringList names(const List &list)
{
    QStringList out;
    for (const auto &model : list)
        out << model->name();
    return out;
}
