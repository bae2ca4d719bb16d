find_package(GTest REQUIRED)

# Test code reads the committed sounds and riddles through tests/support/test_assets.h, from
# the links the build makes beside the programs.
function(zentaro_use_test_assets target)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
endfunction()

# zentaro_add_gtest(<name> SOURCES ... LIBS ... [QT])
# A QT test gets a main() that owns a QApplication; every test runs offscreen.
function(zentaro_add_gtest name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE zentaro_test_qt_main ${ARG_LIBS} GTest::gtest Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  zentaro_use_test_assets(${name})
  add_test(NAME ${name} COMMAND ${name})
  # Qt and fontconfig keep caches alive until exit; leak reports there are noise.
  # The suite's settings come from the build tree's own folders, never from the account's or
  # the machine's: a class folder set there would send every test's games to the class.
  set(env "QT_QPA_PLATFORM=offscreen" "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-settings/account"
          "XDG_CONFIG_DIRS=${CMAKE_BINARY_DIR}/test-settings/system")
  if(ARG_QT)
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()
