# An imported puzzle is solved with F, its second answer is opened by number, and every board of
# that answer is checked on the screen, then A puts the puzzle back.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/address_common.sh"

# Four answers; type 13 ("cぷよn箇所同時に消すべし"), colour 6, n 2.
PUZZLE="20020020010010030140xx3ca3ss2kr2qc1qais_s1G1o1__I62"
START=(020000 020000 020000 010000 010000 030001 040041 410314 120334 340224 330232 140132 122234)
ANSWER2=(
  "020000 020000 020000 010000 010000 030001 040041 410314 120334 340224 330232 140132 122234"
  "020000 020000 020000 010000 010000 030001 040341 410314 120334 340224 330232 143132 122234"
  "020000 020000 020000 010000 010000 030001 040001 410044 120014 340224 330232 143132 122234"
  "020000 020000 020000 010000 010000 030000 040000 410000 120011 340221 330232 143132 122234"
  "020000 020000 020000 010000 010000 030000 040040 410040 120011 340221 330232 143132 122234"
  "020000 020000 020000 010000 010000 030000 040040 410040 120111 340221 333232 143132 122234"
  "000000 020000 020000 020000 010000 010000 030000 040040 010040 420220 140232 140132 122234"
)

e2e_start
e2e_clip_set "$ADDR_CLASSIC$PUZZLE"
e2e_key i Return
e2e_shot solve_puzzle >/dev/null
e2e_expect_board solve_puzzle "${START[@]}"

# F solves; F on the result opens the answer-number prompt.
e2e_key f
sleep 0.3
e2e_key f
e2e_type 2
e2e_key Return

last=$((${#ANSWER2[@]} - 1))
for step in $(seq 0 "$last"); do
  [ "$step" -gt 0 ] && e2e_key Down
  e2e_shot "solve_answer2_board$step" >/dev/null
  # shellcheck disable=SC2086
  e2e_expect_board "solve_answer2_board$step" ${ANSWER2[$step]}
done
# Down on the last board stays there; Up goes back one.
e2e_key Down
e2e_shot solve_answer2_past_end >/dev/null
# shellcheck disable=SC2086
e2e_expect_board solve_answer2_past_end ${ANSWER2[$last]}
e2e_key Up
e2e_shot solve_answer2_back >/dev/null
# shellcheck disable=SC2086
e2e_expect_board solve_answer2_back ${ANSWER2[$((last - 1))]}

# A returns to the menu with the puzzle's own board.
e2e_key a
e2e_shot solve_back_in_menu >/dev/null
e2e_expect_board solve_back_in_menu "${START[@]}"

e2e_quit
