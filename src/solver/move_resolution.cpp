// Move resolution: one move of a line (the piece falls, its chain runs step by step, the clear condition
// is tested, the line goes deeper) and the bounds drawn from the board statistics, which the rules
// count (rules/board_stats.h).
//
// Per depth, StartBoards keeps what every move of that depth shares: the packed counters of its start
// board and of the pieces after that depth's piece, the board's column tops, and what the moves before
// that depth cleared. The move at depth d - 1 fills the entry of depth d right before it searches the
// placements of depth d and drops it when that search returns, so an entry is known exactly while the
// moves of its depth, and the deeper moves of their lines, are resolved. Depth 0 has none: its start
// board is the puzzle's own, which can hold groups of four.
//
// Past depth 0 a move starts on the final board of the move before: settled, and without a group of
// four, since that move's chain ended with a step that popped nothing. On such a board cheaper work
// stands in for the gravity pass and the full chain step and ends on the same boards and counters:
// - LandPiece puts the piece's cells straight onto the column tops, where the gravity pass would let
//   them fall, and empties rows 13-15 as the move does. A piece with a wall in rows 13-15, which only
//   the gravity pass handles, takes the pass and a full first chain step, as every move at depth 0 does.
// - RunChainStepThrough measures only the groups through the cells that the piece or a fall has just
//   filled: a group without such a cell stood whole on the board before, where no group of four was
//   left. It marks the same groups, appends the same board and pops in the same order as RunChainStep.
// - SettleAfterPops compacts only the columns a step can have changed, as the gravity pass compacts
//   them, and lists the cells that fell, for the next step to look through.
// - A move that lands its piece and pops nothing ends on its start board plus the landed cells, so its
//   statistics add the landed cells' counters to the cached ones instead of rescanning the board.
//
// The condition type arrives twice: as the argument t, which the solver run passes down through the
// placement searches, and as the member conditionType, which the line totals, the earlier moves and the
// board statistics read. During a solve both hold the same value: the solve is started with
// conditionType.

#include <bit>
#include <cmath>

#include "rules/board_stats.h"
#include "rules/cells.h"
#include "rules/records.h"
#include "rules/settle.h"
#include "solver/solver.h"

