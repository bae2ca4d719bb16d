#pragma once
// The words that name a fendorra game in window titles and on the score screen. Header-only
// so the program profile (no widgets) and the game screen share one spelling.
#include "core/captions.h"

#include <QCoreApplication>

#include <string>

namespace zentaro::functions {

// The words are translated where they are made; with no catalogue they stay English.
struct SeriesTitleTexts {
    Q_DECLARE_TR_FUNCTIONS(SeriesTitleTexts)
};

// The game description of the window titles: " Level 3" + 23 blanks, " Function 4" + 17
// blanks or " Function Group 2" + 11 blanks.
inline std::string levelText(int game_code) {
    if (game_code > 0) return SeriesTitleTexts::tr(" Level%1").arg(QString::fromStdString(signSlot(game_code))).toStdString() + std::string(23, ' ');
    if (game_code >= -20)
        return SeriesTitleTexts::tr(" Function%1").arg(QString::fromStdString(signSlot(-game_code))).toStdString() + std::string(17, ' ');
    return SeriesTitleTexts::tr(" Function Group%1").arg(QString::fromStdString(signSlot(-game_code - 20))).toStdString() +
           std::string(11, ' ');
}

// The score screen's level label: " LEVEL 3", "Function  4" or "Function Group  2".
inline std::string scoreLevelLabel(int game_code) {
    if (game_code > 0) return SeriesTitleTexts::tr(" LEVEL%1").arg(QString::fromStdString(signSlot(game_code))).toStdString();
    if (game_code >= -20) return SeriesTitleTexts::tr("Function %1").arg(QString::fromStdString(signSlot(-game_code))).toStdString();
    return SeriesTitleTexts::tr("Function Group %1").arg(QString::fromStdString(signSlot(-game_code - 20))).toStdString();
}

// Function 1 practice is a short game; every other choice gives two minutes.
inline int trialSecondsFor(int game_code) { return game_code == -1 ? 30 : 120; }

} // namespace zentaro::functions
