// A board cell as one index, and the walk over its neighbours that every group measure and the group
// pop share.
#pragma once

#include <cstdint>

#include "rules/records.h"

// Cell (column, row) of Board is Board[0][0] + column * 16 + row. Ascending indices run column by
// column, rows upwards: the order in which the chain step marks groups.
static_assert(BoardRows == 16, "a cell index splits into column and row by shifting");
constexpr int32_t CellIndex(int32_t column, int32_t row) { return column * BoardRows + row; }
constexpr int32_t ColumnOf(int32_t index) { return index >> 4; }
constexpr int32_t RowOf(int32_t index) { return index & 15; }

// Calls visit(neighbour) for each neighbour of the field cell at index, in the order left, right,
// below, above; none lies beyond the board's sides or above row 11, so groups stay in the field.
template <typename Visit>
inline void ForEachNeighbour(int32_t index, Visit&& visit) {
  const int32_t row = RowOf(index);
  if (index >= BoardRows) visit(index - BoardRows);
  if (index < (BoardColumns - 1) * BoardRows) visit(index + BoardRows);
  if (row > 0) visit(index - 1);
  if (row < FieldRows - 1) visit(index + 1);
}
