#!/usr/bin/env bash
# Playback or the simulation opened in the same frame as A or Up keeps the user's board: a board drawn
# after such a chord survives the next visit, and no older board comes back. A a frame or so after Down
# in the simulation leaves the board as it was when the simulation opened. Read from the screen.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

e2e_start
empty=000000

# D or S with A, then a green cell added; the next visit and A keep both cells, and Up past the start
# of playback shows them too.
for key in d s; do
  e2e_key z m a  z 1 a
  e2e_chord "$key" a
  e2e_key z Right Right Right Right Right 2 a
  e2e_key "$key"
  if [ "$key" = d ]; then
    e2e_key Up Up
    e2e_shot "chord_${key}_a_up" >/dev/null
    e2e_expect_board "chord_${key}_a_up" $empty $empty $empty $empty $empty $empty $empty $empty $empty \
      $empty $empty $empty 100002
  fi
  e2e_key a
  e2e_shot "chord_${key}_a" >/dev/null
  e2e_expect_board "chord_${key}_a" $empty $empty $empty $empty $empty $empty $empty $empty $empty $empty \
    $empty $empty 100002
done

# An older board left in the history by a visit, then D with Up on the user's board: A brings back
# the user's board, not the older one.
e2e_key z m a  z 3 a  d a  z Right 4 a
e2e_chord d Up
e2e_key a
e2e_shot chord_d_up >/dev/null
e2e_expect_board chord_d_up $empty $empty $empty $empty $empty $empty $empty $empty $empty $empty $empty \
  $empty 340000

# A hanging iron cell, one green pair; then a row of four reds with a blue cell hanging over column 5,
# whose chain waits as the simulation opens. S, then Down and A a frame or so apart: the board the
# simulation began with comes back, nothing fallen.
e2e_key x m 2 Right 2 a
e2e_key z m Up 8 a
for seconds in 0.010 0.016 0.024; do
  e2e_key s
  e2e_one_after Down a "$seconds"
  e2e_shot "sim_drop_a_$seconds" >/dev/null
  e2e_expect_board "sim_drop_a_$seconds" $empty $empty $empty $empty $empty $empty $empty $empty $empty \
    $empty $empty 800000 $empty
done
e2e_key z m 1 Right 1 Right 1 Right 1 Right Right Up 3 a
for seconds in 0.010 0.016 0.024; do
  e2e_key s
  e2e_one_after Down a "$seconds"
  e2e_shot "sim_step_a_$seconds" >/dev/null
  e2e_expect_board "sim_step_a_$seconds" $empty $empty $empty $empty $empty $empty $empty $empty $empty \
    $empty $empty 000003 111100
done

e2e_quit
