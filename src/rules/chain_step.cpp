#include <cstring>

#include "rules/records.h"

namespace {

// targetPoppedInMove is cleared only by the conditions that read it, so over a long solve under any
// other condition it keeps growing: let it wrap rather than overflow.
void CountTargetsInMove(int32_t count) {
  Chain.targetPoppedInMove =
      static_cast<int32_t>(static_cast<uint32_t>(Chain.targetPoppedInMove) + static_cast<uint32_t>(count));
}

// Whether a popped colour cell is a target of the clear condition's colour c; the same test decides
// whether it counts for its group.
bool CountsForCondition(int32_t colour) {
  const int32_t c = Puzzle.conditionColor;
  return c == 0 || c == 7 || (c >= 1 && c <= 5 && colour == c);
}

// Counts the group from one cell: every cell of the colour reached through left, right, below and
// above is counted once and marked in VisitedCells. Whether a cell was counted is judged within this
// measure alone, whatever earlier measures left in VisitedCells.
void MeasureFrom(int32_t column, int32_t row) {
  const int32_t colour = Chain.groupColor;
  uint8_t reached[BoardColumns][FieldRows] = {};
  struct Cell {
    int8_t column, row;
  } pending[BoardColumns * FieldRows];
  int count = 0;
  pending[count++] = {static_cast<int8_t>(column), static_cast<int8_t>(row)};
  reached[column][row] = 1;
  while (count > 0) {
    const Cell cell = pending[--count];
    const int32_t c = cell.column, r = cell.row;
    ++Chain.groupSize;
    Chain.VisitedCells[c][r] = 1;
    auto visit = [&](int32_t nc, int32_t nr) {
      if (reached[nc][nr] == 0 && Puzzle.Board[nc][nr] == colour) {
        reached[nc][nr] = 1;
        pending[count++] = {static_cast<int8_t>(nc), static_cast<int8_t>(nr)};
      }
    };
    if (c > 0) visit(c - 1, r);
    if (c < BoardColumns - 1) visit(c + 1, r);
    if (r > 0) visit(c, r - 1);
    if (r < FieldRows - 1) visit(c, r + 1);
  }
}

// The measure of the chain step: there VisitedCells starts cleared and every measure starts from a
// cell that no earlier measure reached, so a group's cells are all unmarked and the marks alone tell
// which were counted. Same counts and marks as MeasureGroup, without its own table of reached cells.
void MeasureUnvisitedGroup(int32_t column, int32_t row) {
  const int32_t colour = Puzzle.Board[column][row];
  Chain.groupColor = colour;
  struct Cell {
    int8_t column, row;
  } pending[BoardColumns * FieldRows];
  int count = 0;
  pending[count++] = {static_cast<int8_t>(column), static_cast<int8_t>(row)};
  Chain.VisitedCells[column][row] = 1;
  while (count > 0) {
    const Cell cell = pending[--count];
    const int32_t c = cell.column, r = cell.row;
    ++Chain.groupSize;
    auto visit = [&](int32_t nc, int32_t nr) {
      if (Chain.VisitedCells[nc][nr] == 0 && Puzzle.Board[nc][nr] == colour) {
        Chain.VisitedCells[nc][nr] = 1;
        pending[count++] = {static_cast<int8_t>(nc), static_cast<int8_t>(nr)};
      }
    };
    if (c > 0) visit(c - 1, r);
    if (c < BoardColumns - 1) visit(c + 1, r);
    if (r > 0) visit(c, r - 1);
    if (r < FieldRows - 1) visit(c, r + 1);
  }
}

}  // namespace

void ChainState::MeasureGroup(int32_t column, int32_t row) {
  const int32_t code = Puzzle.Board[column][row];
  if (!IsColor(code)) return;
  groupColor = code;
  MeasureFrom(column, row);
}

static_assert(BoardRows == 16, "a cell index splits into column and row by shifting");

