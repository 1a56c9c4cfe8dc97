#!/usr/bin/env bash
# Starts the program on an X server in the C locale, in C.UTF-8 and in
# zh_TW.UTF-8 (where installed) and reads back the caption the taskbar shows
# (_NET_WM_NAME) and the window class; in none of them may the start print a
# word (Qt warns of a locale that is not UTF-8, unless the program chose one). The program is found by its process id
# and the caption read as bytes, so neither depends on this script's locale.
#   check_caption.sh PROGRAM     (under xvfb-run)
set -uo pipefail
program=$1
caption="十二小時報時制／二十四小時報時制"

# "0xe5, 0x8d, ..." as xprop prints an 8-bit property in hex, from the text's UTF-8 bytes.
hex_of() { printf %s "$1" | od -An -v -tx1 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//; s/\([0-9a-f][0-9a-f]\)/0x\1,/g; s/,$//'; }
expected="_NET_WM_NAME(UTF8_STRING) $(hex_of "$caption")"

locales=(C C.UTF-8)
# Where it is installed: then the C library can switch to it.
[ "$(LC_ALL=zh_TW.UTF-8 locale charmap 2>/dev/null)" = UTF-8 ] && locales+=(zh_TW.UTF-8)

fail=0
errors=$(mktemp)
# A desktop session's own folder, which Qt warns of where it is missing.
runtime=$(mktemp -d)
trap 'rm -rf "$errors" "$runtime"' EXIT
for loc in "${locales[@]}"; do
  env -u QT_SCALE_FACTOR XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb LC_ALL="$loc" LANG="$loc" LANGUAGE= "$program" 2>"$errors" &
  pid=$!
  win=""
  for _ in $(seq 1 150); do
    win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  if [ -z "$win" ]; then
    echo "FAIL $loc: no window of process $pid"
    fail=1
  else
    name=$(xprop -id "$win" -f _NET_WM_NAME 8x ' $0+' _NET_WM_NAME)
    class=$(xprop -id "$win" -notype WM_CLASS)
    if [ "$name" = "$expected" ]; then echo "ok   $loc: caption"; else
      echo "FAIL $loc: caption reads '$name', wanted '$expected'"; fail=1; fi
    if [ "$class" = 'WM_CLASS = "timeruler", "timeruler"' ]; then echo "ok   $loc: window class"; else
      echo "FAIL $loc: $class"; fail=1; fi
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if [ -s "$errors" ]; then echo "FAIL $loc: the start printed:"; cat "$errors"; fail=1; else
    echo "ok   $loc: nothing printed"; fi
done

if [ $fail -ne 0 ]; then echo "caption check: FAILED"; exit 1; fi
echo "caption check: passed"
