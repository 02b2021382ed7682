#pragma once

#include "AbstractScreen.h"
#include "ScreenIds.h"
#include "editor/EditorSaveState.h"

#include <optional>

// The root of the app after the intro: the two journeys as tiles and the leaf
// button for the about popup. Every home screen starts a fresh journey.
class HomeScreen : public AbstractScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString websiteUrl READ websiteUrl CONSTANT)

public:
    static inline const QString ID = ScreenIds::HOME;
    static inline const QString CATEGORY = QStringLiteral("Home Screen");
    static inline const QString CONTINUE_QUESTION = QStringLiteral("Continue styling your space?");

    explicit HomeScreen(QQuickItem *parent = nullptr);

    QString websiteUrl() const;

    Q_INVOKABLE void chooseStyle();
    Q_INVOKABLE void chooseRate();
    // The leaf button; the view opens the about popup.
    Q_INVOKABLE void openAbout();
    Q_INVOKABLE void aboutGotIt();
    Q_INVOKABLE void aboutClosed();
    // The answers to the question about a space saved before the app was stopped.
    Q_INVOKABLE void continueStyling();
    Q_INVOKABLE void startAgain();

signals:
    // A styled space was left in the editor or the result screen when the
    // app last stopped: the view asks whether to go on with it.
    void continueQuestionRequested(const QString &message);

protected:
    // Every home screen starts a fresh journey.
    void initialize() override;
    void onEntranceFinished() override;

private:
    std::optional<EditorSaveState> m_saved;
    bool m_resuming = false;
};
