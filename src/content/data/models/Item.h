#pragma once

#include "data/models/ListItem.h"

#include <QSharedPointer>

// One decorative object of the catalogue (a pot, a lamp, a chair) that can be
// placed on the photo beside the plants.
class Item : public ListItem
{
    Q_OBJECT
public:
    explicit Item(QObject *parent = nullptr) : ListItem(parent) { }
    static QSharedPointer<Item> fromRow(const SqlRow &row);

    QString tableName() const override { return QStringLiteral("items"); }
    QString file() const override;
    QString fullCaption() const override { return name().toUpper(); }
};
