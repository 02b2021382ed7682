#pragma once

#include "data/models/ContentListModel.h"

#include <QtQml/qqmlregistration.h>

// Makes the catalogue's list models known to QML as the lists' model type;
// QML never creates one.
struct ContentListModelForeign
{
    Q_GADGET
    QML_FOREIGN(ContentListModel)
    QML_ANONYMOUS
};