void ChainState::PopGroup(int32_t column, int32_t row) {
  int32_t* board = &Puzzle.Board[0][0];  // cell (c, r) at c * BoardRows + r
  const int32_t colour = Puzzle.Board[column][row];
  ColorsPoppedInStep[colour - 1] = 1;
  ColorsPoppedInMove[colour - 1] = 1;
  popColor = colour;

  // Every cell of the group pops first, then each popped cell wears its neighbours. Wearing touches
  // only garbage and hard cells, never the group's colour, and what a neighbour becomes depends only on
  // how many popped cells wear it, so this ends exactly where popping and wearing cell by cell does.
  int32_t popped[BoardColumns * FieldRows];
  int poppedCount = 0;
  const int32_t start = column * BoardRows + row;
  board[start] = CellEmpty;
  popped[poppedCount++] = start;
  for (int next = 0; next < poppedCount; ++next) {
    const int32_t index = popped[next];
    const int32_t r = index & (BoardRows - 1);
    auto visit = [&](int32_t neighbour) {
      if (board[neighbour] != colour) return;
      board[neighbour] = CellEmpty;
      popped[poppedCount++] = neighbour;
    };
    if (index >= BoardRows) visit(index - BoardRows);
    if (index < (BoardColumns - 1) * BoardRows) visit(index + BoardRows);
    if (r > 0) visit(index - 1);
    if (r < FieldRows - 1) visit(index + 1);
  }

  if (CountsForCondition(colour)) {
    targetPoppedInStep += poppedCount;
    groupTargetCells += poppedCount;
    CountTargetsInMove(poppedCount);
  }

  // Each popped cell clears its garbage neighbours and wears its hard ones down to garbage.
  int32_t garbageCleared = 0;
  auto wear = [&](int32_t index) {
    int32_t& cell = board[index];
    if (cell == CellGarbage) {
      cell = CellEmpty;
      ++garbageCleared;
    } else if (cell == CellHard) {
      cell = CellGarbage;
    }
  };
  for (int i = 0; i < poppedCount; ++i) {
    const int32_t index = popped[i];
    const int32_t r = index & (BoardRows - 1);
    if (index >= BoardRows) wear(index - BoardRows);
    if (index < (BoardColumns - 1) * BoardRows) wear(index + BoardRows);
    if (r > 0) wear(index - 1);
    if (r < FieldRows - 1) wear(index + 1);
  }
  if (Puzzle.conditionColor == 0 || Puzzle.conditionColor == 6) {  // garbage counts as a target
    targetPoppedInStep += garbageCleared;
    CountTargetsInMove(garbageCleared);
  }

  poppedCells += poppedCount;
  Puzzle.dropPending = 1;
}

void CheckForGroups() {
  Chain.poppedCells = 0;
  Chain.groupPresent = 0;
  for (int32_t column = 0; column < BoardColumns; ++column) {
    for (int32_t row = 0; row < FieldRows; ++row) {
      if (IsColor(Puzzle.Board[column][row])) {
        Chain.MeasureGroup(column, row);
        if (Chain.groupSize >= 4) {
          Chain.chainPending = 1;
          Chain.groupPresent = 1;
        }
      }
      Chain.groupSize = 0;
    }
  }
  Chain.chainStepRequested = 0;
}

void RunChainStep() {
  if (Chain.chainStepRequested != 1) return;
  Chain.poppedCells = 0;
  for (auto& column : Chain.VisitedCells) std::memset(column, 0, FieldRows);

  // Every group of four or more gets one mark, on its first cell in this order; all are marked
  // before any pops.
  for (int32_t column = 0; column < BoardColumns; ++column) {
    for (int32_t row = 0; row < FieldRows; ++row) {
      if (Chain.VisitedCells[column][row] == 0 && IsColor(Puzzle.Board[column][row])) {
        MeasureUnvisitedGroup(column, row);
        if (Chain.groupSize >= 4) {
          Chain.PopMarks[column][row] = 1;
          Chain.historySavePending = 1;
          Chain.stepPopped = 1;
        }
      }
      Chain.groupSize = 0;
    }
  }

  SaveBoardToHistory();  // the board as it was before the pops

  if (Chain.stepPopped == 1) {
    ++Chain.chainCount;
    Chain.stepPopped = 0;
  }

  for (int32_t column = 0; column < BoardColumns; ++column) {
    for (int32_t row = 0; row < FieldRows; ++row) {
      if (Chain.PopMarks[column][row] != 1) continue;
      Chain.PopMarks[column][row] = 0;
      Chain.PopGroup(column, row);
      if (Chain.groupTargetCells > Chain.largestTargetGroup) Chain.largestTargetGroup = Chain.groupTargetCells;
      ++Chain.groupsPoppedInStep;
      Chain.groupTargetCells = 0;
    }
  }

  for (auto& column : Chain.PopMarks) std::memset(column, 0, FieldRows);
  Chain.chainStepRequested = 0;
}
