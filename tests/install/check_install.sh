#!/bin/sh
# Installs the build into a temporary prefix and checks that every program has exactly its
# files there: the program, its sounds, its riddles if it has any, a menu entry that starts
# it with the desktop-menu argument, its icon and its manual page; and the suite's copyright
# and changelog once. Nothing else may be installed, and no installed program holds the path
# of the source or build folder.
#   check_install.sh <1: check for built-in paths | 0> <build folder> <source folder> <program>[:riddles] ...
set -eu
path_check=$1
build=$2
src=$3
shift 3
work=$(mktemp -d /tmp/zentaro-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null

fail=0
problem() { echo "install: $*" >&2; fail=1; }
expected="$work/expected"
: >"$expected"
want() { echo "$1" >>"$expected"; [ -e "$prefix/$1" ] || problem "missing $1"; }

for entry in "$@"; do
  program=${entry%%:*}
  want "bin/$program"
  [ -x "$prefix/bin/$program" ] || problem "bin/$program is not executable"

  for wav in "$src"/assets/sounds/*.wav "$src"/assets/sounds/*/*.wav; do
    name=${wav#"$src"/assets/sounds/}
    want "share/$program/sounds/$name"
    cmp -s "$wav" "$prefix/share/$program/sounds/$name" || problem "share/$program/sounds/$name differs from the source"
  done
  for qm in "$build"/translations/zentaro_*.qm; do
    name=$(basename "$qm")
    want "share/$program/translations/$name"
    cmp -s "$qm" "$prefix/share/$program/translations/$name" || problem "share/$program/translations/$name differs from the build"
  done
  if [ "$entry" != "$program" ]; then
    for f in numbp2.dat numbp2_de.dat numbp2_es.dat numbp2.conditions; do
      want "share/$program/riddles/$f"
      cmp -s "$src/assets/riddles/$f" "$prefix/share/$program/riddles/$f" ||
        problem "share/$program/riddles/$f differs from the source"
    done
  fi

  # The program finds its data beside itself: no path of the tree it was built from (where
  # another user could plant sounds or riddles) may be written into it.
  if [ "$path_check" = 1 ] && [ -x "$prefix/bin/$program" ]; then
    for root in "$src" "$build"; do
      if strings -a "$prefix/bin/$program" | grep -qF "$root" ||
         strings -a -el "$prefix/bin/$program" | grep -qF "$root"; then
        problem "bin/$program contains the path $root"
      fi
    done
  fi

  desktop="share/applications/$program.desktop"
  want "$desktop"
  if [ -e "$prefix/$desktop" ]; then
    for line in "[Desktop Entry]" "Type=Application" "Exec=$program --from-desktop-menu" "Icon=$program" "Terminal=false"; do
      grep -qxF "$line" "$prefix/$desktop" || problem "$desktop lacks the line: $line"
    done
    grep -q '^Name=..*' "$prefix/$desktop" || problem "$desktop has no name"
    grep -q '@' "$prefix/$desktop" && problem "$desktop has an unfilled placeholder"
    if command -v desktop-file-validate >/dev/null; then
      desktop-file-validate "$prefix/$desktop" || problem "$desktop does not validate"
    fi
  fi

  # The teacher's entry opens the class results, not a game.
  if [ "$program" = zentaro ]; then
    teacher="share/applications/zentaro-class-results.desktop"
    want "$teacher"
    if [ -e "$prefix/$teacher" ]; then
      for line in "Name=Class Results" "Exec=zentaro --class-report --from-desktop-menu" "Terminal=false"; do
        grep -qxF "$line" "$prefix/$teacher" || problem "$teacher lacks the line: $line"
      done
      if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$prefix/$teacher" || problem "$teacher does not validate"
      fi
    fi
  fi

  icon="share/icons/hicolor/scalable/apps/$program.svg"
  want "$icon"
  if [ -e "$prefix/$icon" ]; then
    grep -q '<svg ' "$prefix/$icon" || problem "$icon is not an SVG picture"
  fi

  page="share/man/man1/$program.1.gz"
  want "$page"
  if [ -e "$prefix/$page" ]; then
    text=$(gzip -dc "$prefix/$page") || problem "$page is not gzip data"
    title=$(echo "$program" | tr '[:lower:]' '[:upper:]')
    echo "$text" | grep -q "^\.TH $title 1 " || problem "$page has no .TH $title 1 line"
    echo "$text" | grep -qF '\-\-from\-desktop\-menu' || problem "$page does not tell of --from-desktop-menu"
    if command -v man >/dev/null; then
      warnings=$(MANWIDTH=80 man --warnings -l "$prefix/$page" 2>&1 >/dev/null || true)
      [ -z "$warnings" ] || problem "$page: man warns: $warnings"
    fi
  fi
done

doc=share/doc/zentaro-math-edition
want "$doc/copyright"
want "$doc/changelog.gz"
[ ! -e "$prefix/$doc/copyright" ] || grep -q '^License: Expat$' "$prefix/$doc/copyright" ||
  problem "$doc/copyright names no licence"
[ ! -e "$prefix/$doc/changelog.gz" ] || gzip -dc "$prefix/$doc/changelog.gz" | head -n 1 |
  grep -q '^zentaro-math-edition (' || problem "$doc/changelog.gz does not start with an entry of the package"

# Nothing installed that is not listed above.
(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/found"
sort -o "$expected" "$expected"
extra=$(comm -13 "$expected" "$work/found")
[ -z "$extra" ] || problem "files nobody asked for: $extra"
[ $fail -eq 0 ] && echo "install: $(wc -l <"$work/found") files checked for: $*"
exit $fail
