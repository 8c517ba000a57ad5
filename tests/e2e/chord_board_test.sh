#!/usr/bin/env bash
# Playback or the simulation opened in the same frame as A or Up keeps the user's board: a board drawn
# after such a chord survives the next visit, and no older board comes back. Read from the screen.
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

e2e_quit
