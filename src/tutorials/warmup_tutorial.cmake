# The warm-up tutorial: the sample problem 5 and 3 for the intermediate and advanced warm-ups.
add_library(warmup_tutorial_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/warmup_tutorial.cpp
)
target_include_directories(warmup_tutorial_ui PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(warmup_tutorial_ui PUBLIC warmups_logic puzzles_ui shell_ui)
