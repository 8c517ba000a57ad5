# A small puzzle is drawn with the board and sequence editors, solved with F, its answer opened by
# number and stepped through with Down and Up; each board on the screen is read back from the cell
# centres and compared with the answer's boards.
source "$(dirname "$0")/lib.sh"

# Fails unless the board in screenshot NAME shows rows 2..0 as given, with rows 12..3 empty.
expect_board() {
  local name=$1
  shift
  e2e_expect_board "$name" $(for _ in $(seq 10); do echo 000000; done) "$@"
}

# Reds and greens that one pair, red below green in the second column, clears as a 2-chain: the
# reds pop, the greens above them fall onto the greens of the third column, and they pop too.
START=(200000 102000 112000)
# The one answer: the start board, the pair landed, the board before the greens pop, the empty board.
ANSWER=("${START[*]}" "220000 112000 112000" "000000 002000 222000" "000000 000000 000000")

e2e_start

# Board editor: the cursor starts on the bottom-left cell.
e2e_key z 1 Up 1 Up 2 Right Down Down 1 Right 2 Up 2 a
# Sequence editor: the first pair, axis red and child green.
e2e_key x 1 Right 2 a
e2e_shot answers_puzzle >/dev/null
expect_board answers_puzzle "${START[@]}"
# The pair waits in the next box's first slot: axis at (550, 250), child at (570, 250).
[ "$(e2e_pixel answers_puzzle 550 250)" = "255 0 0" ] || e2e_fail "the pair's axis is not red in the next box"
[ "$(e2e_pixel answers_puzzle 570 250)" = "0 255 0" ] || e2e_fail "the pair's child is not green in the next box"

# F solves (in the frame after the key); F on the result screen opens the answer-number prompt.
e2e_key f
sleep 0.3
e2e_key f
e2e_type 1
e2e_key Return

last=$((${#ANSWER[@]} - 1))
for step in $(seq 0 "$last"); do
  [ "$step" -gt 0 ] && e2e_key Down
  e2e_shot "answers_board$step" >/dev/null
  # shellcheck disable=SC2086
  expect_board "answers_board$step" ${ANSWER[$step]}
done

# Down on the last board stays there; Up walks back to the first board and stays there.
e2e_key Down
e2e_shot answers_past_last >/dev/null
# shellcheck disable=SC2086
expect_board answers_past_last ${ANSWER[$last]}
for _ in $(seq "$last"); do e2e_key Up; done
e2e_key Up
e2e_shot answers_back_at_first >/dev/null
expect_board answers_back_at_first "${START[@]}"

# A returns to the menu with the puzzle's board.
e2e_key Down Down a
e2e_shot answers_menu >/dev/null
expect_board answers_menu "${START[@]}"

e2e_quit
