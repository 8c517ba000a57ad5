// Which address form the import and export screens read or write: the one place that decides it,
// so that the screens, the tests and the fuzzer all run the same choice.
#include <cstring>

#include "exchange/address.h"
#include "platform/platform.h"
#include "rules/records.h"

namespace {

// Only the first 100 characters are searched for the start mark, so that a text that merely
// mentions a "?" far down is not taken for an address.
constexpr int32_t StartMarkSearchLength = 100;

}  // namespace

UrlForm ImportUrl() {
  std::memset(Puzzle.UrlBuffer, 0, sizeof Puzzle.UrlBuffer);
  // Bounded by the buffer: a longer clipboard text is cut at 999 characters.
  ReadClipboardText(Puzzle.UrlBuffer, sizeof Puzzle.UrlBuffer);
  return ReadUrlBuffer();
}

UrlForm ReadUrlBuffer() {
  if (Puzzle.feverMode == 1) {
    ReadFeverUrl();
    return UrlForm::Fever;
  }
  for (int32_t i = 0; i < StartMarkSearchLength; ++i) {
    if (Puzzle.UrlBuffer[i] != '?') continue;
    if (Puzzle.UrlBuffer[i + 1] == '~') {
      ReadClassicDigitUrl();
      return UrlForm::ClassicDigit;
    }
    ReadClassicUrl();
    return UrlForm::ClassicPair;
  }
  return UrlForm::None;
}

UrlForm ExportUrl() {
  std::memset(Puzzle.UrlBuffer, 0, sizeof Puzzle.UrlBuffer);
  Puzzle.CountBoardStats();

  if (Puzzle.feverMode == 1) {
    WriteFeverUrl();
    return UrlForm::Fever;
  }
  if (Puzzle.ironCount != 0 || Puzzle.hardCount != 0) {
    // The pair-form board code cannot carry iron or hard cells.
    WriteClassicDigitUrl();
    return UrlForm::ClassicDigit;
  }
  WriteClassicUrl();
  return UrlForm::ClassicPair;
}
