# Real-window test library: each test starts its own Xvfb and build/morvik, drives the window with
# xdotool, reads it back with ImageMagick and the clipboard with xclip, and cleans up on exit.
# Source it from a test: source "$(dirname "$0")/lib.sh"
#
# MORVIK_E2E_BUILD overrides the build directory (default: build/ of the repository).

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_BUILD=${MORVIK_E2E_BUILD:-$E2E_ROOT/build}
E2E_OUT=$E2E_BUILD/e2e
E2E_NAME=$(basename "$0" .sh)
E2E_TITLE="Morvik riv5.10"
E2E_TMP=""
XVFB_PID=""
APP_PID=""
WID=""

# Frame pacing: a key held this long is seen by the key read of at least one frame, and the gap after
# it lets the next frame see it released before the next key goes down.
E2E_HOLD=${E2E_HOLD:-0.08}
E2E_GAP=${E2E_GAP:-0.05}

e2e_cleanup() {
  local status=$?
  if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
    # SDL turns SIGTERM into a quit event, which a stuck program would never read.
    kill -KILL "$APP_PID" 2>/dev/null
    wait "$APP_PID" 2>/dev/null
  fi
  if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  [ -n "$E2E_TMP" ] && rm -rf "$E2E_TMP"
  exit "$status"
}

e2e_fail() {
  echo "$E2E_NAME: FAIL: $*" >&2
  if [ -n "$E2E_TMP" ] && [ -s "$E2E_OUT/$E2E_NAME.log" ]; then
    echo "$E2E_NAME: program output (last lines):" >&2
    tail -n 20 "$E2E_OUT/$E2E_NAME.log" >&2
  fi
  exit 1
}

# True while the program runs (a finished child not yet waited for is a zombie, not running).
e2e_app_running() {
  [ -n "$APP_PID" ] || return 1
  kill -0 "$APP_PID" 2>/dev/null || return 1
  local state
  state=$(awk '{print $3}' "/proc/$APP_PID/stat" 2>/dev/null) || return 1
  [ "$state" != "Z" ]
}

