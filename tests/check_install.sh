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
[ -x "$prefix/bin/timeruler" ] || { echo "bin/timeruler is not executable"; fail=1; }

desktop-file-validate "$prefix/share/applications/org.orvelin.timeruler.desktop" || fail=1
grep -qx 'Exec=timeruler --scale fit' "$prefix/share/applications/org.orvelin.timeruler.desktop" \
  || { echo "the launcher has no action with --scale fit"; fail=1; }
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.orvelin.timeruler.metainfo.xml" || fail=1

if [ $fail -ne 0 ]; then echo "install check: FAILED"; exit 1; fi
echo "install check: passed"
