#pragma once

#include "EditorSidebar.h"

// The objects panel of the editor: every object for the photo's angle, with
// no filter.
class ObjectsSidebar : public EditorSidebar
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ObjectsSidebar(QQuickItem *parent = nullptr);

    QString title() const override { return QStringLiteral("OBJECTS"); }
    bool hasFilter() const override { return false; }

protected:
    void load() override;
    QString entryWord() const override { return QStringLiteral("Object"); }
};
