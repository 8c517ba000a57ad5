#include <bit>
#include <cmath>

#include "rules/records.h"
#include "solver/solver.h"

namespace {

// Whether a board cell counts as a target of the condition colour c for the board statistics.
bool IsBoardTarget(int32_t code, int32_t c) {
  switch (c) {
    case 0: return (code >= CellRed && code <= CellGarbage) || code == CellHard;
    case 6: return code == CellGarbage || code == CellHard;
    case 7: return code >= CellRed && code <= CellPurple;
    default: return c >= 1 && c <= 5 && code == c;
  }
}

// Board codes as table indices: codes outside 0-9 go to slot 15, which counts for nothing.
uint32_t CodeSlot(int32_t code) { return static_cast<uint32_t>(code) < 10u ? static_cast<uint32_t>(code) : 15u; }

// Packed 8-bit counters of the five colours: colour k adds 1 at bit 8 * (k - 1).
constexpr uint64_t ColourIncrements[16] = {0, 1, uint64_t{1} << 8, uint64_t{1} << 16, uint64_t{1} << 24, uint64_t{1} << 32};

// The per-step test: sets the flag of the condition when the step's counter meets n.
void TestStep(int32_t t) {
  const int32_t n = Puzzle.conditionCount;
  switch (t) {
    case 5:
    case 6: {
      int32_t colours = 0;
      for (int32_t k = 0; k < ColorCount; ++k) colours += Chain.ColorsPoppedInStep[k];
      if (t == 5 ? colours == n : colours >= n) Puzzle.colorsMet = 1;
      break;
    }
    case 7: if (Chain.targetPoppedInStep == n) Puzzle.targetStepMet = 1; break;
    case 8: if (Chain.targetPoppedInStep >= n) Puzzle.targetStepMet = 1; break;
    case 10: if (Puzzle.colorsCleared >= n) Puzzle.colorTotalMet = 1; break;
    case 12: if (Puzzle.targetTotal >= n) Puzzle.targetTotalMet = 1; break;
    case 13: if (Chain.groupsPoppedInStep == n) Puzzle.groupsMet = 1; break;
    case 14: if (Chain.groupsPoppedInStep >= n) Puzzle.groupsMet = 1; break;
    case 15: if (Chain.largestTargetGroup == n) Puzzle.largestGroupMet = 1; break;
    case 16: if (Chain.largestTargetGroup >= n) Puzzle.largestGroupMet = 1; break;
    default: break;
  }
}

// The end-of-move test; records the line when the condition holds.
void TestMoveEnd(int32_t t) {
  const int32_t n = Puzzle.conditionCount;
  bool met = false;
  switch (t) {
    case 0: Puzzle.CountBoardStats(); met = Puzzle.targetVisible == 0; break;
    case 1: met = Chain.chainCount == n; break;
    case 2: Puzzle.CountBoardStats(); met = Chain.chainCount == n && Puzzle.targetVisible == 0; break;
    case 3: met = Chain.chainCount >= n; break;
    case 4: Puzzle.CountBoardStats(); met = Chain.chainCount >= n && Puzzle.targetVisible == 0; break;
    case 9: met = Puzzle.colorsCleared == n; break;
    case 11: met = Puzzle.targetTotal == n; break;
    default: break;
  }
  if (met) {
    Puzzle.RecordAnswer();
    return;
  }
  uint8_t* flag;  // the conditions tested step by step, through the flag that their steps set
  switch (t) {
    case 5: case 6: flag = &Puzzle.colorsMet; break;
    case 7: case 8: flag = &Puzzle.targetStepMet; break;
    case 10: flag = &Puzzle.colorTotalMet; break;
    case 12: flag = &Puzzle.targetTotalMet; break;
    case 13: case 14: flag = &Puzzle.groupsMet; break;
    case 15: case 16: flag = &Puzzle.largestGroupMet; break;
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
    case 0: case 9: case 10: case 11: case 12: return true;
    case 1: case 2: case 3: case 4: case 13: case 14: return Puzzle.possibleClears >= static_cast<double>(n);
    case 5: case 6: return Puzzle.colorsAvailable >= n;
    case 7: case 8: case 15: case 16: return Puzzle.targetOnBoard + Puzzle.pieceColorCells >= n;
    default: return false;
  }
}

// What the earlier moves of the line cleared, for conditions 9-12; it stays fixed while a move resolves.
struct EarlierMoves {
  uint32_t colours;  // bit k: colour k + 1 popped at some depth below this one
  int32_t targets;   // target cells cleared at the depths below this one
};

EarlierMoves SumEarlierMoves(int32_t depth) {
  EarlierMoves earlier{0, 0};
  const int32_t type = Puzzle.conditionType;
  if (type == 9 || type == 10) {
    for (int32_t k = 0; k < ColorCount; ++k) {
      for (int32_t e = 0; e < depth; ++e) {
        if (Puzzle.ColorPoppedByDepth[k][e] == 1) earlier.colours |= 1u << k;
      }
    }
  }
  if (type == 11 || type == 12) {
    for (int32_t e = 0; e < depth; ++e) earlier.targets += Puzzle.TargetPoppedByDepth[e];
  }
  return earlier;
}

// Conditions 9-12 follow the whole line: fold this step into the move's entry and total the line.
void UpdateLineTotals(int32_t depth, const EarlierMoves& earlier) {
  const int32_t type = Puzzle.conditionType;
  if (type == 9 || type == 10) {
    uint32_t colours = earlier.colours;
    for (int32_t k = 0; k < ColorCount; ++k) {
      Puzzle.ColorPoppedByDepth[k][depth] = Chain.ColorsPoppedInMove[k];
      if (Chain.ColorsPoppedInMove[k] == 1) colours |= 1u << k;
    }
    Puzzle.colorsCleared = std::popcount(colours);
  }
  if (type == 11 || type == 12) {
    Puzzle.TargetPoppedByDepth[depth] += Chain.targetPoppedInMove;
    Chain.targetPoppedInMove = 0;
    Puzzle.targetTotal = earlier.targets + Puzzle.TargetPoppedByDepth[depth];
  }
}

// A cell of the field that a piece or a fall has just filled: a new group can only form through such
// cells, since every group of four on the board before was popped.
struct FieldCell {
  int32_t column, row;
};

// Lets the piece in rows 13-15 fall onto a settled board: each of its cells, lowest first, comes to rest
// right above the highest cell of its column, where the gravity pass would put it, or stays above the
// 13th row when the column is full. Lists the cells that came to rest in the field. Returns false,
// having moved nothing, if a wall waits there, which only the gravity pass handles.
bool LandPiece(FieldCell* landed, int& landedCount) {
  landedCount = 0;
  for (int32_t column = 0; column < BoardColumns; ++column) {
    const int32_t* cells = Puzzle.Board[column];
    if (cells[13] == CellWall || cells[14] == CellWall || cells[15] == CellWall) return false;
  }
  for (int32_t column = 0; column < BoardColumns; ++column) {
    int32_t* cells = Puzzle.Board[column];
    if ((cells[13] | cells[14] | cells[15]) == 0) continue;
    int32_t top = SavedRows;
    while (top > 0 && cells[top - 1] == CellEmpty) --top;
    for (int32_t row = SavedRows; row < BoardRows && top < SavedRows; ++row) {
      if (cells[row] == CellEmpty) continue;
      cells[top] = cells[row];
      cells[row] = CellEmpty;
      if (top < FieldRows) landed[landedCount++] = {column, top};
      ++top;
    }
  }
  return true;
}

// The gravity pass after a step that popped: the same compaction of each column as the pass, which
// also lists the field cells that moved.
void SettleAfterPops(FieldCell* moved, int& movedCount) {
  movedCount = 0;
  for (int32_t column = 0; column < BoardColumns; ++column) {
    int32_t* cells = Puzzle.Board[column];
    int32_t restRow = 0;
    for (int32_t row = 0; row < BoardRows; ++row) {
      const int32_t code = cells[row];
      if (code == CellEmpty) continue;
      if (code == CellWall) {
        restRow = row + 1;
        continue;
      }
      if (restRow != row) {
        cells[restRow] = code;
        cells[row] = CellEmpty;
        if (restRow < FieldRows) moved[movedCount++] = {column, restRow};
      }
      ++restRow;
    }
  }
  Puzzle.dropPending = 0;
}

// Measures the whole group through (column, row), marking its cells in reached (bit column * 12 + row);
// returns its size and sets first to its first cell in the chain step's order, the lowest cell of its
// leftmost column.
int32_t MeasureGroupThrough(int32_t column, int32_t row, uint64_t (&reached)[2], int32_t& first) {
  const int32_t colour = Puzzle.Board[column][row];
  int32_t pending[BoardColumns * FieldRows];
  int count = 0;
  int32_t size = 0;
  auto visit = [&](int32_t c, int32_t r) {
    const int32_t index = c * FieldRows + r;
    uint64_t& word = reached[index >> 6];
    const uint64_t bit = uint64_t{1} << (index & 63);
    if ((word & bit) != 0 || Puzzle.Board[c][r] != colour) return;
    word |= bit;
    pending[count++] = index;
  };
  first = column * FieldRows + row;
  visit(column, row);
  while (count > 0) {
    const int32_t index = pending[--count];
    ++size;
    if (index < first) first = index;
    const int32_t c = index / FieldRows, r = index % FieldRows;
    if (c > 0) visit(c - 1, r);
    if (c < BoardColumns - 1) visit(c + 1, r);
    if (r > 0) visit(c, r - 1);
    if (r < FieldRows - 1) visit(c, r + 1);
  }
  return size;
}

// One chain step on a board whose groups of four or more all hold one of the given cells. It marks
// the same groups, appends the same board and pops in the same order as RunChainStep, measuring only
// the groups through those cells; VisitedCells, PopMarks and groupColor, which only the chain step
// itself reads, are left as they were.
void RunChainStepThrough(const FieldCell* cells, int cellCount) {
  Chain.poppedCells = 0;
  uint64_t reached[2] = {0, 0};
  int32_t marks[BoardColumns * FieldRows / 4];
  int markCount = 0;
  for (int i = 0; i < cellCount; ++i) {
    const int32_t column = cells[i].column, row = cells[i].row;
    const int32_t code = Puzzle.Board[column][row];
    const int32_t index = column * FieldRows + row;
    if (code < CellRed || code > CellPurple || (reached[index >> 6] >> (index & 63) & 1u) != 0) continue;
    int32_t first = 0;
    if (MeasureGroupThrough(column, row, reached, first) < 4) continue;
    int at = markCount++;
    for (; at > 0 && marks[at - 1] > first; --at) marks[at] = marks[at - 1];
    marks[at] = first;
  }
  if (markCount == 0) return;

  Chain.historySavePending = 1;
  SaveBoardToHistory();  // the board as it was before the pops
  ++Chain.chainCount;
  for (int i = 0; i < markCount; ++i) {
    Chain.PopGroup(marks[i] / FieldRows, marks[i] % FieldRows);
    if (Chain.groupTargetCells > Chain.largestTargetGroup) Chain.largestTargetGroup = Chain.groupTargetCells;
    ++Chain.groupsPoppedInStep;
    Chain.groupTargetCells = 0;
  }
}

// Runs chain steps until one pops nothing, letting the cells fall and testing the step after each.
// The first step is the full chain step unless the given cells (those the piece filled) are the only
// places a group can be; every later step looks only through the cells that fell.
void RunChainLoop(int32_t t, int32_t depth, FieldCell* cells, int cellCount, bool fullFirstStep) {
  const EarlierMoves earlier = SumEarlierMoves(depth);
  for (bool full = fullFirstStep;; full = false) {
    if (full) {
      Chain.chainStepRequested = 1;
      RunChainStep();
    } else {
      RunChainStepThrough(cells, cellCount);
    }
    UpdateLineTotals(depth, earlier);
    // After a step that popped nothing the settled board is as it was: the gravity pass would move
    // nothing.
    if (Chain.poppedCells != 0) SettleAfterPops(cells, cellCount);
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

  // Past the first depth the move starts on a settled board without groups (the final board of the
  // move before), so the piece can be dropped straight into place and only groups through its cells
  // can pop.
  FieldCell cells[BoardColumns * FieldRows];
  int cellCount = 0;
  bool fullFirstStep = true;
  dropPending = 1;
  if (depth > 0 && LandPiece(cells, cellCount)) {
    dropPending = 0;
    fullFirstStep = false;
  } else {
    ApplyGravity();
  }
  for (int32_t column = 0; column < BoardColumns; ++column) {
    for (int32_t row = SavedRows; row < BoardRows; ++row) Board[column][row] = CellEmpty;
  }

  RunChainLoop(t, depth, cells, cellCount, fullFirstStep);
  Chain.historySavePending = 1;
  SaveBoardToHistory();

  MoveHistoryStep[depth + 1] = Chain.historyStep - 1;
  Chain.poppedCells = -1;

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
  CountBoardStats();
  EstimateClearBounds();
  if (!BoundHolds(t)) return;
  if (feverMode == 0) {
    SearchPairPlacements(t, depth + 1);
  } else {
    SearchFeverPlacements(t, depth + 1);
  }
}

void PuzzleState::CountBoardStats() {
  // Each code adds to packed 8-bit counters (a board has at most 78 cells): the five colours, iron,
  // hard and the targets of c, so one pass of additions counts everything. Codes outside 0-9 add
  // nothing.
  constexpr int TargetShift = 56;
  uint64_t increments[16] = {};
  for (int32_t code = 0; code < 16; ++code) increments[code] = ColourIncrements[code];
  increments[CellIron] = uint64_t{1} << 40;
  increments[CellHard] = uint64_t{1} << 48;
  for (int32_t code = 0; code < 10; ++code) {
    if (IsBoardTarget(code, conditionColor)) increments[code] += uint64_t{1} << TargetShift;
  }
  // Even and odd rows add up apart, so that the additions do not wait on each other.
  uint64_t evenRows = 0, oddRows = 0;
  uint64_t topRow = 0;
  for (int32_t column = 0; column < BoardColumns; ++column) {
    const int32_t* cells = Board[column];
    for (int32_t row = 0; row < FieldRows; row += 2) {
      evenRows += increments[CodeSlot(cells[row])];
      oddRows += increments[CodeSlot(cells[row + 1])];
    }
    topRow += increments[CodeSlot(cells[FieldRows])];
  }
  const uint64_t field = evenRows + oddRows;
  const uint64_t board = field + topRow;
  auto counter = [](uint64_t packed, int shift) { return static_cast<int32_t>((packed >> shift) & 0xFFu); };

  targetOnBoard = counter(board, TargetShift);
  targetVisible = conditionType == 0 || conditionType == 2 || conditionType == 4 ? counter(field, TargetShift) : 0;
  ironCount = counter(board, 40);
  hardCount = counter(board, 48);

  // The pieces not yet placed, with packed counters of the five colours (at most 112 cells).
  uint64_t pieces = 0;
  if (pieceIndex < SequenceLength) {
    const int32_t first = pieceIndex < 0 ? 0 : pieceIndex;
    const int32_t* cells = feverMode == 0 ? &ClassicSequence[first][0] : &FeverSequence[first][0];
    const int32_t cellCount = (SequenceLength - first) * (feverMode == 0 ? 2 : 4);
    for (int32_t i = 0; i < cellCount; ++i) pieces += ColourIncrements[CodeSlot(cells[i])];
  }
  pieceColorCells = 0;
  for (int32_t k = 0; k < ColorCount; ++k) {
    const int32_t inPieces = counter(pieces, 8 * k);
    pieceColorCells += inPieces;
    ColorTotals[k] = static_cast<double>(counter(board, 8 * k) + inPieces);
  }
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
      if (piece[0] == piece[1] && piece[1] == piece[2] && piece[2] == piece[3]) {
        ++colorsAvailable;
        break;
      }
    }
  }
}
