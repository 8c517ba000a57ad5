// The board editor and the sequence editor: a cursor box, digit keys that write cell codes, M that
// clears, I that switches the board editor between overwriting and inserting, and the arrow keys.
// They run after the frame was drawn, so a change shows in the next frame's picture.
#include "front/front.h"
#include "platform/platform.h"
#include "rules/records.h"

namespace {

// Digit keys 1-9 are consecutive codes starting at Key1; 0 sits after 9.
int DigitKey(int digit) { return digit == 0 ? Key0 : Key1 + digit - 1; }

// The cell of the active sequence under the sequence editor's cursor. Under fever rules each piece
// takes two next-box rows, the upper cells in the even row.
int32_t& SequenceCellAtCursor() {
  const int32_t row = Puzzle.editCursorX;
  const int32_t cell = Puzzle.editCursorY;
  if (Puzzle.feverMode == 0) return Puzzle.ClassicSequence[row][cell];
  const int32_t piece = row / 2;
  const bool upperRow = row % 2 == 0;
  if (cell == 0) return Puzzle.FeverSequence[piece][upperRow ? 1 : 0];
  return Puzzle.FeverSequence[piece][upperRow ? 3 : 2];
}

}  // namespace

void EditBoard() {
  if (Puzzle.editorMode != ModeBoardEditor) return;
  const int32_t x = Puzzle.editCursorX;
  const int32_t y = Puzzle.editCursorY;
  DrawBox(20 * (x + 18), 20 * (21 - y), 20 * (x + 19), 20 * (22 - y), colorText, 0);

  if (Pressed(KeyI)) Puzzle.insertMode = Puzzle.insertMode == 0 ? 1 : 0;

  if (Pressed(Key0)) {
    if (Puzzle.insertMode == 0) Puzzle.Board[x][y] = CellEmpty;
    ShiftColumnAtCursor(0);
  }
  // Ascending order: in insert mode each digit pushes the earlier ones up.
  for (int32_t k = 1; k <= 9; ++k) {
    if (!Pressed(DigitKey(k))) continue;
    ShiftColumnAtCursor(k);
    Puzzle.Board[x][y] = k;
  }

  if (Pressed(KeyM)) {
    for (int32_t column = 0; column < BoardColumns; ++column) {
      for (int32_t row = 0; row < SavedRows; ++row) Puzzle.Board[column][row] = CellEmpty;
    }
  }
}

void ShiftColumnAtCursor(int32_t k) {
  const int32_t x = Puzzle.editCursorX;
  const int32_t y = Puzzle.editCursorY;
  if (Puzzle.insertMode != 1 || Puzzle.Board[x][y] == CellEmpty) return;
  int32_t (&column)[BoardRows] = Puzzle.Board[x];

  if (k == 0) {
    // Close the gap: the cells above the cursor, up to the first empty one, move down a row.
    for (int32_t row = y; row <= 12; ++row) {
      column[row] = column[row + 1];
      if (column[row] == CellEmpty) break;
    }
    return;
  }

  if (y <= 11) {
    int32_t top = 13;
    for (int32_t row = y + 1; row <= 12; ++row) {
      if (column[row] == CellEmpty) {
        top = row;
        break;
      }
    }
    Puzzle.insertTopRow = top;
    for (int32_t row = top; row > y; --row) column[row] = column[row - 1];
  }
  // A cell pushed out of the 13th row is lost.
  column[13] = CellEmpty;
}

void EditSequence() {
  if (Puzzle.editorMode != ModeSequenceEditor) return;
  const int32_t x = Puzzle.editCursorX;
  const int32_t y = Puzzle.editCursorY;
  DrawBox(20 * (y + 27), 20 * (x + 12), 20 * (y + 28), 20 * (x + 13), colorText, 0);

  int32_t& target = SequenceCellAtCursor();
  // Only the empty cell and the five colours; 6-9 write nothing here.
  for (int32_t k = 0; k <= 5; ++k) {
    if (Pressed(DigitKey(k))) target = k;
  }

  if (Pressed(KeyM)) {
    for (int32_t piece = 0; piece < SequenceLength; ++piece) {
      if (Puzzle.feverMode == 0) {
        for (int32_t& cell : Puzzle.ClassicSequence[piece]) cell = CellEmpty;
      } else {
        for (int32_t& cell : Puzzle.FeverSequence[piece]) cell = CellEmpty;
      }
    }
  }
}

void MoveEditCursor() {
  int32_t& x = Puzzle.editCursorX;
  int32_t& y = Puzzle.editCursorY;
  if (Puzzle.editorMode == ModeBoardEditor) {
    // Board: x is the column, y the row counted from the bottom.
    if (Pressed(KeyLeft) && x >= 1) --x;
    if (Pressed(KeyRight) && x <= 4) ++x;
    if (Pressed(KeyDown) && y >= 1) --y;
    if (Pressed(KeyUp) && y <= 11) ++y;
  } else if (Puzzle.editorMode == ModeSequenceEditor) {
    // Next box: x is the row counted from the top, y the cell of the row.
    if (Pressed(KeyLeft) && y >= 1) --y;
    if (Pressed(KeyRight) && y <= 0) ++y;
    if (Pressed(KeyUp) && x >= 1) --x;
    if (Pressed(KeyDown) && x <= 6) ++x;
  }
}
