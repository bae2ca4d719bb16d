# Installation as a Linux desktop expects it, and the Debian package made from it.
#   bin/<program>                              the program
#   share/<program>/sounds/*.wav               its sound cues (found beside bin/../share)
#   share/<program>/riddles/numbp2.dat         tovanix's riddles (numbp2_de.dat in German, numbp2_es.dat in Spanish)
#   share/<program>/riddles/numbp2.conditions  what each riddle asks, for the reasons of wrong picks
#   share/<program>/translations/zentaro_<code>.qm  the texts in each language but English
#   share/applications/<program>.desktop       its menu entry
#   share/icons/hicolor/scalable/apps/<program>.svg
#   share/man/man1/<program>.1.gz              its manual page
#   share/doc/zentaro-math-edition/            copyright and changelog.gz
# Each program's CMakeLists calls zentaro_install_program(<program>) once.
include(GNUInstallDirs)

set(ZENTARO_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/assets/desktop)
set(ZENTARO_PACKAGE_DIR ${CMAKE_SOURCE_DIR}/assets/package)
set(ZENTARO_PACKAGE_NAME "zentaro-math-edition")
# Also in assets/package/changelog and copyright.
set(ZENTARO_PACKAGE_MAINTAINER "Orlumet Software <zentaro-dev@orlumet.example>")
# Directories made by the install (and so in the package) are 0755 whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
find_program(ZENTARO_GZIP gzip REQUIRED)

# zentaro_gzip_for_install(<source> <target>): <target> builds <source>.gz in the current build
# folder with gzip -9n (no name or time stamp, so the same text gives the same bytes), as Debian
# wants manual pages and changelogs. Sets ZENTARO_GZIPPED to the file made.
function(zentaro_gzip_for_install source target)
  get_filename_component(name ${source} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${ZENTARO_GZIP} -9nf ${copy}
    DEPENDS ${source} VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${copy}.gz)
  set(ZENTARO_GZIPPED ${copy}.gz PARENT_SCOPE)
endfunction()

# The package's copyright and changelog. The changelog's newest entry must name this version.
file(STRINGS ${ZENTARO_PACKAGE_DIR}/changelog changelog_head LIMIT_COUNT 1)
string(REPLACE "." "\\." version_pattern ${PROJECT_VERSION})
if(NOT changelog_head MATCHES "^${ZENTARO_PACKAGE_NAME} \\(${version_pattern}\\) ")
  message(FATAL_ERROR "assets/package/changelog: the first entry is \"${changelog_head}\"; "
                      "add an entry for version ${PROJECT_VERSION}")
endif()
set(ZENTARO_INSTALL_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${ZENTARO_PACKAGE_NAME})
zentaro_gzip_for_install(${ZENTARO_PACKAGE_DIR}/changelog zentaro_changelog_gz)
install(FILES ${ZENTARO_GZIPPED} DESTINATION ${ZENTARO_INSTALL_PACKAGE_DOCDIR})
install(FILES ${ZENTARO_PACKAGE_DIR}/copyright DESTINATION ${ZENTARO_INSTALL_PACKAGE_DOCDIR})

# What the menu shows for each program.
set(ZENTARO_MENU_NAME_zentaro "Zentaro - Math Edition")
set(ZENTARO_MENU_COMMENT_zentaro "Number puzzles and warm-ups: combine numbers to reach a target")
set(ZENTARO_MENU_NAME_tovanix "Tovanix")
set(ZENTARO_MENU_COMMENT_tovanix "Number properties and number riddles")
set(ZENTARO_MENU_NAME_fendorra "Fendorra")
set(ZENTARO_MENU_COMMENT_fendorra "Find the hidden function rule")
# ... and in German and Spanish (the program's name stays as it is).
set(ZENTARO_MENU_NAME_DE_zentaro "Zentaro - Mathe-Edition")
set(ZENTARO_MENU_COMMENT_DE_zentaro "Zahlenrätsel und Aufwärmspiele: Rechne mit Zahlen bis zum Ziel")
set(ZENTARO_MENU_NAME_ES_zentaro "Zentaro - Edición Matemáticas")
set(ZENTARO_MENU_COMMENT_ES_zentaro "Rompecabezas y calentamientos: combina números hasta llegar al objetivo")
set(ZENTARO_MENU_NAME_DE_tovanix "Tovanix")
set(ZENTARO_MENU_COMMENT_DE_tovanix "Eigenschaften von Zahlen und Zahlenrätsel")
set(ZENTARO_MENU_NAME_ES_tovanix "Tovanix")
set(ZENTARO_MENU_COMMENT_ES_tovanix "Propiedades de los números y acertijos de números")
set(ZENTARO_MENU_NAME_DE_fendorra "Fendorra")
set(ZENTARO_MENU_COMMENT_DE_fendorra "Finde die versteckte Regel der Funktion")
set(ZENTARO_MENU_NAME_ES_fendorra "Fendorra")
set(ZENTARO_MENU_COMMENT_ES_fendorra "Descubre la regla escondida de la función")

