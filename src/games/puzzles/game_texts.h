#pragma once
// The games' own words (captions, hints, questions) go through one translation context per
// game, so a message made here reads in the player's language; without a catalogue (the
// model tests) they stay English.
#include "games/puzzles/combine.h"

#include <QCoreApplication>
#include <QString>

namespace zentaro {

struct PuzzleGameTexts {
    Q_DECLARE_TR_FUNCTIONS(PuzzleGameTexts)
};

struct WarmupGameTexts {
    Q_DECLARE_TR_FUNCTIONS(WarmupGameTexts)
};

// An operation (1 add ... 4 divide) as a screen reader says it: "plus" ... "divided by".
inline QString spokenOperation(int op) { return QCoreApplication::translate("PuzzleGameTexts", operationWord(op)); }

} // namespace zentaro
