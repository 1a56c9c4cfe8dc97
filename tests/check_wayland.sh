#!/usr/bin/env bash
# The program on a Wayland desktop that also runs XWayland (a headless
# weston): started with no QT_QPA_PLATFORM, it comes up through XWayland as an
# X window, fitted to the 1366 x 768 screen, and is set up at once.
set -euo pipefail
program=$1
command -v weston >/dev/null && command -v Xwayland >/dev/null \
  || { echo "weston or Xwayland not installed: skipped"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
weston_pid= program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

# Polls `condition` every 0.1 s for up to 15 s.
wait_for() { for _ in $(seq 150); do if eval "$1"; then return 0; fi; sleep 0.1; done; return 1; }

weston --backend=headless-backend.so --xwayland --use-pixman --width=1366 --height=768 \
  --idle-time=0 --socket=timeruler-test --log="$runtime/weston.log" &
weston_pid=$!
xdisplay() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log"; }
wait_for '[ -n "$(xdisplay)" ] && [ -S "$runtime/timeruler-test" ]' \
  || { echo "weston did not start"; cat "$runtime/weston.log"; exit 1; }
display=$(xdisplay)

env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_ENABLE_HIGHDPI_SCALING \
  WAYLAND_DISPLAY=timeruler-test DISPLAY="$display" XDG_SESSION_TYPE=wayland "$program" &
program_pid=$!

# By its class: xdotool matches no Chinese name in the C locale.
window() { DISPLAY=$display xdotool search --onlyvisible --class timeruler 2>/dev/null | head -1; }
wait_for '[ -n "$(window)" ]' || { echo "FAIL: no X window of timeruler on $display"; exit 1; }
id=$(window)
echo "ok   an X window on XWayland ($display): $id"

eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$id")"
[ "$WIDTH" = 1092 ] && [ "$HEIGHT" = 768 ] \
  || { echo "FAIL: window ${WIDTH}x${HEIGHT}, expected 1092x768 (768/900 of the layout)"; exit 1; }
echo "ok   fitted to the screen: ${WIDTH}x${HEIGHT}"

# Set up: the lime frame round the ruler (layout x 486..487) and the navy
# 24-hour text, in the window's own pixels at 768/900.
pixel() { DISPLAY=$display import -window "$id" "$runtime/shot.png" 2>/dev/null \
          && convert "$runtime/shot.png" -format "%[pixel:p{$1,$2}]" info: 2>/dev/null; }
setup_done() {
  case "$(pixel 415 426)" in srgb\(0,255,0\)|lime) ;; *) return 1 ;; esac
}
wait_for setup_done || { echo "FAIL: the window was not set up (lime frame missing at 415,426: $(pixel 415 426))"; exit 1; }
echo "ok   set up without a click"
echo "wayland check: passed"
