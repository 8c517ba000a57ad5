# Puzzles through the real clipboard: each worked address is imported with I and Enter, shown on the
# board, and exported with O and Enter; the text after the start mark must come back unchanged.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/address_common.sh"

PAIR="5Mao4_c1s181__v2z"
DIGIT="~009.0.112233807_c1s181__G1c"
FEVER="4M9io_c01s41OE1GA1801__u05"

e2e_start

# A text without "?" is no address: the import screen stays open, and Enter reads the next text.
e2e_clip_set "no address here"
e2e_key i Return
e2e_clip_set "$ADDR_CLASSIC$PAIR"
e2e_key Return
e2e_shot address_pair >/dev/null
e2e_expect_board address_pair 000000 000000 000000 000000 000000 000000 000000 000000 000000 000000 000000 \
  000560 123004
e2e_key o Return
[[ "$(e2e_clip_get)" == *"/simu/pn.html?"* ]] || e2e_fail "pair form: not a classic page: $(e2e_clip_get)"
[ "$(addr_after_mark)" = "$PAIR" ] || e2e_fail "pair form: exported $(addr_after_mark), wanted $PAIR"

# Iron and hard cells: the digit form both ways.
e2e_clip_set "$ADDR_CLASSIC$DIGIT"
e2e_key i Return
e2e_shot address_digit >/dev/null
e2e_expect_board address_digit 000000 000000 000000 000000 000000 000000 000000 000000 000000 009000 000000 \
  112233 807000
e2e_key o Return
[ "$(addr_after_mark)" = "$DIGIT" ] || e2e_fail "digit form: exported $(addr_after_mark), wanted $DIGIT"

# A clipboard text far longer than the address buffer is cut, and what fits still reads.
e2e_clip_set "$ADDR_CLASSIC$PAIR$(printf 'x%.0s' $(seq 3000))"
e2e_key i Return
e2e_shot address_long >/dev/null
e2e_expect_board address_long 000000 000000 000000 000000 000000 000000 000000 000000 000000 000000 000000 \
  000560 123004

# Fever rules (V first): the fever form both ways.
e2e_clip_set "$ADDR_FEVER$FEVER"
e2e_key v i Return
e2e_shot address_fever >/dev/null
e2e_expect_board address_fever 000000 000000 000000 000000 000000 000000 000000 000000 000000 000000 000000 \
  000460 112230
e2e_key o Return
[[ "$(e2e_clip_get)" == *"/simu/fever/pfn.html?"* ]] || e2e_fail "fever form: not a fever page: $(e2e_clip_get)"
[ "$(addr_after_mark)" = "$FEVER" ] || e2e_fail "fever form: exported $(addr_after_mark), wanted $FEVER"

# Under fever rules an empty clipboard still runs the reader, which empties the board.
e2e_clip_set ""
e2e_key i Return
e2e_shot address_fever_empty >/dev/null
e2e_expect_board address_fever_empty 000000 000000 000000 000000 000000 000000 000000 000000 000000 000000 \
  000000 000000 000000

e2e_quit