namespace {

// What the earlier moves of the line cleared, for the conditions totalled over the line; it stays fixed
// while a move resolves.
struct EarlierMoves {
  uint32_t colours;  // bit k: colour k + 1 popped at some depth below this one
  int32_t targets;   // target cells cleared at the depths below this one
};

// What every move of a depth shares, kept while the placements of that depth are searched: all of them
// start on one board, and one that pops nothing ends on it plus the piece's cells, so neither the
// landing nor the statistics need to rescan it.
struct StartBoard {
  PackedCounts counts;         // the start board, with the pieces after that depth's piece
  int32_t tops[BoardColumns];  // per column, the row above its highest cell of rows 0-12
  EarlierMoves earlier;        // what the moves before that depth cleared
  bool known;
};
StartBoard StartBoards[SequenceLength];

// The row above the highest cell of rows 0-12 of a column.
int32_t ColumnTop(const int32_t* cells) {
  int32_t top = SavedRows;
  while (top > 0 && cells[top - 1] == CellEmpty) --top;
  return top;
}

// The per-step test: sets the flag of the condition when the step's counter meets n.
void TestStep(int32_t t) {
  const int32_t n = Puzzle.conditionCount;
  switch (t) {
    case ConditionColorsAtOnce:
    case ConditionColorsAtOnceOrMore: {
      int32_t colours = 0;
      for (int32_t k = 0; k < ColorCount; ++k) colours += Chain.ColorsPoppedInStep[k];
      if (t == ConditionColorsAtOnce ? colours == n : colours >= n) Puzzle.colorsMet = 1;
      break;
    }
    case ConditionBlobsAtOnce: if (Chain.targetPoppedInStep == n) Puzzle.targetStepMet = 1; break;
    case ConditionBlobsAtOnceOrMore: if (Chain.targetPoppedInStep >= n) Puzzle.targetStepMet = 1; break;
    case ConditionColorsTotalOrMore: if (Puzzle.colorsCleared >= n) Puzzle.colorTotalMet = 1; break;
    case ConditionBlobsTotalOrMore: if (Puzzle.targetTotal >= n) Puzzle.targetTotalMet = 1; break;
    case ConditionGroupsAtOnce: if (Chain.groupsPoppedInStep == n) Puzzle.groupsMet = 1; break;
    case ConditionGroupsAtOnceOrMore: if (Chain.groupsPoppedInStep >= n) Puzzle.groupsMet = 1; break;
    case ConditionGroupSize: if (Chain.largestTargetGroup == n) Puzzle.largestGroupMet = 1; break;
    case ConditionGroupSizeOrMore: if (Chain.largestTargetGroup >= n) Puzzle.largestGroupMet = 1; break;
    default: break;
  }
}

// The end-of-move test; records the line when the condition holds. For the conditions that ask for a
// cleared field the board statistics of the final board must have been counted.
void TestMoveEnd(int32_t t) {
  const int32_t n = Puzzle.conditionCount;
  bool met = false;
  switch (t) {
    case ConditionClearAll: met = Puzzle.targetVisible == 0; break;
    case ConditionChain: met = Chain.chainCount == n; break;
    case ConditionChainClearAll: met = Chain.chainCount == n && Puzzle.targetVisible == 0; break;
    case ConditionChainOrMore: met = Chain.chainCount >= n; break;
    case ConditionChainOrMoreClearAll: met = Chain.chainCount >= n && Puzzle.targetVisible == 0; break;
    case ConditionColorsTotal: met = Puzzle.colorsCleared == n; break;
    case ConditionBlobsTotal: met = Puzzle.targetTotal == n; break;
    default: break;
  }
  if (met) {
    Puzzle.RecordAnswer();
    return;
  }
  uint8_t* flag;  // the conditions tested step by step, through the flag that their steps set
  switch (t) {
    case ConditionColorsAtOnce: case ConditionColorsAtOnceOrMore: flag = &Puzzle.colorsMet; break;
    case ConditionBlobsAtOnce: case ConditionBlobsAtOnceOrMore: flag = &Puzzle.targetStepMet; break;
    case ConditionColorsTotalOrMore: flag = &Puzzle.colorTotalMet; break;
    case ConditionBlobsTotalOrMore: flag = &Puzzle.targetTotalMet; break;
    case ConditionGroupsAtOnce: case ConditionGroupsAtOnceOrMore: flag = &Puzzle.groupsMet; break;
    case ConditionGroupSize: case ConditionGroupSizeOrMore: flag = &Puzzle.largestGroupMet; break;
    default: return;
  }
  if (*flag == 1) {
    Puzzle.RecordAnswer();
    *flag = 0;
  }
}

// Whether the rest of the sequence can still meet the condition, from the board statistics.
bool BoundHolds(int32_t t) {
  const int32_t n = Puzzle.conditionCount;
  switch (t) {
    case ConditionClearAll:
    case ConditionColorsTotal: case ConditionColorsTotalOrMore:
    case ConditionBlobsTotal: case ConditionBlobsTotalOrMore:
      return true;
    case ConditionChain: case ConditionChainClearAll:
    case ConditionChainOrMore: case ConditionChainOrMoreClearAll:
    case ConditionGroupsAtOnce: case ConditionGroupsAtOnceOrMore:
      return Puzzle.possibleClears >= static_cast<double>(n);
    case ConditionColorsAtOnce: case ConditionColorsAtOnceOrMore:
      return Puzzle.colorsAvailable >= n;
    case ConditionBlobsAtOnce: case ConditionBlobsAtOnceOrMore:
    case ConditionGroupSize: case ConditionGroupSizeOrMore:
      return Puzzle.targetOnBoard + Puzzle.pieceColorCells >= n;
    default: return false;
  }
}

// What the moves at the depths below this one cleared, for the conditions totalled over the line.
EarlierMoves SumEarlierMoves(int32_t depth) {
  EarlierMoves earlier{0, 0};
  const int32_t type = Puzzle.conditionType;
  if (type == ConditionColorsTotal || type == ConditionColorsTotalOrMore) {
    for (int32_t k = 0; k < ColorCount; ++k) {
      for (int32_t e = 0; e < depth; ++e) {
        if (Puzzle.ColorPoppedByDepth[k][e] == 1) earlier.colours |= 1u << k;
      }
    }
  }
  if (type == ConditionBlobsTotal || type == ConditionBlobsTotalOrMore) {
    for (int32_t e = 0; e < depth; ++e) earlier.targets += Puzzle.TargetPoppedByDepth[e];
  }
  return earlier;
}

// The totalled conditions follow the whole line: fold this step into the move's entry and total the line.
void UpdateLineTotals(int32_t depth, const EarlierMoves& earlier) {
  const int32_t type = Puzzle.conditionType;
  if (type == ConditionColorsTotal || type == ConditionColorsTotalOrMore) {
    uint32_t colours = earlier.colours;
    for (int32_t k = 0; k < ColorCount; ++k) {
      Puzzle.ColorPoppedByDepth[k][depth] = Chain.ColorsPoppedInMove[k];
      if (Chain.ColorsPoppedInMove[k] == 1) colours |= 1u << k;
    }
    // A table rather than std::popcount, which without -march is a library call.
    constexpr int8_t BitCounts[32] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,
                                      1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5};
    Puzzle.colorsCleared = BitCounts[colours];
  }
  if (type == ConditionBlobsTotal || type == ConditionBlobsTotalOrMore) {
    Puzzle.TargetPoppedByDepth[depth] += Chain.targetPoppedInMove;
    Chain.targetPoppedInMove = 0;
    Puzzle.targetTotal = earlier.targets + Puzzle.TargetPoppedByDepth[depth];
  }
}

