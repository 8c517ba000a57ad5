# Helpers of the address end-to-end tests, sourced after lib.sh.

# The classic and fever page beginnings that the tests put on the clipboard; the readers take any
# scheme and host.
# shellcheck disable=SC2034  # used by the tests that source this file
ADDR_CLASSIC="http://host.invalid/simu/pn.html?"
# shellcheck disable=SC2034
ADDR_FEVER="http://host.invalid/simu/fever/pfn.html?"

# Prints rows 12..0 of the board shown in screenshot NAME, one line of six cell codes per row, read
# from the pixels: the centre of each cell gives its colour, and a corner point tells the squares
# (wall, hard) from the circles (garbage shares the hard grey). "?" marks a colour of no cell code.
addr_board_rows() {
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
addr_expect_board() {
  local name=$1
  shift
  local want got
  want=$(printf '%s\n' "$@")
  got=$(addr_board_rows "$name")
  [ "$got" = "$want" ] || e2e_fail "board of $name, shown and wanted, top row first:
$(paste -d ' ' <(echo "$got") <(echo "$want") | awk '{ print "  " $1 "  " $2 ($1 == $2 ? "" : "  <") }')"
}

# The clipboard text after its first "?".
addr_after_mark() {
  local text
  text=$(e2e_clip_get)
  [[ "$text" == *"?"* ]] || { echo "(no ? in: $text)"; return; }
  echo "${text#*\?}"
}
