// The solver against a plain step-by-step search kept here: every move drops its piece with the
// gravity pass and resolves its chain with the full chain step, and the line totals and board
// statistics are counted afresh. Generated puzzles (fixed seed) with walls, iron, hard cells, cells in
// the 13th row, raised drops and fever pieces must leave every record member that anything reads,
// the answer store and the history exactly as the plain search leaves them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "rules/records.h"
#include "solver/solver.h"
#include "test_support.h"

namespace {

// ---- The plain search ----

struct Coverage {
  // The total runs across every plain solve in the process, so CompareOn takes the difference
  // around one plain solve to get that solve's move count.
  int64_t moves = 0;
  int raisedDrops = 0;
  int lostCells = 0;        // piece cells left above the 13th row
  int wallsInPieces = 0;    // moves whose piece holds a wall
  int oneColourPieces = 0;  // fever one-colour moves
  int shortAnswers = 0;     // answers whose last board comes before pieceCount
};
// It is never reset, so it accumulates over every plain solve the process runs.
Coverage coverage;

// Declared ahead because PlainResolveMove recurses into the next depth through it.
void PlainSearch(int32_t t, int32_t depth);

// Decides whether a cell code counts as a target for conditionColor. A value of 0 takes codes 1 to
// 6 and 9, 6 takes 6 and 9, 7 takes 1 to 5, a colour from 1 to 5 takes only that code, and any
// other value takes nothing. For example, colour 3 counts only code 3.
bool IsBoardTarget(int32_t code) {
  const int32_t c = Puzzle.conditionColor;
  if (c == 0) return (code >= 1 && code <= 6) || code == 9;
  if (c == 6) return code == 6 || code == 9;
  if (c == 7) return code >= 1 && code <= 5;
  return c >= 1 && c <= 5 && code == c;
}

// Recounts everything from zero on each call. Rows 0 to 12 give targetOnBoard, the five colour
// totals, iron (8) and hard (9) cells. targetVisible counts rows 0 to 11, only for types 0, 2 and
// 4, and stays 0 otherwise. The colour cells of the pieces still to come are then added.
void PlainCountBoardStats() {
  Puzzle.targetOnBoard = Puzzle.targetVisible = Puzzle.pieceColorCells = 0;
  for (double& total : Puzzle.ColorTotals) total = 0.0;
  Puzzle.ironCount = Puzzle.hardCount = 0;
  for (int column = 0; column < 6; ++column) {
    for (int row = 0; row <= 12; ++row) {
      const int32_t code = Puzzle.Board[column][row];
      if (IsBoardTarget(code)) ++Puzzle.targetOnBoard;
      if (code >= 1 && code <= 5) Puzzle.ColorTotals[code - 1] += 1.0;
      if (code == 8) ++Puzzle.ironCount;
      if (code == 9) ++Puzzle.hardCount;
    }
  }
  const int32_t type = Puzzle.conditionType;
  if (type == 0 || type == 2 || type == 4) {
    for (int column = 0; column < 6; ++column) {
      for (int row = 0; row <= 11; ++row) {
        if (IsBoardTarget(Puzzle.Board[column][row])) ++Puzzle.targetVisible;
      }
    }
  }
  // After a move pieceIndex is d + 1, so only later pieces count. A fever sequence gives four
  // cells per piece and a classic one gives two; codes outside 1 to 5 are skipped.
  if (Puzzle.pieceIndex < 28) {
    for (int i = Puzzle.pieceIndex; i < 28; ++i) {
      const int cells = Puzzle.feverMode == 0 ? 2 : 4;
      for (int j = 0; j < cells; ++j) {
        const int32_t code = Puzzle.feverMode == 0 ? Puzzle.ClassicSequence[i][j] : Puzzle.FeverSequence[i][j];
        if (code >= 1 && code <= 5) {
          ++Puzzle.pieceColorCells;
          Puzzle.ColorTotals[code - 1] += 1.0;
        }
      }
    }
  }
}

// Needs ColorTotals from PlainCountBoardStats. Each colour gives floor(total / 4) possible clears,
// so 9 cells of one colour give 2, and the colour counts as available when that value is at least
// 1.
void PlainEstimateClearBounds() {
  Puzzle.possibleClears = 0.0;
  Puzzle.colorsAvailable = 0;
  for (int k = 0; k < 5; ++k) {
    const double f = std::floor(Puzzle.ColorTotals[k] * 0.25);
    Puzzle.possibleClears += f;
    if (f > 0) ++Puzzle.colorsAvailable;
  }
  // In fever mode one more colour is counted if any of the 28 sequence entries has four equal
  // codes, whatever the piece index.
  if (Puzzle.feverMode == 1) {
    for (const auto& piece : Puzzle.FeverSequence) {
      if (piece[0] == piece[1] && piece[1] == piece[2] && piece[2] == piece[3]) {
        ++Puzzle.colorsAvailable;
        break;
      }
    }
  }
}

// answerFoundHere is set even when the store is full, and that stops PlainResolveMove from
// searching deeper along this line. History boards 0 to historyStep - 1 are copied, so the
// answer's last step is historyStep - 1.
void PlainRecordAnswer() {
  Puzzle.answerFoundHere = 1;
  if (Puzzle.answerCount >= 1000) return;
  const int32_t answer = Puzzle.answerCount;
  for (int s = 0; s < Chain.historyStep; ++s) {
    std::memcpy(Puzzle.SolutionStore[answer][s], Chain.BoardHistory[s], sizeof(SavedBoard));
  }
  Puzzle.AnswerLastStep[answer] = Chain.historyStep - 1;
  if (Puzzle.AnswerLastStep[answer] < Puzzle.pieceCount) ++coverage.shortAnswers;
  // A short answer's own last board stands for its final shape.
  auto shapeBoard = [](int32_t a) {
    // The shape board is the one at index pieceCount, or the last one when the answer ended
    // sooner. With pieceCount 3, a last step of 2 uses board 2 and a last step of 3 uses board 3.
    const int32_t last = Puzzle.AnswerLastStep[a];
    return Puzzle.SolutionStore[a][last < Puzzle.pieceCount ? last : Puzzle.pieceCount];
  };
  Puzzle.shapeIsNew = 1;
  // Each new answer is compared with the representative answer of every known shape. A match in
  // all 78 cells (6 columns by rows 0 to 12) marks it as a repeat, and it is then counted without
  // adding a shape.
  for (int i = 0; i < Puzzle.shapeCount; ++i) {
    Puzzle.equalCells = 0;
    for (int column = 0; column < 6; ++column) {
      for (int row = 0; row <= 12; ++row) {
        if (shapeBoard(answer)[column][row] == shapeBoard(Puzzle.ShapeAnswers[i])[column][row]) ++Puzzle.equalCells;
      }
    }
    if (Puzzle.equalCells == 78) {
      Puzzle.shapeIsNew = 0;
      break;
    }
  }
  if (Puzzle.shapeIsNew == 1) Puzzle.ShapeAnswers[Puzzle.shapeCount++] = answer;
  ++Puzzle.answerCount;
}

// Resolves a piece already written into rows 13 to 15 at depth d. It drops the piece, wipes what
// stays above row 12, and runs chain steps until one pops nothing. It then saves that board to
// history, checks the condition and, unless a stop rule holds, searches the next depth.
void PlainResolveMove(int32_t t, int32_t d) {
  ++coverage.moves;
  for (int column = 0; column < 6; ++column) {
    for (int row = 13; row <= 15; ++row) {
      if (Puzzle.Board[column][row] == CellWall) ++coverage.wallsInPieces;
    }
  }
  // Zeroed on each move because a sibling placement at the same depth left its own counts in these
  // slots.
  Puzzle.TargetPoppedByDepth[d] = 0;
  Puzzle.answerFoundHere = 0;
  for (int k = 0; k < 5; ++k) {
    Puzzle.ColorPoppedByDepth[k][d] = 0;
    Chain.ColorsPoppedInMove[k] = 0;
  }
  Puzzle.pieceIndex = d + 1;
  Puzzle.dropPending = 1;
  Puzzle.ApplyGravity();
  // Cells that gravity could not bring below row 13 are lost here; counting them shows the
  // generated set reaches that case.
  for (int column = 0; column < 6; ++column) {
    for (int row = 13; row <= 15; ++row) {
      if (Puzzle.Board[column][row] != CellEmpty) ++coverage.lostCells;
      Puzzle.Board[column][row] = CellEmpty;
    }
  }
  const int32_t n = Puzzle.conditionCount;
  // One pass per chain step. The loop leaves only after a step whose poppedCells is 0, right after
  // saving the settled board.
  for (;;) {
    Chain.chainStepRequested = 1;
    RunChainStep();
    // For types 9 and 10, colorsCleared counts the colours whose slot is 1 at any depth from 0 to
    // d. Colour 2 popped at depth 0 and colour 4 at depth 2 give 2 when d = 2.
    if (Puzzle.conditionType == 9 || Puzzle.conditionType == 10) {
      for (int k = 0; k < 5; ++k) Puzzle.ColorPoppedByDepth[k][d] = Chain.ColorsPoppedInMove[k];
      Puzzle.colorsCleared = 0;
      for (int k = 0; k < 5; ++k) {
        for (int e = 0; e <= d; ++e) {
          if (Puzzle.ColorPoppedByDepth[k][e] == 1) {
            ++Puzzle.colorsCleared;
            break;
          }
        }
      }
    }
    // For types 11 and 12, the step's target pops go into this depth's slot, and the total is
    // summed again over depths 0 to d, so earlier moves on the line count too.
    if (Puzzle.conditionType == 11 || Puzzle.conditionType == 12) {
      Puzzle.TargetPoppedByDepth[d] += Chain.targetPoppedInMove;
      Chain.targetPoppedInMove = 0;
      Puzzle.targetTotal = 0;
      for (int e = 0; e <= d; ++e) Puzzle.targetTotal += Puzzle.TargetPoppedByDepth[e];
    }
    Puzzle.dropPending = 1;
    Puzzle.ApplyGravity();
    int32_t colours = 0;
    for (int k = 0; k < 5; ++k) colours += Chain.ColorsPoppedInStep[k];
    // Step-level conditions latch a flag as soon as any single step meets them. The exact forms
    // (5, 7, 13, 15) need one step to hit n exactly, not the move's total.
    switch (t) {
      case 5: if (colours == n) Puzzle.colorsMet = 1; break;
      case 6: if (colours >= n) Puzzle.colorsMet = 1; break;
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
    // Cleared so the next step counts only its own pops.
    for (int k = 0; k < 5; ++k) Chain.ColorsPoppedInStep[k] = 0;
    Chain.targetPoppedInStep = Chain.largestTargetGroup = Chain.groupsPoppedInStep = 0;
    if (Chain.poppedCells != 0) continue;
    Chain.historySavePending = 1;
    SaveBoardToHistory();
    break;
  }
  // Index of the board this move settled on, which the next depth restores from.
  Puzzle.MoveHistoryStep[d + 1] = Chain.historyStep - 1;
  // Capture compares poppedCells, so the value left here must match what the solver leaves.
  Chain.poppedCells = -1;

  // Reads and clears a latched flag, so a flag raised by this move cannot carry into the next
  // placement.
  auto byFlag = [](uint8_t& flag) {
    if (flag != 1) return false;
    flag = 0;
    return true;
  };
  // Types 0, 2 and 4 recount the board first because they need targetVisible. Types 9 and 11
  // compare running totals exactly, while 10 and 12 use the flags set inside the loop.
  bool met = false;
  switch (t) {
    case 0: PlainCountBoardStats(); met = Puzzle.targetVisible == 0; break;
    case 1: met = Chain.chainCount == n; break;
    case 2: PlainCountBoardStats(); met = Chain.chainCount == n && Puzzle.targetVisible == 0; break;
    case 3: met = Chain.chainCount >= n; break;
    case 4: PlainCountBoardStats(); met = Chain.chainCount >= n && Puzzle.targetVisible == 0; break;
    case 5: case 6: met = byFlag(Puzzle.colorsMet); break;
    case 7: case 8: met = byFlag(Puzzle.targetStepMet); break;
    case 9: met = Puzzle.colorsCleared == n; break;
    case 10: met = byFlag(Puzzle.colorTotalMet); break;
    case 11: met = Puzzle.targetTotal == n; break;
    case 12: met = byFlag(Puzzle.targetTotalMet); break;
    case 13: case 14: met = byFlag(Puzzle.groupsMet); break;
    case 15: case 16: met = byFlag(Puzzle.largestGroupMet); break;
    default: break;
  }
  if (met) PlainRecordAnswer();
  // Reset after the check so the next placement starts its chain count at zero.
  Chain.chainCount = 0;

  const bool fever = Puzzle.feverMode == 1;
  // Deeper search stops when the store is full, at the 28th piece (d = 27), once this line has an
  // answer, when the next piece lacks a first or second cell, or when row 11 of column 2 (or
  // column 3 in fever) is filled.
  if (Puzzle.answerCount >= 1000 || d >= 27 || Puzzle.answerFoundHere != 0) return;
  if (!fever && (Puzzle.ClassicSequence[d + 1][0] == 0 || Puzzle.ClassicSequence[d + 1][1] == 0)) return;
  if (fever && (Puzzle.FeverSequence[d + 1][0] == 0 || Puzzle.FeverSequence[d + 1][1] == 0)) return;
  if (Puzzle.Board[2][11] != CellEmpty || (fever && Puzzle.Board[3][11] != CellEmpty)) return;
  PlainCountBoardStats();
  PlainEstimateClearBounds();
  // For chain and group types, the floor-of-quarters bound must reach n, so n = 3 with
  // possibleClears 2 stops here. Colour types need colorsAvailable, and single-step target types
  // need board targets plus coming colour cells. Types 0 and 9 to 12 always go on, and any other
  // type never does.
  bool bound = false;
  switch (t) {
    case 0: case 9: case 10: case 11: case 12: bound = true; break;
    case 1: case 2: case 3: case 4: case 13: case 14: bound = Puzzle.possibleClears >= static_cast<double>(n); break;
    case 5: case 6: bound = Puzzle.colorsAvailable >= n; break;
    case 7: case 8: case 15: case 16: bound = Puzzle.targetOnBoard + Puzzle.pieceColorCells >= n; break;
    default: break;
  }
  if (bound) PlainSearch(t, d + 1);
}

// Up and Raised put the second cell above the first in the same column, Down puts it below, and
// Left and Right put it beside the first in row 14. Raised also marks the column's raised drop.
enum Kind { Up, Down, Raised, Left, Right };
struct Placement {
  int column;
  Kind kind;
};

// The placements of a pair, as the two-colour table lists them; the one-colour list keeps the
// vertical placement and child right of each column under the same conditions, with ReachCol5 built
// on ClimbCol4NoCol3.
std::vector<Placement> PairPlacements(const int32_t (*start)[13], const bool used[6], bool oneColour) {
  // These read rows 10 to 12 of the start board; step(c) means column c is filled at row 10 but
  // open at row 11.
  auto r10 = [&](int c) { return start[c][10] != 0; };
  auto r11 = [&](int c) { return start[c][11] != 0; };
  auto r12 = [&](int c) { return start[c][12] != 0; };
  auto step = [&](int c) { return r10(c) && !r11(c); };
  const bool climb1 = r10(2) || r10(3) || step(4) || (step(5) && !r11(4));
  const bool climb0 = r10(1) || r10(2) || step(3) || (!r11(3) && step(4)) || (!r11(3) && !r11(4) && step(5));
  const bool climb3 = r10(2) || r10(1) || step(0);
  const bool climb4 = r10(2) || r10(3) || step(1) || (step(0) && !r11(1));
  const bool climb4NoCol3 = r10(2) || step(1) || (step(0) && !r11(1));
  const bool climb5 = climb4 || r10(4);
  // Columns 0, 4 and 5 get placements only through these flags, while columns 1 to 3 are gated by
  // their own row 12 below.
  const bool reach0 = !r12(0) && !r12(1) && (!r11(1) || climb1);
  const bool reach4 = !r12(3) && !r12(4) && (!r11(3) || climb3);
  const bool reach5 = reach4 && !r12(5) && (!r11(4) || r11(3) || (oneColour ? climb4NoCol3 : climb4));

  std::vector<Placement> list;
  // A raised drop is skipped for a column whose mark is already used. For a one-colour pair, Down
  // and Left are skipped, because with equal cells they give the same board as Up and as Right
  // from the column to the left.
  auto add = [&](int c, Kind k) {
    if (k == Raised && used[c]) return;
    if (oneColour && (k == Down || k == Left)) return;
    list.push_back({c, k});
  };
  if (reach0) {
    if (!r11(0)) {
      add(0, Up), add(0, Down), add(0, Right);
    } else if (r11(1) || climb0) {
      add(0, Raised), add(0, Right);
    }
  }
  if (!r12(1)) {
    if (!r11(1)) {
      add(1, Up), add(1, Down);
      if (!r11(0) || (!r12(0) && climb0)) add(1, Left);
      add(1, Right);
    } else if (climb1) {
      add(1, Raised);
      if (!r12(0)) add(1, Left);
      add(1, Right);
    }
  }
  if (!r12(2)) {
    add(2, Up), add(2, Down);
    if (!r12(1) && (!r11(1) || climb1)) add(2, Left);
    if (!r12(3) && (!r11(3) || climb3)) add(2, Right);
  }
  if (!r12(3)) {
    if (!r11(3)) {
      add(3, Up), add(3, Down), add(3, Left);
      if (!r11(4) || (!r12(4) && climb4NoCol3)) add(3, Right);
    } else if (climb3) {
      add(3, Raised), add(3, Left);
      if (!r12(4)) add(3, Right);
    }
  }
  if (reach4) {
    if (!r11(4)) {
      add(4, Up), add(4, Down), add(4, Left);
      if ((r11(3) && !r12(5)) || (!r11(3) && (!r11(5) || (!r12(5) && climb5)))) add(4, Right);
    } else if (r11(3) || climb4) {
      add(4, Raised), add(4, Left);
      if (!r12(5)) add(4, Right);
    }
  }
  if (reach5) {
    if (!r11(5)) {
      add(5, Up), add(5, Down), add(5, Left);
    } else if (r11(3) || r11(4) || climb5) {
      add(5, Raised), add(5, Left);
    }
  }
  return list;
}

void PlainPairSearch(int32_t t, int32_t d) {
  const int32_t a = Puzzle.ClassicSequence[d][0], b = Puzzle.ClassicSequence[d][1];
  if (a == 0 || b == 0) return;
  // Decided on the start board and on the marks as a restore at this depth leaves them, without
  // restoring: no placement, no restore.
  const int32_t s = Puzzle.MoveHistoryStep[d];
  // A mark counts as used only when its recorded step is below s, the history step this depth
  // starts from.
  bool used[6];
  for (int k = 0; k < 6; ++k) used[k] = Puzzle.RaisedDropUsed[k] == 1 && Puzzle.RaisedDropStep[k] < s;
  for (const Placement& p : PairPlacements(Chain.BoardHistory[s], used, a == b)) {
    // Each placement starts from the same settled board, which undoes the previous sibling's move.
    RestoreHistoryStep(s);
    const int c = p.column;
    // The first colour always lands in row 14 of column c. Rows 13 to 15 lie above the 13-row
    // field, so the gravity pass in PlainResolveMove brings the pair down.
    Puzzle.Board[c][14] = a;
    if (p.kind == Up || p.kind == Raised) Puzzle.Board[c][15] = b;
    if (p.kind == Down) Puzzle.Board[c][13] = b;
    if (p.kind == Left) Puzzle.Board[c - 1][14] = b;
    if (p.kind == Right) Puzzle.Board[c + 1][14] = b;
    if (p.kind == Raised) {
      Puzzle.MarkRaisedDrop(c, d);
      ++coverage.raisedDrops;
    }
    PlainResolveMove(t, d);
  }
}

// Copies the first two cells of every fever piece into ClassicSequence. This lets the pair search
// and the next-piece checks read pairs, and Capture compares the copy, so the solver must leave
// the same one.
void PlainFeverSearch(int32_t t, int32_t d) {
  for (int i = 0; i < 28; ++i) {
    Puzzle.ClassicSequence[i][0] = Puzzle.FeverSequence[i][0];
    Puzzle.ClassicSequence[i][1] = Puzzle.FeverSequence[i][1];
  }
  const int32_t* piece = Puzzle.FeverSequence[d];
  if (piece[0] == 0 || piece[1] == 0) return;
  const int32_t s = Puzzle.MoveHistoryStep[d];
  // Restored even before a pair is handed on, so the board matches the solver's when the pair
  // search finds no placement.
  RestoreHistoryStep(s);
  if (piece[2] == 0 && piece[3] == 0) {
    PlainPairSearch(t, d);
    return;
  }
  // Cell i sits in column p + i / 2 and row 14 + i % 2, and rotation v fills it with
  // piece[turns[v][i]]. For example, v = 1 gives cells 0 to 3 the codes piece[2], piece[0],
  // piece[3] and piece[1].
  static const int turns[4][4] = {{0, 1, 2, 3}, {2, 0, 3, 1}, {3, 2, 1, 0}, {1, 3, 0, 2}};
  const bool oneColour = piece[0] == piece[1] && piece[1] == piece[2] && piece[2] == piece[3];
  // There are five left columns, p = 0 to 4, for a block two columns wide. A one-colour piece
  // takes each colour from 1 to 5 in place of four rotations.
  for (int p = 0; p <= 4; ++p) {
    for (int v = 0; v < (oneColour ? 5 : 4); ++v) {
      RestoreHistoryStep(s);
      for (int cell = 0; cell < 4; ++cell) {
        Puzzle.Board[p + cell / 2][14 + cell % 2] = oneColour ? v + 1 : piece[turns[v][cell]];
      }
      if (oneColour) ++coverage.oneColourPieces;
      PlainResolveMove(t, d);
    }
  }
}

void PlainSearch(int32_t t, int32_t depth) {
  if (Puzzle.feverMode == 0) {
    PlainPairSearch(t, depth);
  } else {
    PlainFeverSearch(t, depth);
  }
}

// pieceCount is the length of the leading run of pieces with both first cells set; a gap at index
// 3 gives 3 even if later entries are filled.
void PlainRunSolver(int32_t t) {
  Puzzle.answerCount = Puzzle.shapeCount = 0;
  Puzzle.pieceCount = 0;
  for (int i = 0; i < 28; ++i) {
    const bool piece = Puzzle.feverMode == 0 ? Puzzle.ClassicSequence[i][0] != 0 && Puzzle.ClassicSequence[i][1] != 0
                                             : Puzzle.FeverSequence[i][0] != 0 && Puzzle.FeverSequence[i][1] != 0;
    if (!piece) break;
    Puzzle.pieceCount = i + 1;
  }
  // The start board settles first and becomes history step 0, which depth 0 restores from.
  Puzzle.dropPending = 1;
  Puzzle.ApplyGravity();
  ResetChainState();
  Chain.historySavePending = 1;
  SaveBoardToHistory();
  Puzzle.MoveHistoryStep[0] = 0;
  Chain.targetPoppedInMove = Chain.largestTargetGroup = Chain.groupsPoppedInStep = 0;
  std::memset(Puzzle.TargetPoppedByDepth, 0, sizeof Puzzle.TargetPoppedByDepth);
  std::memset(Chain.ColorsPoppedInMove, 0, sizeof Chain.ColorsPoppedInMove);
  std::memset(Puzzle.ColorPoppedByDepth, 0, sizeof Puzzle.ColorPoppedByDepth);
  std::memset(Puzzle.RaisedDropUsed, 0, sizeof Puzzle.RaisedDropUsed);
  std::memset(Puzzle.RaisedDropStep, 0, sizeof Puzzle.RaisedDropStep);
  // No search runs when the spawn cells are filled, and the answer count then stays 0.
  const bool open = Puzzle.Board[2][11] == CellEmpty && (Puzzle.feverMode == 0 || Puzzle.Board[3][11] == CellEmpty);
  if (open) PlainSearch(t, 0);
  // Whatever the search did, the history is rewound and editorMode and pieceIndex are set to the
  // values the case tests expect.
  RewindHistory();
  Puzzle.editorMode = 10;
  Puzzle.pieceIndex = 0;
}

// ---- Generated puzzles ----

struct Generated {
  // Rows 13 to 15 are kept so a cell can start above the frame.
  int32_t board[6][16];
  int32_t classic[28][2];
  int32_t fever[28][4];
  int32_t type, n, c;
  uint8_t feverMode;
};

class Generator {
 public:
  // A fixed seed produces the same puzzles on every run.
  explicit Generator(uint32_t seed) : random_(seed) {}

  Generated Next() {
    Generated g{};
    g.feverMode = Below(3) == 0 ? 1 : 0;
    const int palette = 3 + Below(3);  // colours 1..palette
    for (int column = 0; column < 6; ++column) {
      // Mostly high columns, so that rows 10-12 and the climb rules come into play.
      int height = Below(4) == 0 ? Below(9) : 9 + Below(5);
      // Spawn columns get a height of 9 to 11, so row 11 there starts empty unless a wall lands in
      // it below.
      if ((column == 2 || (g.feverMode == 1 && column == 3)) && height > 11) height = 11 - Below(3);
      for (int row = 0; row < height; ++row) g.board[column][row] = Cell(palette);
      // Below(height + 1) can pick the row just above the column, which is already empty.
      if (Below(6) == 0) g.board[column][Below(height + 1)] = CellEmpty;  // a hole: gravity at the start
      if (Below(8) == 0) g.board[column][Below(12)] = CellWall;            // possibly in mid-air
    }
    if (Below(6) == 0) g.board[Below(6)][13 + Below(3)] = 1 + Below(palette);  // a cell above the frame
    // Four pieces occur only in classic mode, one time in six; otherwise there are two or three.
    const int pieces = g.feverMode == 0 && Below(6) == 0 ? 4 : 2 + Below(2);
    for (int i = 0; i < pieces; ++i) {
      g.classic[i][0] = 1 + Below(palette);
      g.classic[i][1] = Below(4) == 0 ? g.classic[i][0] : 1 + Below(palette);
      int32_t* f = g.fever[i];
      f[0] = 1 + Below(palette);
      f[1] = 1 + Below(palette);
      switch (Below(5)) {
        case 0: break;                                              // a pair
        case 1: f[2] = 1 + Below(palette); break;                   // three cells
        case 2: f[1] = f[2] = f[3] = f[0]; break;                   // one colour
        case 3: f[2] = f[0], f[3] = Below(12) == 0 ? CellWall : 0; break;
        default: f[2] = 1 + Below(palette), f[3] = 1 + Below(palette); break;
      }
    }
    // Setting a cell of the last piece to 0 makes pieceCount one shorter.
    if (Below(8) == 0) g.classic[pieces - 1][Below(2)] = 0;  // a gap ends the sequence early
    g.type = Below(18);                                      // 17: no such condition
    g.c = Below(8);
    // n ranges from 0 to 12 for types 7 and 8, 0 to 19 for 11 and 12, and 0 to 3 otherwise.
    g.n = g.type >= 7 && g.type <= 8 ? Below(13) : g.type == 11 || g.type == 12 ? Below(20) : Below(4);
    return g;
  }

 private:
  // Returns a value from 0 to bound - 1; bound must be positive.
  int Below(int bound) { return static_cast<int>(random_() % static_cast<uint32_t>(bound)); }
  int32_t Cell(int palette) {
    // Of 40 rolls, 34 give a colour and 2 each give garbage, hard and iron.
    const int roll = Below(40);
    if (roll < 34) return 1 + Below(palette);
    return roll < 36 ? CellGarbage : roll < 38 ? CellHard : CellIron;
  }
  std::mt19937 random_;
};

// ResetRecordsButAnswerStore keeps the answer store, so boards from earlier solves stay in it, and
// a wrong read of them would show as a difference.
void Load(const Generated& g) {
  ResetRecordsButAnswerStore();
  std::memcpy(Puzzle.Board, g.board, sizeof g.board);
  std::memcpy(Puzzle.ClassicSequence, g.classic, sizeof g.classic);
  std::memcpy(Puzzle.FeverSequence, g.fever, sizeof g.fever);
  Puzzle.conditionType = g.type;
  Puzzle.conditionCount = g.n;
  Puzzle.conditionColor = g.c;
  Puzzle.feverMode = g.feverMode;
}

// ---- What a solve leaves ----

// Every member that the front end or a later procedure can read; VisitedCells, groupColor and
// equalCells are the search's own scratch and left out.
struct Outcome {
  // Parallel lists: names[i] labels values[i] in failure messages.
  std::vector<int64_t> values;
  std::vector<const char*> names;
  void Add(const char* name, int64_t value) {
    values.push_back(value);
    names.push_back(name);
  }
  // Arrays of any rank are flattened recursively in index order, and each element is added under
  // the array's name.
  template <typename T, size_t N>
  void AddAll(const char* name, const T (&table)[N]) {
    for (const T& entry : table) AddAll(name, entry);
  }
  template <typename T>
  void AddAll(const char* name, const T& value) {
    Add(name, static_cast<int64_t>(value));
  }
};

// Members are added in a fixed order so two outcomes line up value by value. The two double fields
// are compared as whole numbers after scaling by 4. Only boards 0 to AnswerLastStep of each stored
// answer are compared.
Outcome Capture(int64_t moves) {
  Outcome o;
  o.Add("moves", moves);
#define MEMBER(record, member) o.AddAll(#member, record.member)
  MEMBER(Puzzle, Board);
  MEMBER(Puzzle, ClassicSequence);
  MEMBER(Puzzle, dropPending);
  MEMBER(Puzzle, pieceIndex);
  MEMBER(Puzzle, pieceCount);
  MEMBER(Puzzle, editorMode);
  MEMBER(Puzzle, answerCount);
  MEMBER(Puzzle, shapeCount);
  MEMBER(Puzzle, ShapeAnswers);
  MEMBER(Puzzle, AnswerLastStep);
  MEMBER(Puzzle, answerFoundHere);
  MEMBER(Puzzle, shapeIsNew);
  MEMBER(Puzzle, targetOnBoard);
  MEMBER(Puzzle, targetVisible);
  MEMBER(Puzzle, pieceColorCells);
  MEMBER(Puzzle, ironCount);
  MEMBER(Puzzle, hardCount);
  MEMBER(Puzzle, colorsAvailable);
  MEMBER(Puzzle, RaisedDropUsed);
  MEMBER(Puzzle, RaisedDropStep);
  MEMBER(Puzzle, colorsMet);
  MEMBER(Puzzle, targetStepMet);
  MEMBER(Puzzle, colorTotalMet);
  MEMBER(Puzzle, targetTotalMet);
  MEMBER(Puzzle, largestGroupMet);
  MEMBER(Puzzle, groupsMet);
  MEMBER(Puzzle, targetTotal);
  MEMBER(Puzzle, colorsCleared);
  MEMBER(Puzzle, TargetPoppedByDepth);
  MEMBER(Puzzle, ColorPoppedByDepth);
  MEMBER(Puzzle, MoveHistoryStep);
  MEMBER(Chain, groupSize);
  MEMBER(Chain, chainStepRequested);
  MEMBER(Chain, popColor);
  MEMBER(Chain, poppedCells);
  MEMBER(Chain, chainCount);
  MEMBER(Chain, PopMarks);
  MEMBER(Chain, historyStep);
  MEMBER(Chain, historySavePending);
  MEMBER(Chain, stepPopped);
  MEMBER(Chain, chainPending);
  MEMBER(Chain, groupPresent);
  MEMBER(Chain, ColorsPoppedInStep);
  MEMBER(Chain, ColorsPoppedInMove);
  MEMBER(Chain, targetPoppedInStep);
  MEMBER(Chain, targetPoppedInMove);
  MEMBER(Chain, largestTargetGroup);
  MEMBER(Chain, groupTargetCells);
  MEMBER(Chain, groupsPoppedInStep);
  MEMBER(Chain, BoardHistory);
#undef MEMBER
  for (int i = 0; i < 5; ++i) o.Add("ColorTotals", static_cast<int64_t>(Puzzle.ColorTotals[i] * 4));
  o.Add("possibleClears", static_cast<int64_t>(Puzzle.possibleClears * 4));
  for (int a = 0; a < Puzzle.answerCount; ++a) {
    for (int s = 0; s <= Puzzle.AnswerLastStep[a]; ++s) {
      for (const auto& column : Puzzle.SolutionStore[a][s]) {
        for (int32_t code : column) o.Add("SolutionStore", code);
      }
    }
  }
  return o;
}

void ExpectSameOutcome(const Outcome& solver, const Outcome& plain) {
  // Only the answer-store part varies in length, so a size mismatch means the stored answers
  // differ.
  ASSERT_EQ(solver.values.size(), plain.values.size()) << "answer boards stored";
  for (size_t i = 0; i < solver.values.size(); ++i) {
    // Fails fatally at the first difference, naming the member and the flat index.
    ASSERT_EQ(solver.values[i], plain.values[i]) << solver.names[i] << ", value " << i;
  }
}

// Both searches start from the same loaded puzzle; movesResolved and the coverage difference give
// their move counts.
void CompareOn(const Generated& g, const std::string& label) {
  SCOPED_TRACE(label);
  Load(g);
  movesResolved = 0;
  RunSolver(g.type);
  const Outcome solver = Capture(movesResolved);
  Load(g);
  const int64_t before = coverage.moves;
  PlainRunSolver(g.type);
  ExpectSameOutcome(solver, Capture(coverage.moves - before));
}

TEST(StepByStep, GeneratedPuzzlesLeaveTheSameRecords) {
  Generator generator(20240611u);
  // The loop stops after a fatal failure, so one broken puzzle is not reported 200 times.
  for (int i = 0; i < 200 && !::testing::Test::HasFatalFailure(); ++i) {
    CompareOn(generator.Next(), "puzzle " + std::to_string(i));
  }
  // The generated set reaches the cases that only the plain search is sure to get right.
  EXPECT_GT(coverage.raisedDrops, 0);
  EXPECT_GT(coverage.lostCells, 0);
  EXPECT_GT(coverage.wallsInPieces, 0);
  EXPECT_GT(coverage.oneColourPieces, 0);
  EXPECT_GT(coverage.shortAnswers, 0);
}

// Lines that meet the condition at the last pair, far more of them than the store holds: the store
// fills, and every open depth still resolves its remaining placements.
TEST(StepByStep, AFullStoreLeavesTheSameRecords) {
  // Row 0 alternates codes 5 and 1, and row 1 alternates code 5 and code 0. Type 1 with n = 1 asks
  // for exactly one chain.
  Generated g{};
  const char* rows[2] = {"515151", "505050"};
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 6; ++column) g.board[column][row] = rows[row][column] - '0';
  }
  const int32_t pieces[3][4] = {{1, 2, 0, 0}, {3, 4, 3, 0}, {5, 5, 5, 5}};
  for (int i = 0; i < 3; ++i) {
    g.classic[i][0] = pieces[i][0];
    // The third classic pair is 5 and 5, while the fever sequence keeps the one-colour piece.
    g.classic[i][1] = i == 2 ? 5 : pieces[i][1];
    std::memcpy(g.fever[i], pieces[i], sizeof pieces[i]);
  }
  g.type = 1;
  g.n = 1;
  for (uint8_t fever : {0, 1}) {
    g.feverMode = fever;
    CompareOn(g, fever == 0 ? "classic" : "fever");
    // Each mode must fill the store completely.
    EXPECT_EQ(Puzzle.answerCount, AnswerCapacity);
  }
}

}  // namespace
