#include "front/front.h"
#include "rules/records.h"

namespace {

bool Pressed(int key) { return KeyHoldFrames[key] == 1; }

}  // namespace

// The menu keys act only in the menu, and only the first of them in this order; V only when none did.
// A acts on the mode the menu keys left, so a menu key and A together enter that mode and leave it.
void HandleMenuKeys() {
  if (Pressed(KeyZ) && Puzzle.editorMode == 0) {
    Puzzle.editorMode = 1;
    Puzzle.insertMode = 0;
  }
  if (Pressed(KeyX) && Puzzle.editorMode == 0) Puzzle.editorMode = 2;
  if (Pressed(KeyC) && Puzzle.editorMode == 0) Puzzle.editorMode = 3;
  if (Pressed(KeyL) && Puzzle.editorMode == 0) {
    Puzzle.editorMode = 5;
    Puzzle.dropPending = 1;
  }
  if (Pressed(KeyF) && Puzzle.editorMode == 0) Puzzle.editorMode = 6;
  if (Pressed(KeyD) && Puzzle.editorMode == 0) {
    Puzzle.editorMode = 7;
    BeginHistory();
    Puzzle.dropPending = 1;
  }
  if (Pressed(KeyS) && Puzzle.editorMode == 0) {
    Puzzle.editorMode = 8;
    BeginHistory();
  }
  if (Pressed(KeyI) && Puzzle.editorMode == 0) Puzzle.editorMode = 15;
  if (Pressed(KeyO) && Puzzle.editorMode == 0) Puzzle.editorMode = 16;
  if (Pressed(KeyV) && Puzzle.editorMode == 0) Puzzle.feverMode = Puzzle.feverMode == 0 ? 1 : 0;

  if (Pressed(KeyA) && Puzzle.editorMode != 0) {
    // Screens that step through the history leave the board as it was when they began.
    const int32_t m = Puzzle.editorMode;
    if (m == 7 || m == 8 || m == 10 || m == 12 || m == 14) RewindHistory();
    Puzzle.editorMode = 0;
    Puzzle.editCursorX = 0;
    Puzzle.editCursorY = 0;
    Puzzle.pieceIndex = 0;
    Puzzle.pieceColumn = 2;
    Puzzle.pieceRotation = 1000;
    Puzzle.pieceAdvance = 0;
    for (int column = 0; column < BoardColumns; ++column) {
      for (int row = SavedRows; row < BoardRows; ++row) Puzzle.Board[column][row] = CellEmpty;
    }
  }
}