// A cell of the field that a piece or a fall has just filled, as its cell index, which also orders
// cells as the chain step does: a new group can only form through such cells, since every group of
// four on the board before was popped.
using FieldCell = int32_t;
constexpr uint32_t AllColumns = (1u << BoardColumns) - 1;

// Lets the piece in rows 13-15 fall onto a settled board: each of its cells, lowest first, comes to rest
// right above the highest cell of its column, where the gravity pass would put it, or stays above the
// 13th row when the column is full, where the move clears it. Lists the cells that came to rest in the
// field and adds what the cells that came to rest in rows 0-12 add to the packed board counters.
// Returns false, having moved nothing, if a wall waits there, which only the gravity pass handles.
// tops, when given, holds the column tops of the board.
bool LandPiece(const int32_t* tops, FieldCell* landed, int& landedCount, PackedCounts& added) {
  landedCount = 0;
  uint32_t pieceColumns = 0;
  for (int32_t column = 0; column < BoardColumns; ++column) {
    const int32_t* cells = Puzzle.Board[column];
    if ((cells[13] | cells[14] | cells[15]) == 0) continue;
    if (cells[13] == CellWall || cells[14] == CellWall || cells[15] == CellWall) return false;
    pieceColumns |= 1u << column;
  }
  const uint64_t* increments = IncrementsFor(Puzzle.conditionColor);
  for (; pieceColumns != 0; pieceColumns &= pieceColumns - 1) {
    const int32_t column = std::countr_zero(pieceColumns);
    int32_t* cells = Puzzle.Board[column];
    int32_t top = tops != nullptr ? tops[column] : ColumnTop(cells);
    for (int32_t row = SavedRows; row < BoardRows && top < SavedRows; ++row) {
      if (cells[row] == CellEmpty) continue;
      const uint64_t increment = increments[CodeSlot(cells[row])];
      cells[top] = cells[row];
      cells[row] = CellEmpty;
      added.board += increment;
      if (top < FieldRows) {
        added.field += increment;
        landed[landedCount++] = CellIndex(column, top);
      }
      ++top;
    }
    // What did not fit above a full column goes, as the move clears rows 13-15.
    cells[13] = cells[14] = cells[15] = CellEmpty;
  }
  return true;
}

// The gravity pass after a step that popped: the same compaction of each column as the pass, which
// also lists the field cells that moved. Only the given columns (bit c for column c) can have lost a
// cell: every other column of the settled board stays as it is. Rows 13-15 are empty while a move
// resolves, so the compaction ends at row 12.
void SettleAfterPops(uint32_t columns, FieldCell* moved, int& movedCount) {
  movedCount = 0;
  for (; columns != 0; columns &= columns - 1) {
    const int32_t column = std::countr_zero(columns);
    SettleColumn(Puzzle.Board[column], SavedRows, [&](int32_t row) {
      if (row < FieldRows) moved[movedCount++] = CellIndex(column, row);
    });
  }
  Puzzle.dropPending = 0;
}