# A program run from the build tree finds its data the way an installed one does, beside its
# own folder (<program folder>/../share/<program>): links there lead to the source assets, so
# no source path is ever compiled into a program.
function(zentaro_link_build_tree_data program riddles)
  set(data ${CMAKE_CURRENT_BINARY_DIR}/../share/${program})
  file(MAKE_DIRECTORY ${data})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/sounds ${data}/sounds SYMBOLIC COPY_ON_ERROR)
  file(CREATE_LINK ${CMAKE_BINARY_DIR}/translations ${data}/translations SYMBOLIC COPY_ON_ERROR)
  if(riddles)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/riddles ${data}/riddles SYMBOLIC COPY_ON_ERROR)
  endif()
endfunction()

# zentaro_install_program(<program> [RIDDLES] [CLASS_RESULTS])
# CLASS_RESULTS: the program also carries the teacher's "Class Results" menu entry.
function(zentaro_install_program program)
  cmake_parse_arguments(ARG "RIDDLES;CLASS_RESULTS" "" "" ${ARGN})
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
  get_property(qm_files GLOBAL PROPERTY ZENTARO_QM_FILES)
  install(FILES ${qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/${program}/translations)
  add_dependencies(${program} translations)
  if(ARG_RIDDLES)
    install(FILES ${CMAKE_SOURCE_DIR}/assets/riddles/numbp2.dat ${CMAKE_SOURCE_DIR}/assets/riddles/numbp2_de.dat
                  ${CMAKE_SOURCE_DIR}/assets/riddles/numbp2_es.dat
                  ${CMAKE_SOURCE_DIR}/assets/riddles/numbp2.conditions
            DESTINATION ${CMAKE_INSTALL_DATADIR}/${program}/riddles)
  endif()
  zentaro_link_build_tree_data(${program} ${ARG_RIDDLES})
  set(ZENTARO_PROGRAM ${program})
  set(ZENTARO_MENU_NAME "${ZENTARO_MENU_NAME_${program}}")
  set(ZENTARO_MENU_COMMENT "${ZENTARO_MENU_COMMENT_${program}}")
  foreach(lang DE ES)
    set(ZENTARO_MENU_NAME_${lang} "${ZENTARO_MENU_NAME_${lang}_${program}}")
    set(ZENTARO_MENU_COMMENT_${lang} "${ZENTARO_MENU_COMMENT_${lang}_${program}}")
  endforeach()
  configure_file(${ZENTARO_DESKTOP_DIR}/program.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/${program}.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  if(ARG_CLASS_RESULTS)
    install(FILES ${ZENTARO_DESKTOP_DIR}/class-results.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
            RENAME ${program}-class-results.desktop)
  endif()
  install(FILES ${ZENTARO_DESKTOP_DIR}/${program}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  if(NOT EXISTS ${ZENTARO_PACKAGE_DIR}/man/${program}.1)
    message(FATAL_ERROR "zentaro_install_program: write the manual page assets/package/man/${program}.1")
  endif()
  zentaro_gzip_for_install(${ZENTARO_PACKAGE_DIR}/man/${program}.1 ${program}_manpage)
  install(FILES ${ZENTARO_GZIPPED} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# cpack -G DEB in the build folder makes the Debian package of every program installed.
set(CPACK_PACKAGE_NAME ${ZENTARO_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Orlumet Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The summary and each description line stay within Debian's 80 columns.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "math games for learners: number puzzles, properties and function rules")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Zentaro - Math Edition is a suite of desktop math games for players learning"
  "arithmetic and number facts:"
  " - zentaro: three-, four- and five-number puzzles, a two-player combat game,"
  "   multiple-choice warm-ups, tutorials and help;"
  " - tovanix: number properties and number riddles;"
  " - fendorra: hidden function rules."
  "Each program keeps its players' history in a plain-text results log and ranks"
  "them on a score screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZENTARO_PACKAGE_MAINTAINER}")
# Learning programs in /usr/bin: Debian's games section would want them in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's window-system plugins and the fonts the screens are drawn with are not found by
# dpkg-shlibdeps; the sound back end only matters when sound is wanted.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, libqt6charts6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-translations-l10n")
include(CPack)
