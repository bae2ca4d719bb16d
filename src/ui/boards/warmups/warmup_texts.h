#pragma once
// The warm-up screen's words in the player's language, one translation context for the
// board, its messages and screen-reader names.
#include <QCoreApplication>

namespace zentaro {

struct WarmupBoardTexts {
    Q_DECLARE_TR_FUNCTIONS(WarmupBoardTexts)
};

} // namespace zentaro
