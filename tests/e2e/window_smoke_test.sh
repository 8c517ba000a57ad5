#!/usr/bin/env bash
# The program opens its window, draws the empty board's frame, grid and 13th-row band at their pixels,
# shows the frame rate, and ends with code 0 on Escape.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_start
sleep 1.2  # past the first 60 frames, so that the frame-rate figure shows a measured rate
shot=$(e2e_shot window_smoke)

expect_pixel() {
  local x=$1 y=$2 want=$3 what=$4 got
  got=$(e2e_pixel window_smoke "$x" "$y")
  [ "$got" = "$want" ] || e2e_fail "$what at ($x, $y): got \"$got\", want \"$want\" (see $shot)"
}

grid="128 128 128"
band="140 140 140"
black="0 0 0"
expect_pixel 360 310 "$grid" "left wall"
expect_pixel 358 310 "$grid" "left wall, outer edge"
expect_pixel 362 310 "$grid" "left wall, inner edge"
expect_pixel 480 310 "$grid" "right wall"
expect_pixel 420 440 "$grid" "floor"
expect_pixel 400 310 "$grid" "inner vertical grid line"
expect_pixel 410 300 "$grid" "horizontal grid line"
expect_pixel 410 310 "$black" "inside an empty cell"
expect_pixel 420 190 "$band" "13th-row band"
expect_pixel 380 190 "$band" "13th-row band over a grid line"
expect_pixel 363 180 "$band" "13th-row band, top-left corner"
expect_pixel 478 200 "$band" "13th-row band, bottom-right corner"
expect_pixel 420 170 "$black" "above the band"

lit=$(convert "$shot" -crop 40x17+600+450 +repage -threshold 50% -format "%[fx:int(mean*w*h+0.5)]" info:)
[ "$lit" -gt 10 ] || e2e_fail "no frame-rate figure at (600, 450) (see $shot)"

e2e_quit
