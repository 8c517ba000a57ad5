// The address screens: Enter on the import screen reads a simulator page address from the clipboard,
// Enter on the export screen writes the puzzle to the clipboard as one. Every reader and writer
// returns to the menu itself.
#include <cstring>

#include "exchange/address.h"
#include "front/front.h"
#include "platform/platform.h"
#include "rules/records.h"

namespace {

// Only the first 100 characters are searched for the start mark, so that a text that merely
// mentions a "?" far down is not taken for an address.
constexpr int StartMarkSearchLength = 100;

void ImportAddress() {
  std::memset(Puzzle.UrlBuffer, 0, sizeof Puzzle.UrlBuffer);
  // Bounded by the buffer: a longer clipboard text is cut at 999 characters.
  ReadClipboardText(Puzzle.UrlBuffer, sizeof Puzzle.UrlBuffer);

  if (Puzzle.feverMode == 1) {
    ReadFeverUrl();
    return;
  }
  for (int32_t i = 0; i < StartMarkSearchLength; ++i) {
    if (Puzzle.UrlBuffer[i] != '?') continue;
    if (Puzzle.UrlBuffer[i + 1] == '~') {
      ReadClassicDigitUrl();
    } else {
      ReadClassicUrl();
    }
    return;
  }
  // No address: the screen stays open for another try.
}

void ExportAddress() {
  std::memset(Puzzle.UrlBuffer, 0, sizeof Puzzle.UrlBuffer);
  Puzzle.CountBoardStats();

  if (Puzzle.feverMode == 1) {
    WriteFeverUrl();
  } else if (Puzzle.ironCount != 0 || Puzzle.hardCount != 0) {
    // The pair-form board code cannot carry iron or hard cells.
    WriteClassicDigitUrl();
  } else {
    WriteClassicUrl();
  }
}

}  // namespace

void HandleAddressKeys() {
  if (KeyHoldFrames[KeyEnter] != 1) return;
  if (Puzzle.editorMode == 15) {
    ImportAddress();
  } else if (Puzzle.editorMode == 16) {
    ExportAddress();
  }
}
