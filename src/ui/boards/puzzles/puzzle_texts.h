#pragma once
// The puzzle screens' words in the player's language: one translation context for the
// board, its buttons, messages and screen-reader names, whichever file shows them.
#include <QCoreApplication>
#include <QString>

namespace zentaro {

struct PuzzleBoardTexts {
    Q_DECLARE_TR_FUNCTIONS(PuzzleBoardTexts)
};

// A text a table holds (marked QT_TRANSLATE_NOOP("PuzzleBoardTexts", ...)) as the player reads it.
inline QString puzzleText(const char* english) { return QCoreApplication::translate("PuzzleBoardTexts", english); }

// The big button's and the replay button's captions, set in one place and read back in another.
inline QString showScoresCaption() { return PuzzleBoardTexts::tr("show scores"); }
inline QString playAgainCaption() { return PuzzleBoardTexts::tr("Play Again"); }
inline QString seeThirdStepCaption() { return PuzzleBoardTexts::tr("SEE THIRD STEP "); }
inline QString seeFourthStepCaption() { return PuzzleBoardTexts::tr("SEE FOURTH STEP "); }

} // namespace zentaro
