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

  dropPending = 1;
  ApplyGravity();
  for (int32_t column = 0; column < BoardColumns; ++column) {
    for (int32_t row = SavedRows; row < BoardRows; ++row) Board[column][row] = CellEmpty;
  }

  for (;;) {
    Chain.chainStepRequested = 1;
    RunChainStep();
    UpdateLineTotals(depth);
    dropPending = 1;
    ApplyGravity();
    TestStep(t);
    for (int32_t k = 0; k < ColorCount; ++k) Chain.ColorsPoppedInStep[k] = 0;
    Chain.targetPoppedInStep = 0;
    Chain.largestTargetGroup = 0;
    Chain.groupsPoppedInStep = 0;
    if (Chain.poppedCells == 0) break;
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
  targetOnBoard = 0;
  targetVisible = 0;
  pieceColorCells = 0;
  for (double& total : ColorTotals) total = 0.0;
  ironCount = 0;
  hardCount = 0;

  const int32_t c = conditionColor;
  for (int32_t column = 0; column < BoardColumns; ++column) {
    for (int32_t row = 0; row < SavedRows; ++row) {
      const int32_t code = Board[column][row];
      if (IsBoardTarget(code, c)) ++targetOnBoard;
      if (code >= CellRed && code <= CellPurple) ColorTotals[code - 1] += 1.0;
      if (code == CellIron) ++ironCount;
      if (code == CellHard) ++hardCount;
    }
  }
  if (conditionType == 0 || conditionType == 2 || conditionType == 4) {
    for (int32_t column = 0; column < BoardColumns; ++column) {
      for (int32_t row = 0; row < FieldRows; ++row) {
        if (IsBoardTarget(Board[column][row], c)) ++targetVisible;
      }
    }
  }
  if (pieceIndex < SequenceLength) {
    for (int32_t i = pieceIndex < 0 ? 0 : pieceIndex; i < SequenceLength; ++i) {
      const int32_t* cells = feverMode == 0 ? ClassicSequence[i] : FeverSequence[i];
      const int32_t cellCount = feverMode == 0 ? 2 : 4;
      for (int32_t j = 0; j < cellCount; ++j) {
        const int32_t code = cells[j];
        if (code >= CellRed && code <= CellPurple) {
          ++pieceColorCells;
          ColorTotals[code - 1] += 1.0;
        }
      }
    }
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