e2e_start() {
  command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed"
  command -v xdotool >/dev/null || e2e_fail "xdotool is not installed"
  [ -x "$E2E_BUILD/morvik" ] || e2e_fail "$E2E_BUILD/morvik is not built"
  mkdir -p "$E2E_OUT"
  E2E_TMP=$(mktemp -d)
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM

  # Xvfb picks a free display number itself and writes it to the descriptor.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_TMP/display" \
    >"$E2E_TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local i
  for i in $(seq 100); do
    [ -s "$E2E_TMP/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || e2e_fail "Xvfb did not start: $(tail -n 3 "$E2E_TMP/xvfb.log")"
    sleep 0.05
  done
  [ -s "$E2E_TMP/display" ] || e2e_fail "Xvfb gave no display number"
  export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"

  "$E2E_BUILD/morvik" >"$E2E_OUT/$E2E_NAME.log" 2>&1 &
  APP_PID=$!

  WID=$(timeout 10 xdotool search --sync --onlyvisible --name "^$E2E_TITLE\$" 2>/dev/null | head -n 1)
  [ -n "$WID" ] || e2e_fail "the window \"$E2E_TITLE\" did not appear"
  # Let the first frames be drawn before the test looks or types.
  sleep 0.3
  e2e_app_running || e2e_fail "the program ended right after start"
}

# Holds each key for a few frames, then leaves a gap, so that one press is one press.
e2e_key() {
  local key
  for key in "$@"; do
    xdotool keydown --window "$WID" "$key" || e2e_fail "xdotool could not press $key"
    sleep "$E2E_HOLD"
    xdotool keyup --window "$WID" "$key" || e2e_fail "xdotool could not release $key"
    sleep "$E2E_GAP"
  done
}

# Presses the keys together, so that one key read sees them all go down in the same frame.
e2e_chord() {
  xdotool keydown --delay 0 --window "$WID" "$@" || e2e_fail "xdotool could not press $*"
  sleep "$E2E_HOLD"
  xdotool keyup --delay 0 --window "$WID" "$@" || e2e_fail "xdotool could not release $*"
  sleep "$E2E_GAP"
}

# Presses FIRST, then SECOND the given seconds later with FIRST still down, so that the two fall into
# frames that short a time apart; both are released together.
e2e_one_after() {
  local first=$1 second=$2 seconds=$3
  xdotool keydown --delay 0 --window "$WID" "$first" sleep "$seconds" \
    keydown --delay 0 --window "$WID" "$second" || e2e_fail "xdotool could not press $first, then $second"
  sleep "$E2E_HOLD"
  xdotool keyup --delay 0 --window "$WID" "$first" "$second" ||
    e2e_fail "xdotool could not release $first and $second"
  sleep "$E2E_GAP"
}

e2e_type() {
  local digits=$1 i
  for ((i = 0; i < ${#digits}; i++)); do
    e2e_key "${digits:i:1}"
  done
}

e2e_shot() {
  local path="$E2E_OUT/$1.png"
  import -window "$WID" "$path" 2>"$E2E_TMP/import.log" || e2e_fail "screenshot $1: $(cat "$E2E_TMP/import.log")"
  echo "$path"
}

e2e_pixel() {
  local path="$E2E_OUT/$1.png" x=$2 y=$3
  [ -f "$path" ] || e2e_fail "no screenshot $path"
  convert "$path" -format \
    "%[fx:int(255*p{$x,$y}.r+0.5)] %[fx:int(255*p{$x,$y}.g+0.5)] %[fx:int(255*p{$x,$y}.b+0.5)]\n" info:
}

e2e_clip_set() {
  printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1 || e2e_fail "xclip could not set the clipboard"
  # xclip serves the text from a background process; make sure it owns the clipboard before going on.
  local i
  for i in $(seq 50); do
    [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null)" = "$1" ] && return 0
    sleep 0.05
  done
  e2e_fail "the clipboard did not take the text"
}

e2e_clip_get() {
  timeout 5 xclip -o -selection clipboard 2>/dev/null
  return 0
}

e2e_quit() {
  # The program may close its window while Escape is still down: the release then has nowhere to go.
  xdotool keydown --window "$WID" Escape || e2e_fail "xdotool could not press Escape"
  sleep "$E2E_HOLD"
  xdotool keyup --window "$WID" Escape >/dev/null 2>&1 || true
  local i
  for i in $(seq 50); do
    e2e_app_running || break
    sleep 0.1
  done
  e2e_app_running && e2e_fail "the program did not exit within 5 s of Escape"
  local status=0
  wait "$APP_PID" || status=$?
  APP_PID=""
  [ "$status" -eq 0 ] || e2e_fail "the program exited with code $status"
}

# Prints rows 12..0 of the board shown in screenshot NAME, one line of six cell codes per row, read
# from the pixels: the centre of each cell gives its colour, and a corner point tells the squares
# (wall, hard) from the circles (garbage shares the hard grey). "?" marks a colour of no cell code.
e2e_board_rows() {
  local png="$E2E_OUT/$1.png"
  [ -f "$png" ] || e2e_fail "no screenshot $png"
  # Only the board's area (x 360-489, y 180-449) is read; w is its width.
  convert "$png" -crop 130x270+360+180 +repage -depth 8 rgb:- | od -An -tu1 -v -w3 | awk -v w=130 '
    BEGIN {
      for (r = 12; r >= 0; r--) for (c = 0; c < 6; c++) {
        x = 10 + 20 * c; y = 250 - 20 * r
        centre[y * w + x] = r "," c
        corner[(y - 8) * w + (x - 8)] = r "," c
      }
      code["255 0 0"] = 1; code["0 255 0"] = 2; code["0 0 255"] = 3; code["255 255 0"] = 4
      code["255 0 255"] = 5; code["205 133 63"] = 7; code["100 100 100"] = 8
      code["0 0 0"] = 0; code["140 140 140"] = 0
    }
    { i = NR - 1; p = $1 " " $2 " " $3
      if (i in centre) seen[centre[i]] = p
      if (i in corner) edge[corner[i]] = p }
    END {
      for (r = 12; r >= 0; r--) {
        line = ""
        for (c = 0; c < 6; c++) {
          k = r "," c; p = seen[k]
          if (p == "192 192 192") v = (edge[k] == p) ? 9 : 6
          else if (p == "0 0 0" && r == 12) v = "?"
          else if (p in code) v = code[p]
          else v = "?"
          line = line v
        }
        print line
      }
    }'
}

# Fails unless the board in screenshot NAME shows the given rows, top row (12) first.
e2e_expect_board() {
  local name=$1
  shift
  local want got
  want=$(printf '%s\n' "$@")
  got=$(e2e_board_rows "$name")
  [ "$got" = "$want" ] || e2e_fail "board of $name, shown and wanted, top row first:
$(paste -d ' ' <(echo "$got") <(echo "$want") | awk '{ print "  " $1 "  " $2 ($1 == $2 ? "" : "  <") }')"
}
