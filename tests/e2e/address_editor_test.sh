# A puzzle drawn with the board and sequence editors and the condition list is exported: with a hard
# and an iron cell in the digit form, and once they are erased in the pair form.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/address_common.sh"

e2e_start

# Board: row 0 = red, green, blue, -, -, iron; row 1 = hard in column 0. The cursor starts bottom left.
e2e_key z 1 Right 2 Right 3 Right Right Right 8 Up Left Left Left Left Left 9 a
# Pairs (1, 2), (3, 3), (5, 1): the cursor starts on the axis of the top pair.
e2e_key x 1 Right 2 Down 3 Left 3 Down 5 Right 1 a
# Condition 2 ("n連鎖＆cぷよ全て消すべし") with c = 3 and n = 5.
e2e_key c Down Down Return
e2e_type 3
e2e_key Return
e2e_type 5
e2e_key Return

e2e_shot editor_drawn >/dev/null
e2e_expect_board editor_drawn 000000 000000 000000 000000 000000 000000 000000 000000 000000 000000 000000 \
  900000 123008

e2e_key o Return
want="~9.123008_c1s181__w35"
[[ "$(e2e_clip_get)" == *"/simu/pn.html?~"* ]] || e2e_fail "not a digit-form page: $(e2e_clip_get)"
[ "$(addr_after_mark)" = "$want" ] || e2e_fail "digit form: exported $(addr_after_mark), wanted $want"

# Erase the hard and the iron cell: the pair form.
e2e_key z Up 0 Down Right Right Right Right Right 0 a
e2e_key o Return
want="ao0_c1s181__w35"
[ "$(addr_after_mark)" = "$want" ] || e2e_fail "pair form: exported $(addr_after_mark), wanted $want"

e2e_quit
