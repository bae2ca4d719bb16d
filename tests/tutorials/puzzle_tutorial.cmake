zentaro_add_gtest(puzzle_tutorial_tests QT
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/puzzle_tutorial_test.cpp
  LIBS zentaro_shell_fixture zentaro_profile puzzle_tutorial_ui)
