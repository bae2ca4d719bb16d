# The scripted lesson before the first puzzle game.
add_library(puzzle_tutorial_ui STATIC ${CMAKE_CURRENT_LIST_DIR}/puzzle_tutorial.cpp)
target_include_directories(puzzle_tutorial_ui PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(puzzle_tutorial_ui PUBLIC shell_ui play)
