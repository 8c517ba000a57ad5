#include "rules/records.h"
#include "rules/settle.h"

void PuzzleState::ApplyGravity() {
  if (dropPending != 1) return;
  // Column by column from the bottom up: each cell comes to rest right above the cell or wall under
  // it, which is where the row-by-row pass from the bottom puts it. Walls never move, and the cells of
  // a column keep their order.
  for (int32_t column = 0; column < BoardColumns; ++column) {
    SettleColumn(Board[column], BoardRows, [](int32_t) {});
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
