#!/usr/bin/env bash
# Packs the build with CPack's DEB generator and checks the package: its file
# list, its control fields and Depends, and that the packed program, unpacked
# away from the build tree, shows the same start-up window as the built one.
#   check_package.sh BUILD_DIR VERSION SCREENSHOT_SCRIPT     (under xvfb-run)
set -uo pipefail
build_dir=$1 version=$2 screenshot=$3

if ! command -v dpkg-deb >/dev/null; then
  echo "SKIP: dpkg-deb is not installed, so no Debian package can be built or read"
  exit 77
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail=0
ok() { echo "ok   $1"; }
bad() { echo "FAIL $1"; fail=1; }

(cd "$build_dir" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; bad "cpack"; exit 1; }
arch=$(dpkg --print-architecture)
deb="$out/timeruler_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$out"; bad "no $(basename "$deb")"; exit 1; }
ok "$(basename "$deb"), $(stat -c %s "$deb") bytes"

# Every file, and nothing else: no headers, libraries or tests.
expected="./usr/bin/timeruler
./usr/share/applications/org.orvelin.timeruler.desktop
./usr/share/doc/timeruler/changelog.gz
./usr/share/doc/timeruler/copyright
./usr/share/icons/hicolor/16x16/apps/org.orvelin.timeruler.png
./usr/share/icons/hicolor/24x24/apps/org.orvelin.timeruler.png
./usr/share/icons/hicolor/256x256/apps/org.orvelin.timeruler.png
./usr/share/icons/hicolor/32x32/apps/org.orvelin.timeruler.png
./usr/share/icons/hicolor/48x48/apps/org.orvelin.timeruler.png
./usr/share/icons/hicolor/scalable/apps/org.orvelin.timeruler.svg
./usr/share/man/man1/timeruler.1.gz
./usr/share/metainfo/org.orvelin.timeruler.metainfo.xml"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
if [ "$files" = "$expected" ]; then ok "file list"; else
  bad "file list differs (< expected, > packed):"; diff <(echo "$expected") <(echo "$files"); fi
dpkg-deb -c "$deb" | awk '$2 != "root/root" {found=1} END {exit found}' && ok "all owned by root" || bad "files not owned by root"

# Control fields: FIELD and its exact value (empty: the field must be absent).
while IFS='|' read -r field want; do
  got=$(dpkg-deb -f "$deb" "$field")
  if [ "$got" = "$want" ]; then ok "$field: ${want:-(absent)}"; else bad "$field is '$got', wanted '$want'"; fi
done <<EOF
Package|timeruler
Version|$version
Architecture|$arch
Section|education
Priority|optional
Maintainer|timeruler developers <timeruler@orvelin.invalid>
Homepage|
EOF
summary=$(dpkg-deb -f "$deb" Description | head -n1)
[ -n "$summary" ] && [ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 2 ] \
  && ok "description: $summary" || bad "no short and long description"

# Depends: the font packages and the libraries dpkg-shlibdeps found.
depends=$(dpkg-deb -f "$deb" Depends)
echo "     Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ *(.*//')
# The Qt libraries by the names of the packages that hold them here (Debian 13
# renamed them for 64-bit time: libqt6core6t64).
qt_packages=()
for lib in Core Gui Widgets TextToSpeech; do
  file=$(ldconfig -p | awk -v l="libQt6$lib.so.6" '$1 == l { print $NF; exit }')
  qt_packages+=("$(dpkg -S "$(readlink -f "$file")" 2>/dev/null | head -n1 | cut -d: -f1)")
done
# The packages of the faces that stand in for the window's fonts.
font_packages=$(awk -F'\t' '!/^#/ && NF { print $4 }' "$(dirname "$0")/../resources/fonts.tsv" | sort -u)
[ -n "$font_packages" ] || bad "resources/fonts.tsv names no font packages"
for pkg in $font_packages libc6 libstdc++6 "${qt_packages[@]}"; do
  grep -qxF "$pkg" <<<"$names" && ok "depends on $pkg" || bad "Depends lacks $pkg"
done
# Recommends: what makes it speak on a bare system.
recommends=$(dpkg-deb -f "$deb" Recommends)
for pkg in qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng; do
  tr ',' '\n' <<<"$recommends" | sed 's/^ *//; s/ *(.*//' | grep -qxF "$pkg" \
    && ok "recommends $pkg" || bad "Recommends lacks $pkg"
done
# The program sets Qt's high-DPI factor through Qt's private interface: dpkg-shlibdeps
# must tie it to the very Qt it was built with, through the ABI its Qt Core
# package provides (qt6-base-abi on Debian 12, qt6-base-private-abi on 13).
abi=$(dpkg-query -W -f='${Provides}' "${qt_packages[0]}" | tr ',' '\n' | sed 's/^ *//' \
      | grep -E '^qt6-base(-private)?-abi \(= ' | head -n1)
[ -n "$abi" ] && grep -qF "$abi" <<<"$depends" \
  && ok "depends on its Qt's private ABI: $abi" || bad "Depends lacks ${abi:-a qt6-base ABI package}"

# The packed program, unpacked elsewhere and started from there.
dpkg-deb -x "$deb" "$out/root"
program="$out/root/usr/bin/timeruler"
file -b "$program" | grep -q ', stripped' && ok "program stripped" || bad "program not stripped"
if readelf -d "$program" | grep -qE 'RPATH|RUNPATH'; then bad "program carries a library path"; else ok "no library path"; fi
# Nothing is read from the source or build tree at run time.
for tree in "$(cd "$build_dir" && pwd)" "$(cd "$(dirname "$screenshot")/.." && pwd)"; do
  if grep -qaF "$tree" "$program"; then bad "program names $tree"; else ok "no path into $tree"; fi
done
shots="$build_dir/package-check"
mkdir -p "$shots"
# Both without a speech server: the speak buttons are then disabled in both,
# instead of as enabled as the speech server started fast enough for each.
if (cd / && export SPEECHD_ADDRESS=unix_socket:/nonexistent/speechd.sock \
         && "$screenshot" --settled "$(cd "$build_dir" && pwd)/app/timeruler" "$shots/built.png" \
         && "$screenshot" --settled "$program" "$shots/packed.png"); then
  differ=$(compare -metric AE "$shots/built.png" "$shots/packed.png" "$shots/difference.png" 2>&1)
  [ "$differ" = 0 ] && ok "packed program shows the built one's window" \
    || bad "packed program's window differs in $differ pixels"
else
  bad "no start-up screenshot"
fi

if [ $fail -ne 0 ]; then echo "package check: FAILED"; exit 1; fi
echo "package check: passed"
