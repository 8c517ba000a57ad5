#!/usr/bin/env bash
# The condition prompts in the real window: choose a condition that asks a colour and a number, type
# refused answers first (out of range, empty, Esc), then good ones, and see the condition line change.
# The same choice made again with only good answers must draw the same line, and the exported address
# must carry the condition.
set -uo pipefail
source "$(dirname "$0")/lib.sh"

# Number of differing pixels between the same area of two screenshots.
area_diff() {
  local a=$1 b=$2 x=$3 y=$4 w=$5 h=$6
  convert "$E2E_OUT/$a.png" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/$a-area.png" || e2e_fail "crop of $a"
  convert "$E2E_OUT/$b.png" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/$b-area.png" || e2e_fail "crop of $b"
  # compare prints the count on stderr and exits 1 when the images differ.
  compare -metric AE "$E2E_TMP/$a-area.png" "$E2E_TMP/$b-area.png" null: 2>&1 | cut -d' ' -f1
}

# The condition line is drawn at (360, 85) in a 16 px font; 17 rows cover a surface one pixel taller.
line_diff() { area_diff "$1" "$2" 360 85 280 17; }
# The c prompt's "c = " at (20, 40) and its field at (60, 40).
prompt_diff() { area_diff "$1" "$2" 20 40 80 17; }

settle() { sleep 0.3; }

e2e_start
e2e_shot start >/dev/null

# Line 2 of the list, "n連鎖＆cぷよ全て消すべし", asks c and then n.
e2e_key c Down Down Return
settle
e2e_shot prompt_c >/dev/null
[ "$(prompt_diff start prompt_c)" -gt 0 ] || e2e_fail "the colour prompt is not shown"

# Esc does not cancel, 9 is above 7, an empty field is refused; then 3 (blue), from the keypad.
e2e_key Escape
e2e_type 9
e2e_key Return Return
e2e_key KP_3 Return
# 100 is above 99; then 5.
e2e_type 100
e2e_key Return
e2e_type 5
e2e_key Return
settle
e2e_app_running || e2e_fail "the program ended while the prompts were up"
e2e_shot chosen >/dev/null
[ "$(line_diff start chosen)" -gt 0 ] || e2e_fail "the condition line did not change"
[ "$(prompt_diff start chosen)" -eq 0 ] || e2e_fail "the prompt is still shown after the answers"

# The same choice with good answers only: the list opens on line 2 again.
e2e_key c Return
settle
e2e_type 3
e2e_key Return
e2e_type 5
e2e_key Return
settle
e2e_shot again >/dev/null
[ "$(line_diff chosen again)" -eq 0 ] || e2e_fail "a refused answer changed the condition (see chosen.png, again.png)"

# And a different colour draws a different line, so the comparison above can see a difference.
e2e_key c Return
settle
e2e_type 4
e2e_key Return
e2e_type 5
e2e_key Return
settle
e2e_shot yellow >/dev/null
[ "$(line_diff again yellow)" -gt 0 ] || e2e_fail "colour 4 draws the same line as colour 3"

# Back to blue, then export: the address ends with the condition code, type 2 "w", colour 3, count 5.
e2e_key c Return
settle
e2e_type 3
e2e_key Return
e2e_type 5
e2e_key Return
settle
e2e_key o Return
settle
address=$(e2e_clip_get)
case "$address" in
  *__w35) ;;
  *) e2e_fail "exported address \"$address\" does not end with the condition code w35" ;;
esac

e2e_quit
echo "$E2E_NAME: ok"
