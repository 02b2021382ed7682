#pragma once

#include "data/Enum.h"

// How many of the selected look's plants suit an indoor and an outdoor space
// (for one photo angle): whether the user must pick the space, or whether
// the look itself says which space it is for.
class LookSpaces
{
public:
    LookSpaces(qsizetype indoor, qsizetype outdoor) : m_indoor(indoor), m_outdoor(outdoor) { }

    qsizetype indoor() const { return m_indoor; }
    qsizetype outdoor() const { return m_outdoor; }
    // Each kind of space offers at least three plants: the user picks one.
    bool offersBoth() const { return m_indoor > 2 && m_outdoor > 2; }
    // The one kind of space the look has plants for; NOSPACE when it has
    // plants for both or for none.
    Enum::Space onlySpace() const;

private:
    qsizetype m_indoor;
    qsizetype m_outdoor;
};
