#!/bin/sh
# Starts each program as a pupil's account would, from the menu and from a terminal, with the
# class folder set system-wide or on the command line, and checks where its log goes: into
# the class folder, with a game kept earlier in the player's data folder added to it once.
#   class_folder_programs.sh <program path>:<log file>:<fields per line> ...
set -eu
work=$(mktemp -d /tmp/zentaro-class-programs-XXXXXX)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail=0
problem() { echo "class folder: $*" >&2; fail=1; }

export QT_QPA_PLATFORM=offscreen
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CONFIG_DIRS="$work/xdg"
mkdir -p "$HOME" "$work/xdg/zentaro" "$work/class" "$work/elsewhere"
printf '[class]\nfolder=%s\n' "$work/class" >"$work/xdg/zentaro/math-edition.conf"

# Waits until the shell test $@ holds (a program under the sanitizers starts slowly).
wait_for() {
  i=0
  while [ $i -lt 600 ]; do
    "$@" && return 0
    sleep 0.1
    i=$((i + 1))
  done
  return 1
}
emptied() { [ -e "$1" ] && [ ! -s "$1" ]; }

for entry in "$@"; do
  path=${entry%%:*}
  rest=${entry#*:}
  log=${rest%%:*}
  fields=${rest#*:}
  program=$(basename "$path")
  line="\"Kept $program\",\"12-01-2026\",1,#FALSE#,123"
  [ "$fields" = 6 ] && line="$line,15"
  data="$XDG_DATA_HOME/$program"
  mkdir -p "$data"
  printf 'game 1 %s\r\n' "$line" >"$data/pending-games.txt"

  # From the menu, with the system-wide class folder: the kept game goes into the class's log.
  (cd "$work/elsewhere" && exec "$path" --from-desktop-menu) >"$work/$program.out" 2>&1 &
  pid=$!
  # The journal is emptied once the game is in the log.
  wait_for emptied "$data/pending-games.txt" || problem "$program: the kept games were not cleared"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
  [ "$(grep -c "Kept $program" "$work/class/$log")" = 1 ] || problem "$program: the kept game is not in the log once"
  [ -e "$data/$log" ] && problem "$program: a log was made in the data folder"
  [ -e "$work/elsewhere/$log" ] && problem "$program: a log was made in the working folder"

  # From a terminal, --class-folder for one run wins over the setting.
  mkdir -p "$work/other-class"
  (cd "$work/elsewhere" && exec "$path" --class-folder="$work/other-class") >>"$work/$program.out" 2>&1 &
  pid=$!
  wait_for test -e "$work/other-class/$log" || problem "$program: --class-folder did not take the log"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=

  # A folder that is not written from / stops the program with a message.
  status=0
  (cd "$work/elsewhere" && exec "$path" --class-folder class) >"$work/$program.err" 2>&1 || status=$?
  [ "$status" = 2 ] || problem "$program: --class-folder class exited $status, not 2"
  grep -q -- "--class-folder needs a folder written from /" "$work/$program.err" || problem "$program: no message for --class-folder class"
done
[ $fail = 0 ] || { for f in "$work"/*.out; do echo "== $f"; cat "$f"; done >&2; }
exit $fail
