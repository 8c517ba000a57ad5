#include "rules/records.h"

void PuzzleState::ApplyGravity() {
  if (dropPending != 1) return;
  // Rows are taken from the bottom up, so everything below the cell being moved already rests and
  // one pass settles the whole board. Walls never move.
  for (int32_t row = 1; row < BoardRows; ++row) {
    for (int32_t column = 0; column < BoardColumns; ++column) {
      const int32_t code = Board[column][row];
      if (code == CellEmpty || code == CellWall || Board[column][row - 1] != CellEmpty) continue;
      Board[column][row - 1] = code;
      Board[column][row] = CellEmpty;
      DropCell(column, row - 1);
    }
  }
  dropPending = 0;
}

void PuzzleState::DropCell(int32_t column, int32_t row) {
  while (row > 0 && Board[column][row] != CellEmpty && Board[column][row - 1] == CellEmpty) {
    Board[column][row - 1] = Board[column][row];
    Board[column][row] = CellEmpty;
    --row;
  }
}