// Measures the whole group through the cell at index start, marking its cells in reached; returns its
// size, sets first to its first cell in the chain step's order, the lowest cell of its leftmost column
// (the smallest index), and columns to the columns it spans (bit c for column c).
int32_t MeasureGroupThrough(int32_t start, uint8_t (&reached)[BoardColumns * BoardRows], int32_t& first,
                            uint32_t& columns) {
  const int32_t* board = &Puzzle.Board[0][0];
  const int32_t colour = board[start];
  int32_t pending[BoardColumns * FieldRows];
  int count = 0;
  int32_t size = 0;
  auto visit = [&](int32_t index) {
    if (board[index] != colour || reached[index] != 0) return;
    reached[index] = 1;
    pending[count++] = index;
  };
  first = start;
  columns = 0;
  visit(start);
  while (count > 0) {
    const int32_t index = pending[--count];
    ++size;
    if (index < first) first = index;
    columns |= 1u << ColumnOf(index);
    ForEachNeighbour(index, visit);
  }
  return size;
}

// One chain step on a board whose groups of four or more all hold one of the given cells. It marks
// the same groups, appends the same board and pops in the same order as RunChainStep, measuring only
// the groups through those cells; VisitedCells, PopMarks and groupColor, which only the chain step
// itself reads, are left as they were. Returns the columns that can have lost cells: those of the
// popped groups and their neighbours, where garbage and hard cells wear away.
uint32_t RunChainStepThrough(const FieldCell* cells, int cellCount) {
  Chain.poppedCells = 0;
  const int32_t* board = &Puzzle.Board[0][0];
  uint8_t reached[BoardColumns * BoardRows] = {};
  int32_t marks[BoardColumns * FieldRows / 4];
  int markCount = 0;
  uint32_t groupColumns = 0;
  for (int i = 0; i < cellCount; ++i) {
    const int32_t index = cells[i];
    const int32_t code = board[index];
    if (code < CellRed || code > CellPurple || reached[index] != 0) continue;
    int32_t first = 0;
    uint32_t columns = 0;
    if (MeasureGroupThrough(index, reached, first, columns) < 4) continue;
    groupColumns |= columns;
    int at = markCount++;
    for (; at > 0 && marks[at - 1] > first; --at) marks[at] = marks[at - 1];
    marks[at] = first;
  }
  if (markCount == 0) return 0;

  Chain.historySavePending = 1;
  SaveBoardToHistory();  // the board as it was before the pops
  ++Chain.chainCount;
  for (int i = 0; i < markCount; ++i) {
    Chain.PopGroup(ColumnOf(marks[i]), RowOf(marks[i]));
    if (Chain.groupTargetCells > Chain.largestTargetGroup) Chain.largestTargetGroup = Chain.groupTargetCells;
    ++Chain.groupsPoppedInStep;
    Chain.groupTargetCells = 0;
  }
  return (groupColumns | groupColumns << 1 | groupColumns >> 1) & AllColumns;
}

// Runs chain steps until one pops nothing, letting the cells fall and testing the step after each.
// The first step is the full chain step unless the given cells (those the piece filled) are the only
// places a group can be; every later step looks only through the cells that fell.
void RunChainLoop(int32_t t, int32_t depth, const EarlierMoves& earlier, FieldCell* cells, int cellCount,
                  bool fullFirstStep) {
  for (bool full = fullFirstStep;; full = false) {
    uint32_t changedColumns = AllColumns;
    if (full) {
      Chain.chainStepRequested = 1;
      RunChainStep();
    } else {
      changedColumns = RunChainStepThrough(cells, cellCount);
    }
    UpdateLineTotals(depth, earlier);
    // After a step that popped nothing the settled board is as it was: the gravity pass would move
    // nothing.
    if (Chain.poppedCells != 0) SettleAfterPops(changedColumns, cells, cellCount);
    TestStep(t);
    for (int32_t k = 0; k < ColorCount; ++k) Chain.ColorsPoppedInStep[k] = 0;
    Chain.targetPoppedInStep = 0;
    Chain.largestTargetGroup = 0;
    Chain.groupsPoppedInStep = 0;
    if (Chain.poppedCells == 0) return;
  }
}

}  // namespace

