#pragma once

#include "EditorSidebar.h"

// The result screen's white panel: the styled space's plants with how often
// each was placed, and the four actions below them. A pressed action button
// dims and stays disabled until whoever handles its signal restores it.
class ResultSidebar : public EditorSidebar
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool nurseryEnabled READ nurseryEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(bool shareEnabled READ shareEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(bool mailEnabled READ mailEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(bool restartEnabled READ restartEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(double buttonWidth READ buttonWidth CONSTANT)
    Q_PROPERTY(int BUTTON_HEIGHT READ buttonHeight CONSTANT)
    Q_PROPERTY(int PANEL_HEIGHT READ panelHeight CONSTANT)
    Q_PROPERTY(double DIMMED_OPACITY READ dimmedOpacity CONSTANT)

public:
    enum class Button { Nursery, Share, Mail, Restart };
    Q_ENUM(Button)

    // Design units.
    static constexpr int BUTTON_HEIGHT = 107;
    static constexpr int PANEL_HEIGHT = 307;
    static constexpr int BUTTON_INSET = 48;
    static constexpr double DIMMED_OPACITY = 0.55;
    static inline const QString TITLE = QStringLiteral("Plants in your look");
    static inline const QString ITEM_ANALYTICS_LABEL = QStringLiteral("Style, Results screen, {0} info");

    explicit ResultSidebar(QQuickItem *parent = nullptr);

    // Points: 0.49 of the stage width.
    static double WIDTH();
    double panelWidth() const override { return WIDTH(); }
    // Points: half the panel less BUTTON_INSET design units, to the nearest point.
    static double buttonWidth();
    int buttonHeight() const { return BUTTON_HEIGHT; }
    int panelHeight() const { return PANEL_HEIGHT; }
    double dimmedOpacity() const { return DIMMED_OPACITY; }

    QString title() const override { return TITLE.toUpper(); }
    bool hasFilter() const override { return false; }
    QString itemAnalyticsLabel() const override { return ITEM_ANALYTICS_LABEL; }

    bool isEnabled(Button button) const { return !m_disabled.contains(button); }
    bool nurseryEnabled() const { return isEnabled(Button::Nursery); }
    bool shareEnabled() const { return isEnabled(Button::Share); }
    bool mailEnabled() const { return isEnabled(Button::Mail); }
    bool restartEnabled() const { return isEnabled(Button::Restart); }

    // A press of an enabled button: it is disabled, then its signal goes out.
    Q_INVOKABLE void trigger(ResultSidebar::Button button);
    // Enabled and at full opacity again.
    Q_INVOKABLE void restore(ResultSidebar::Button button);

signals:
    void buttonsChanged();
    void nurseryButtonTriggered();
    void shareButtonTriggered();
    void mailButtonTriggered();
    void restartButtonTriggered();

protected:
    // The journey's placed plants, one row per plant with its count.
    void load() override;

private:
    QList<Button> m_disabled;
};
