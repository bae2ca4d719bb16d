# The three puzzle screens: one screen class configured by a per-screen table.
add_library(puzzles_ui STATIC
  combat_help.cpp
  puzzle_combat_panel.cpp
  puzzle_screen.cpp
  puzzle_screen_combat.cpp
  puzzle_screen_flow.cpp
  puzzle_screen_keys.cpp
  puzzle_screen_steps.cpp
  puzzle_screen_table.cpp
  puzzle_screen_widgets.cpp
)
target_link_libraries(puzzles_ui PUBLIC puzzles_logic flask_ui shell_ui help_ui)
