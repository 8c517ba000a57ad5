// Settling one column: the gravity pass's effect on a column, shared by the pass itself and the
// solver's settling after a pop.
#pragma once

#include <cstdint>

#include "rules/records.h"

// Lets the cells of rows 0..rows-1 of one column fall: each comes to rest right above the cell or
// wall under it, walls never move, and the cells keep their order. Calls moved(row) for every cell
// that came to rest in a new row.
template <typename OnMove>
inline void SettleColumn(int32_t* cells, int32_t rows, OnMove moved) {
  int32_t restRow = 0;  // where the next falling cell comes to rest
  for (int32_t row = 0; row < rows; ++row) {
    const int32_t code = cells[row];
    if (code == CellEmpty) continue;
    if (code == CellWall) {
      restRow = row + 1;
      continue;
    }
    if (restRow != row) {
      cells[restRow] = code;
      cells[row] = CellEmpty;
      moved(restRow);
    }
    ++restRow;
  }
}
