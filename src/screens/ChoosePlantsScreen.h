#pragma once

#include "JourneyScreen.h"
#include "ScreenIds.h"

#include <QVariantList>
#include <QVariantMap>

// How many small, medium and large plants the space holds. The column counts
// live in the journey state beside the total and the number of sizes counted,
// so coming back to the screen shows what will be rated.
class ChoosePlantsScreen : public JourneyScreen
{
    Q_OBJECT
    QML_ELEMENT
    // One entry per column: key, title, picture and help text.
    Q_PROPERTY(QVariantList columns READ columns CONSTANT)
    Q_PROPERTY(QVariantMap counts READ counts NOTIFY countsChanged)
    Q_PROPERTY(QVariantMap minusEnabled READ minusEnabled NOTIFY countsChanged)

public:
    static inline const QString ID = ScreenIds::CHOOSE_PLANTS;
    static const QStringList SIZE_KEYS;

    explicit ChoosePlantsScreen(QQuickItem *parent = nullptr);

    QVariantList columns() const;
    QVariantMap counts() const;
    QVariantMap minusEnabled() const;
    double count(const QString &key) const;
    bool isMinusEnabled(const QString &key) const { return m_minusEnabled.value(key, true); }

    Q_INVOKABLE void plus(const QString &key);
    Q_INVOKABLE void minus(const QString &key);
    // The column's help: sends its event and asks the view for the description.
    Q_INVOKABLE void help(const QString &key);
    Q_INVOKABLE void rate();

signals:
    void countsChanged();
    // One entry of `columns`, whose help the view shows.
    void helpRequested(const QVariantMap &column);

protected:
    void initialize() override;

private:
    QHash<QString, bool> m_minusEnabled;
};
