# Helpers of the address end-to-end tests, sourced after lib.sh.

# The classic and fever page beginnings that the tests put on the clipboard; the readers take any
# scheme and host.
# shellcheck disable=SC2034  # used by the tests that source this file
ADDR_CLASSIC="http://host.invalid/simu/pn.html?"
# shellcheck disable=SC2034
ADDR_FEVER="http://host.invalid/simu/fever/pfn.html?"

# The clipboard text after its first "?".
addr_after_mark() {
  local text
  text=$(e2e_clip_get)
  [[ "$text" == *"?"* ]] || { echo "(no ? in: $text)"; return; }
  echo "${text#*\?}"
}
