#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the program, its
# launcher, metainfo and icons land where Linux desktops look, and validate.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

fail=0
check() { if [ -e "$prefix/$1" ]; then echo "ok   $1"; else echo "MISSING $1"; fail=1; fi; }
check bin/timeruler
check share/applications/org.orvelin.timeruler.desktop
check share/metainfo/org.orvelin.timeruler.metainfo.xml
for size in 16 24 32 48 256; do
  check "share/icons/hicolor/${size}x${size}/apps/org.orvelin.timeruler.png"
done
check share/icons/hicolor/scalable/apps/org.orvelin.timeruler.svg
check share/man/man1/timeruler.1.gz
[ -x "$prefix/bin/timeruler" ] || { echo "bin/timeruler is not executable"; fail=1; }

desktop-file-validate "$prefix/share/applications/org.orvelin.timeruler.desktop" || fail=1
grep -qx 'Exec=timeruler --scale fit' "$prefix/share/applications/org.orvelin.timeruler.desktop" \
  || { echo "the launcher has no action with --scale fit"; fail=1; }
# The class Qt gives the window on X11 (the application's name, set in
# app/main.cpp): docks match the running window to its launcher by it.
grep -qx 'StartupWMClass=timeruler' "$prefix/share/applications/org.orvelin.timeruler.desktop" \
  || { echo "the launcher does not name the window's class"; fail=1; }
# The manual page renders without a complaint from groff or man.
manual="$prefix/share/man/man1/timeruler.1.gz"
if [ -e "$manual" ]; then
  if ! complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null) \
     || [ -n "$complaints" ]; then
    echo "the manual page does not render cleanly:"; echo "$complaints"; fail=1
  fi
fi
# The program has no web site of its own. AppStream 1.0 warns of the missing
# homepage link; earlier versions neither warn nor know that check's name.
appstream_version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
no_homepage=()
if dpkg --compare-versions "$appstream_version" ge 1.0; then
  no_homepage=(--override=url-homepage-missing=info)
fi
appstreamcli validate --no-net --pedantic "${no_homepage[@]}" \
  "$prefix/share/metainfo/org.orvelin.timeruler.metainfo.xml" || fail=1

if [ $fail -ne 0 ]; then echo "install check: FAILED"; exit 1; fi
echo "install check: passed"
