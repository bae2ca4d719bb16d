# Installation as a Linux desktop expects it, and the Debian package made from it.
#   bin/<program>                              the program
#   share/<program>/sounds/*.wav               its sound cues (found beside bin/../share)
#   share/<program>/riddles/numbp2.dat         tovanix's riddles
#   share/applications/<program>.desktop       its menu entry
#   share/icons/hicolor/scalable/apps/<program>.svg
# Each program's CMakeLists calls zentaro_install_program(<program>) once.
include(GNUInstallDirs)

set(ZENTARO_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/assets/desktop)

# What the menu shows for each program.
set(ZENTARO_MENU_NAME_zentaro "Zentaro - Math Edition")
set(ZENTARO_MENU_COMMENT_zentaro "Number puzzles and warm-ups: combine numbers to reach a target")
set(ZENTARO_MENU_NAME_tovanix "Tovanix")
set(ZENTARO_MENU_COMMENT_tovanix "Number properties and number riddles")
set(ZENTARO_MENU_NAME_fendorra "Fendorra")
set(ZENTARO_MENU_COMMENT_fendorra "Find the hidden function rule")

# zentaro_install_program(<program> [RIDDLES])
function(zentaro_install_program program)
  cmake_parse_arguments(ARG "RIDDLES" "" "" ${ARGN})
  if(NOT DEFINED ZENTARO_MENU_NAME_${program})
    message(FATAL_ERROR "zentaro_install_program: add the menu name and comment of ${program} to cmake/Install.cmake")
  endif()
  set(entry ${program})
  if(ARG_RIDDLES)
    string(APPEND entry ":riddles")
  endif()
  set_property(GLOBAL APPEND PROPERTY ZENTARO_INSTALLED_PROGRAMS ${entry})
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/sounds/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${program}/sounds
          FILES_MATCHING PATTERN "*.wav")
  if(ARG_RIDDLES)
    install(FILES ${CMAKE_SOURCE_DIR}/assets/riddles/numbp2.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/${program}/riddles)
  endif()
  set(ZENTARO_PROGRAM ${program})
  set(ZENTARO_MENU_NAME "${ZENTARO_MENU_NAME_${program}}")
  set(ZENTARO_MENU_COMMENT "${ZENTARO_MENU_COMMENT_${program}}")
  configure_file(${ZENTARO_DESKTOP_DIR}/program.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/${program}.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${ZENTARO_DESKTOP_DIR}/${program}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()

# cpack -G DEB in the build folder makes the Debian package of every program installed.
set(CPACK_PACKAGE_NAME "zentaro-math-edition")
set(CPACK_PACKAGE_VENDOR "Orlumet Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Math games for learners: number puzzles, number properties and function rules")
set(CPACK_PACKAGE_DESCRIPTION "Zentaro - Math Edition is a suite of desktop math games for players learning \
arithmetic and number facts. Each program keeps its players' history in a plain-text results log.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zentaro developers <zentaro@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's window-system plugins and the fonts the screens are drawn with are not found by
# dpkg-shlibdeps; the sound back end only matters when sound is wanted.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, libqt6charts6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
include(CPack)
