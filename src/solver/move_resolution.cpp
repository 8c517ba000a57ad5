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
  uint8_t* flag = nullptr;
  switch (t) {
    case 5: case 6: flag = &Puzzle.colorsMet; break;
    case 7: case 8: flag = &Puzzle.targetStepMet; break;
    case 10: flag = &Puzzle.colorTotalMet; break;
    case 12: flag = &Puzzle.targetTotalMet; break;
    case 13: case 14: flag = &Puzzle.groupsMet; break;
    case 15: case 16: flag = &Puzzle.largestGroupMet; break;
    default: return;
  }
  if (flag != nullptr && *flag == 1) {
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

// Conditions 9-12 follow the whole line: fold this step into the move's entry and total the line.
void UpdateLineTotals(int32_t depth) {
  const int32_t type = Puzzle.conditionType;
  if (type == 9 || type == 10) {
    int32_t colours = 0;
    for (int32_t k = 0; k < ColorCount; ++k) {
      Puzzle.ColorPoppedByDepth[k][depth] = Chain.ColorsPoppedInMove[k];
      for (int32_t e = 0; e <= depth; ++e) {
        if (Puzzle.ColorPoppedByDepth[k][e] == 1) {
          ++colours;
          break;
        }
      }
    }
    Puzzle.colorsCleared = colours;
  }
  if (type == 11 || type == 12) {
    Puzzle.TargetPoppedByDepth[depth] += Chain.targetPoppedInMove;
    Chain.targetPoppedInMove = 0;
    int32_t total = 0;
    for (int32_t e = 0; e <= depth; ++e) total += Puzzle.TargetPoppedByDepth[e];
    Puzzle.targetTotal = total;
  }
}

// Runs chain steps until one pops nothing, letting the cells fall and testing the step after each.
void RunChainLoop(int32_t t, int32_t depth) {
  for (;;) {
    Chain.chainStepRequested = 1;
    RunChainStep();
    UpdateLineTotals(depth);
    Puzzle.dropPending = 1;
    Puzzle.ApplyGravity();
    TestStep(t);
    for (int32_t k = 0; k < ColorCount; ++k) Chain.ColorsPoppedInStep[k] = 0;
    Chain.targetPoppedInStep = 0;
    Chain.largestTargetGroup = 0;
    Chain.groupsPoppedInStep = 0;
    if (Chain.poppedCells == 0) return;
  }
}

// A cell of the piece that came to rest in the field, where a new group could start.
struct LandedCell {
  int32_t column, row;
};

// Lets the piece in rows 13-15 fall onto a settled board: each of its cells, lowest first, comes to rest
// right above the highest cell of its column, where the gravity pass would put it, or stays above the
// 13th row when the column is full. Returns false, having moved nothing, if a wall waits there, which
// only the gravity pass handles.
bool LandPiece(LandedCell* landed, int& landedCount) {
  landedCount = 0;
  for (int32_t column = 0; column < BoardColumns; ++column) {
    int32_t* cells = Puzzle.Board[column];
    if ((cells[13] | cells[14] | cells[15]) == 0) continue;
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

// Whether the cells of one colour connected to (column, row) in the field number four or more; it
// stops at the fourth.
bool ReachesFour(int32_t column, int32_t row) {
  const int32_t colour = Puzzle.Board[column][row];
  LandedCell found[4] = {{column, row}};
  int count = 1;
  for (int next = 0; next < count; ++next) {
    const int32_t c = found[next].column, r = found[next].row;
    const LandedCell neighbours[4] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
    for (const LandedCell& n : neighbours) {
      if (n.column < 0 || n.column >= BoardColumns || n.row < 0 || n.row >= FieldRows) continue;
      if (Puzzle.Board[n.column][n.row] != colour) continue;
      bool seen = false;
      for (int i = 0; i < count; ++i) seen = seen || (found[i].column == n.column && found[i].row == n.row);
      if (seen) continue;
      if (count == 3) return true;
      found[count++] = n;
    }
  }
  return false;
}

// On a board that had no group before the piece landed, any group of four must hold a landed cell.
bool LandedCellsFormGroup(const LandedCell* landed, int landedCount) {
  for (int i = 0; i < landedCount; ++i) {
    if (ReachesFour(landed[i].column, landed[i].row)) return true;
  }
  return false;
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
  // can pop. When none can, the first chain step would find nothing: it is skipped, and so is the
  // gravity pass after it, which would move nothing. VisitedCells and groupColor, which only the
  // chain step reads, then keep what the last full step left.
  LandedCell landed[4];
  int landedCount = 0;
  bool firstStepPops = true;
  dropPending = 1;
  if (depth > 0 && LandPiece(landed, landedCount)) {
    dropPending = 0;
    firstStepPops = LandedCellsFormGroup(landed, landedCount);
  } else {
    ApplyGravity();
  }
  for (int32_t column = 0; column < BoardColumns; ++column) {
    for (int32_t row = SavedRows; row < BoardRows; ++row) Board[column][row] = CellEmpty;
  }

  if (firstStepPops) {
    RunChainLoop(t, depth);
  } else {
    // The one step of the chain, which pops nothing: every step counter is still 0.
    Chain.poppedCells = 0;
    UpdateLineTotals(depth);
    TestStep(t);
  }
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
  for (int32_t code = CellRed; code <= CellPurple; ++code) increments[code] = uint64_t{1} << (8 * (code - 1));
  increments[CellIron] = uint64_t{1} << 40;
  increments[CellHard] = uint64_t{1} << 48;
  for (int32_t code = 0; code < 10; ++code) {
    if (IsBoardTarget(code, conditionColor)) increments[code] += uint64_t{1} << TargetShift;
  }
  uint64_t field = 0;
  uint64_t topRow = 0;
  for (int32_t column = 0; column < BoardColumns; ++column) {
    const int32_t* cells = Board[column];
    for (int32_t row = 0; row < FieldRows; ++row) field += increments[CodeSlot(cells[row])];
    topRow += increments[CodeSlot(cells[FieldRows])];
  }
  const uint64_t board = field + topRow;
  auto counter = [](uint64_t packed, int shift) { return static_cast<int32_t>((packed >> shift) & 0xFFu); };

  targetOnBoard = counter(board, TargetShift);
  targetVisible = conditionType == 0 || conditionType == 2 || conditionType == 4 ? counter(field, TargetShift) : 0;
  ironCount = counter(board, 40);
  hardCount = counter(board, 48);

  int32_t pieceCells[ColorCount] = {};
  pieceColorCells = 0;
  if (pieceIndex < SequenceLength) {
    const int32_t cellCount = feverMode == 0 ? 2 : 4;
    for (int32_t i = pieceIndex < 0 ? 0 : pieceIndex; i < SequenceLength; ++i) {
      const int32_t* cells = feverMode == 0 ? ClassicSequence[i] : FeverSequence[i];
      for (int32_t j = 0; j < cellCount; ++j) {
        const int32_t code = cells[j];
        if (code >= CellRed && code <= CellPurple) ++pieceCells[code - 1];
      }
    }
  }
  for (int32_t k = 0; k < ColorCount; ++k) {
    pieceColorCells += pieceCells[k];
    ColorTotals[k] = static_cast<double>(counter(board, 8 * k) + pieceCells[k]);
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
