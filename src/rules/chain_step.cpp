#include <cstring>

#include "rules/records.h"

namespace {

bool IsColor(int32_t code) { return code >= CellRed && code <= CellPurple; }

// Whether a popped colour cell is a target of the clear condition's colour c; the same test decides
// whether it counts for its group.
bool CountsForCondition(int32_t colour) {
  const int32_t c = Puzzle.conditionColor;
  return c == 0 || c == 7 || (c >= 1 && c <= 5 && colour == c);
}

// The cells reached by one measure, one bit per field cell (column * 12 + row): whether a cell was
// counted is judged within the measure alone, whatever earlier measures left in VisitedCells.
struct FieldMask {
  uint64_t bits[2];
  bool TestAndSet(int32_t column, int32_t row) {
    const int index = column * FieldRows + row;
    const uint64_t bit = uint64_t{1} << (index & 63);
    uint64_t& word = bits[index >> 6];
    if (word & bit) return true;
    word |= bit;
    return false;
  }
};

// Depth-first count of the group through left, right, below, above; at most 72 levels deep.
void MeasureFrom(int32_t column, int32_t row, FieldMask& reached) {
  if (Puzzle.Board[column][row] != Chain.groupColor || reached.TestAndSet(column, row)) return;
  ++Chain.groupSize;
  Chain.VisitedCells[column][row] = 1;
  if (column > 0) MeasureFrom(column - 1, row, reached);
  if (column < BoardColumns - 1) MeasureFrom(column + 1, row, reached);
  if (row > 0) MeasureFrom(column, row - 1, reached);
  if (row < FieldRows - 1) MeasureFrom(column, row + 1, reached);
}

// Clears a garbage neighbour of a popped cell and wears a hard one down to garbage.
void WearNeighbour(int32_t column, int32_t row) {
  int32_t& cell = Puzzle.Board[column][row];
  if (cell == CellGarbage) {
    cell = CellEmpty;
    if (Puzzle.conditionColor == 0 || Puzzle.conditionColor == 6) {
      ++Chain.targetPoppedInStep;
      ++Chain.targetPoppedInMove;
    }
  }
  if (cell == CellHard) cell = CellGarbage;
}

}  // namespace

void ChainState::MeasureGroup(int32_t column, int32_t row) {
  const int32_t code = Puzzle.Board[column][row];
  if (!IsColor(code)) return;
  groupColor = code;
  FieldMask reached{};
  MeasureFrom(column, row, reached);
}

void ChainState::PopGroup(int32_t column, int32_t row) {
  const int32_t colour = Puzzle.Board[column][row];
  ColorsPoppedInStep[colour - 1] = 1;
  ColorsPoppedInMove[colour - 1] = 1;
  const bool counts = CountsForCondition(colour);
  if (counts) {
    ++targetPoppedInStep;
    ++targetPoppedInMove;
  }
  popColor = colour;
  if (counts) ++groupTargetCells;
  Puzzle.Board[column][row] = CellEmpty;

  const bool left = column > 0, right = column < BoardColumns - 1, below = row > 0, above = row < FieldRows - 1;
  if (left && Puzzle.Board[column - 1][row] == popColor) PopGroup(column - 1, row);
  if (right && Puzzle.Board[column + 1][row] == popColor) PopGroup(column + 1, row);
  if (below && Puzzle.Board[column][row - 1] == popColor) PopGroup(column, row - 1);
  if (above && Puzzle.Board[column][row + 1] == popColor) PopGroup(column, row + 1);

  // Only after everything reached from this cell has popped: the garbage and hard cells next to it.
  if (left) WearNeighbour(column - 1, row);
  if (right) WearNeighbour(column + 1, row);
  if (below) WearNeighbour(column, row - 1);
  if (above) WearNeighbour(column, row + 1);

  ++poppedCells;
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
      if (Chain.VisitedCells[column][row] == 0) {
        Chain.MeasureGroup(column, row);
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
