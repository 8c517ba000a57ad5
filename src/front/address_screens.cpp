// The address screens: Enter on the import screen reads a simulator page address from the clipboard,
// Enter on the export screen writes the puzzle to the clipboard as one. Every reader and writer
// returns to the menu itself; a text without an address leaves the import screen open.
#include "exchange/address.h"
#include "front/front.h"
#include "rules/records.h"

void HandleAddressKeys() {
  if (!Pressed(KeyEnter)) return;
  if (Puzzle.editorMode == ModeAddressImport) {
    ImportUrl();
  } else if (Puzzle.editorMode == ModeAddressExport) {
    ExportUrl();
  }
}
