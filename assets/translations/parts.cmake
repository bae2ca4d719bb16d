# The suite's texts are translated in parts, each part's sources kept in its own catalogue per
# language (<part>_<code>.ts here), so the texts of one area are read and reviewed together.
# lrelease joins a language's parts into one zentaro_<code>.qm.
set(ZENTARO_TRANSLATED_LANGUAGES de es)
# English is the texts' own language; its catalogue holds only the plural forms of "%n" texts
# (lupdate -pluralonly), so "1 point" and "2 points" come from one text.
set(ZENTARO_TS_PARTS shell puzzles sidegames help classview)
set(ZENTARO_TS_SOURCES_shell src/core src/play src/ui/kit src/ui/screens apps/zentaro apps/tovanix apps/fendorra)
set(ZENTARO_TS_SOURCES_puzzles src/games/puzzles src/games/warmups src/games/combat src/ui/boards/puzzles
    src/ui/boards/warmups)
set(ZENTARO_TS_SOURCES_sidegames src/games/sidegame src/games/numprops src/games/functions src/ui/boards/sidegame
    src/ui/boards/numprops src/ui/boards/functions)
set(ZENTARO_TS_SOURCES_help src/ui/help src/tutorials)
set(ZENTARO_TS_SOURCES_classview src/classview apps/class_view)
# Parts whose catalogues are finished: the check fails on any text of theirs left unfinished.
# The other parts are being translated; their catalogues must still match the sources.
set(ZENTARO_TS_COMPLETE_PARTS classview help sidegames puzzles shell)
