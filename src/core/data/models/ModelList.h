#pragma once

#include "data/models/ContentRecord.h"

#include <QJsonArray>
#include <QList>
#include <QSharedPointer>
#include <QVariant>

// A query result: content models in result order, with look-up by field.
// The elements are shared, so a count written on a plant shows in every list
// that holds it.
template<typename T> class ModelList
{
public:
    using Pointer = QSharedPointer<T>;

    ModelList() = default;
    static ModelList fromArray(const QList<Pointer> &items)
    {
        ModelList list;
        list.m_items = items;
        return list;
    }

    // The elements whose field `key` loosely equals `value` (4 matches "4"),
    // in list order. An unknown field matches nothing.
    ModelList where(const char *key, const QVariant &value) const
    {
        ModelList found;
        for (const Pointer &item : m_items) {
            const QVariant field = item->property(key);
            if (field.isValid() && ContentRecord::looselyEqual(field, value))
                found.m_items.append(item);
        }
        return found;
    }

    QList<Pointer> all() const { return m_items; }
    qsizetype length() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const Pointer &at(qsizetype i) const { return m_items.at(i); }
    const Pointer &operator[](qsizetype i) const { return m_items.at(i); }
    void append(const Pointer &item) { m_items.append(item); }
    typename QList<Pointer>::const_iterator begin() const { return m_items.cbegin(); }
    typename QList<Pointer>::const_iterator end() const { return m_items.cend(); }

    QList<QSharedPointer<ContentRecord>> records() const
    {
        QList<QSharedPointer<ContentRecord>> out;
        out.reserve(m_items.size());
        for (const Pointer &item : m_items)
            out.append(item);
        return out;
    }

    QJsonArray toJson() const
    {
        QJsonArray array;
        for (const Pointer &item : m_items)
            array.append(item->toJson());
        return array;
    }

private:
    QList<Pointer> m_items;
};

class Plant;
class Item;
class Look;
class Filter;
using PlantList = ModelList<Plant>;
using ItemList = ModelList<Item>;
using LookList = ModelList<Look>;
using FilterList = ModelList<Filter>;