void PuzzleState::ResolveMove(int32_t t, int32_t depth) {
  ++movesResolved;

  TargetPoppedByDepth[depth] = 0;
  answerFoundHere = 0;
  for (int32_t k = 0; k < ColorCount; ++k) {
    ColorPoppedByDepth[k][depth] = 0;
    Chain.ColorsPoppedInMove[k] = 0;
  }
  pieceIndex = depth + 1;

  FieldCell cells[BoardColumns * FieldRows];  // the cells the piece filled, then those that fell
  int cellCount = 0;
  bool fullFirstStep = true;
  PackedCounts landed{0, 0, 0};
  dropPending = 1;
  const int32_t* startTops = StartBoards[depth].known ? StartBoards[depth].tops : nullptr;
  // Past the first depth the move starts on a settled board without groups (the final board of the
  // move before), so the piece can be dropped straight into place and only groups through its cells
  // can pop.
  if (depth > 0 && LandPiece(startTops, cells, cellCount, landed)) {
    // Rows 13-15 are empty: the landing cleared its columns, the others held nothing.
    dropPending = 0;
    fullFirstStep = false;
  } else {
    ApplyGravity();
    // What found no room in rows 0-12 is lost.
    for (int32_t column = 0; column < BoardColumns; ++column) {
      for (int32_t row = SavedRows; row < BoardRows; ++row) Board[column][row] = CellEmpty;
    }
  }

  const EarlierMoves earlier =
      StartBoards[depth].known ? StartBoards[depth].earlier : SumEarlierMoves(depth);
  RunChainLoop(t, depth, earlier, cells, cellCount, fullFirstStep);
  Chain.historySavePending = 1;
  SaveBoardToHistory();

  MoveHistoryStep[depth + 1] = Chain.historyStep - 1;
  // A move that landed its piece and popped nothing ends on its start board and the landed cells.
  const bool onStartBoard = !fullFirstStep && Chain.chainCount == 0 && StartBoards[depth].known;
  Chain.poppedCells = -1;

  PackedCounts counts{0, 0, 0};
  bool counted = false;
  auto countStats = [&] {
    if (counted) return;
    if (onStartBoard) {
      const PackedCounts& start = StartBoards[depth].counts;
      counts = {start.board + landed.board, start.field + landed.field, start.pieces};
    } else {
      counts = CountPacked(*this, StartBoards[depth].known ? &StartBoards[depth].counts.pieces : nullptr);
    }
    StoreBoardStats(*this, counts);
    counted = true;
  };
  if (AsksClearedField(t)) countStats();
  TestMoveEnd(t);
  Chain.chainCount = 0;

  if (answerCount >= AnswerCapacity || depth >= SequenceLength - 1 || answerFoundHere != 0) return;
  if (feverMode == 0) {
    if (ClassicSequence[depth + 1][0] == 0 || ClassicSequence[depth + 1][1] == 0) return;
    if (Board[2][11] != CellEmpty) return;
  } else {
    if (FeverSequence[depth + 1][0] == 0 || FeverSequence[depth + 1][1] == 0) return;
    if (Board[2][11] != CellEmpty || Board[3][11] != CellEmpty) return;
  }
  countStats();
  EstimateClearBounds();
  if (!BoundHolds(t)) return;

  // The next depth starts on this board; its moves count the pieces after their own.
  StartBoard& next = StartBoards[depth + 1];
  next.counts = {counts.board, counts.field, CountPieces(*this, depth + 2)};
  for (int32_t column = 0; column < BoardColumns; ++column) next.tops[column] = ColumnTop(Board[column]);
  next.earlier = SumEarlierMoves(depth + 1);
  next.known = true;
  if (feverMode == 0) {
    SearchPairPlacements(t, depth + 1);
  } else {
    SearchFeverPlacements(t, depth + 1);
  }
  StartBoards[depth + 1].known = false;
}

void PuzzleState::EstimateClearBounds() {
  possibleClears = 0.0;
  colorsAvailable = 0;
  for (int32_t k = 0; k < ColorCount; ++k) {
    const double groups = std::floor(ColorTotals[k] * 0.25);
    possibleClears += groups;
    if (groups > 0.0) ++colorsAvailable;
  }
  if (feverMode == 1) {
    for (int32_t i = 0; i < SequenceLength; ++i) {
      const int32_t* piece = FeverSequence[i];
      if (IsOneColorPiece(piece)) {
        ++colorsAvailable;
        break;
      }
    }
  }
}
