#include <cstring>

#include "rules/cells.h"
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

// Counts into groupSize the group through the colour cell (column, row), sets groupColor to its colour
// and marks its cells in VisitedCells. reached holds the cells this measure has entered: the group
// measure gives a table of its own, since marks that earlier measures left must not stop it; the chain
// step gives VisitedCells itself, which there starts cleared, and every measure starts from a cell no
// earlier measure reached, so the group's cells are all unmarked and the marks alone tell which were
// counted. Inlined into both, so that in the chain step the two marks of a cell are one store.
[[gnu::always_inline]] inline void MeasureFrom(int32_t column, int32_t row,
                                               uint8_t (&reached)[BoardColumns][SavedRows]) {
  const int32_t* board = &Puzzle.Board[0][0];
  const int32_t colour = board[CellIndex(column, row)];
  Chain.groupColor = colour;
  int32_t pending[BoardColumns * FieldRows];
  int count = 0;
  pending[count++] = CellIndex(column, row);
  reached[column][row] = 1;
  Chain.VisitedCells[column][row] = 1;
  while (count > 0) {
    const int32_t index = pending[--count];
    ++Chain.groupSize;
    ForEachNeighbour(index, [&](int32_t neighbour) {
      const int32_t c = ColumnOf(neighbour), r = RowOf(neighbour);
      if (reached[c][r] == 0 && board[neighbour] == colour) {
        reached[c][r] = 1;
        Chain.VisitedCells[c][r] = 1;
        pending[count++] = neighbour;
      }
    });
  }
}

}  // namespace

void ChainState::MeasureGroup(int32_t column, int32_t row) {
  const int32_t code = Puzzle.Board[column][row];
  if (!IsColor(code)) return;
  uint8_t reached[BoardColumns][SavedRows] = {};
  MeasureFrom(column, row, reached);
}

void ChainState::PopGroup(int32_t column, int32_t row) {
  int32_t* board = &Puzzle.Board[0][0];
  const int32_t colour = Puzzle.Board[column][row];
  ColorsPoppedInStep[colour - 1] = 1;
  ColorsPoppedInMove[colour - 1] = 1;
  popColor = colour;

  // Every cell of the group pops first, then each popped cell wears its neighbours. Wearing touches
  // only garbage and hard cells, never the group's colour, and what a neighbour becomes depends only on
  // how many popped cells wear it, so this ends exactly where popping and wearing cell by cell does.
  int32_t popped[BoardColumns * FieldRows];
  int poppedCount = 0;
  const int32_t start = CellIndex(column, row);
  board[start] = CellEmpty;
  popped[poppedCount++] = start;
  for (int next = 0; next < poppedCount; ++next) {
    ForEachNeighbour(popped[next], [&](int32_t neighbour) {
      if (board[neighbour] != colour) return;
      board[neighbour] = CellEmpty;
      popped[poppedCount++] = neighbour;
    });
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
  for (int i = 0; i < poppedCount; ++i) ForEachNeighbour(popped[i], wear);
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
        MeasureFrom(column, row, Chain.VisitedCells);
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
      if (Chain.groupTargetCells > Chain.largestTargetGroup) {
        Chain.largestTargetGroup = Chain.groupTargetCells;
      }
      ++Chain.groupsPoppedInStep;
      Chain.groupTargetCells = 0;
    }
  }

  for (auto& column : Chain.PopMarks) std::memset(column, 0, FieldRows);
  Chain.chainStepRequested = 0;
}
