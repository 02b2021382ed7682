#pragma once

#include "AbstractScreen.h"

// A header screen of one of the two journeys: its analytics events carry the
// journey word ("Rate" or "Style") in the category and the label.
class JourneyScreen : public AbstractScreen
{
    Q_OBJECT
public:
    using AbstractScreen::AbstractScreen;

    // "<journey> My Space" / "Click" / "<journey><suffix>".
    void sendJourneyEvent(const QString &labelSuffix) const;
};
