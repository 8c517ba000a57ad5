// The clear conditions, their bounds, the answer cap and the start of a solve, on small boards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/records.h"
#include "solver/solver.h"
#include "test_support.h"

namespace {

using Rows = std::vector<std::string>;

// A red pair dropped upright into column 0 sets off a 3-chain (red, then green, then blue, four
// cells each) that clears the whole board; no other placement of the pair pops anything.
const Rows ChainBoard = {
    "030000",
    "020000",
    "023000",
    "023000",
    "112300",
};

void SolveChainBoard(int type, int n, int c, int pairs) {
  ResetRecords();
  SetBoardRows(ChainBoard);
  for (int i = 0; i < pairs; ++i) Puzzle.ClassicSequence[i][0] = Puzzle.ClassicSequence[i][1] = CellRed;
  Puzzle.conditionType = type;
  Puzzle.conditionCount = n;
  Puzzle.conditionColor = c;
  movesResolved = 0;
  RunSolver(type);
}

struct ConditionCase {
  int type, n, c;
  int answers;  // of the 11 placements of one red pair
};

class ChainBoardConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(ChainBoardConditions, OnePair) {
  const ConditionCase& k = GetParam();
  SolveChainBoard(k.type, k.n, k.c, 1);
  EXPECT_EQ(movesResolved, 11);
  EXPECT_EQ(Puzzle.answerCount, k.answers);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, ChainBoardConditions,
    ::testing::Values(
        // The 3-chain alone meets these.
        ConditionCase{0, 0, 0, 1}, ConditionCase{1, 3, 0, 1}, ConditionCase{1, 2, 0, 0}, ConditionCase{2, 3, 0, 1},
        ConditionCase{3, 2, 0, 1}, ConditionCase{3, 3, 0, 1}, ConditionCase{3, 4, 0, 0}, ConditionCase{4, 3, 3, 1},
        ConditionCase{5, 1, 0, 1}, ConditionCase{6, 2, 0, 0}, ConditionCase{7, 4, 0, 1}, ConditionCase{7, 5, 0, 0},
        ConditionCase{8, 4, 7, 1}, ConditionCase{8, 5, 0, 0}, ConditionCase{9, 3, 0, 1}, ConditionCase{9, 2, 0, 0},
        ConditionCase{10, 3, 0, 1}, ConditionCase{11, 12, 0, 1}, ConditionCase{11, 4, 2, 1},
        ConditionCase{12, 12, 7, 1}, ConditionCase{13, 1, 0, 1}, ConditionCase{14, 2, 0, 0},
        ConditionCase{15, 4, 2, 1}, ConditionCase{16, 5, 0, 0},
        // With n = 0: the step that pops nothing meets 5, 7, 13 and 15; 3, 6, 8, 10, 12, 14 and 16
        // are met by every first move; 1 and 9 and 11 only without a chain; 2 and 4 need the cleared
        // board as well.
        ConditionCase{5, 0, 0, 11}, ConditionCase{7, 0, 0, 11}, ConditionCase{13, 0, 0, 11},
        ConditionCase{15, 0, 0, 11}, ConditionCase{3, 0, 0, 11}, ConditionCase{6, 0, 0, 11},
        ConditionCase{8, 0, 0, 11}, ConditionCase{10, 0, 0, 11}, ConditionCase{12, 0, 0, 11},
        ConditionCase{14, 0, 0, 11}, ConditionCase{16, 0, 0, 11}, ConditionCase{1, 0, 0, 10},
        ConditionCase{9, 0, 0, 10}, ConditionCase{11, 0, 0, 10}, ConditionCase{2, 0, 0, 0},
        ConditionCase{4, 0, 0, 1}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) {
      return "Type" + std::to_string(info.param.type) + "N" + std::to_string(info.param.n) + "C" +
             std::to_string(info.param.c);
    });

// A line ends at its first move that meets the condition; 9 and 11 are never met on a line whose
// first move already cleared colours or targets, however long it goes on.
TEST(LineEnds, RecordedMovesGoNoDeeperAndOvershotTotalsNeverComeBack) {
  SolveChainBoard(3, 2, 0, 2);
  ASSERT_GE(Puzzle.answerCount, 1);
  EXPECT_EQ(Puzzle.AnswerLastStep[0], 4);  // start board, three boards before pops, final board

  for (int type : {9, 11}) {
    SolveChainBoard(type, 0, 0, 2);
    EXPECT_EQ(Puzzle.answerCount, 10);
    for (int answer = 0; answer < Puzzle.answerCount; ++answer) EXPECT_EQ(Puzzle.AnswerLastStep[answer], 1);
  }
}

// Every column but column 2 is full to the 13th row, so each red pair has one placement (2 up) and
// every second pair pops the four reds: one line of 28 moves, and the 28th goes no deeper, whatever
// lies behind the sequence.
TEST(LineEnds, TheTwentyEighthPieceIsTheLast) {
  ResetRecords();
  for (int column : {0, 1, 3, 4, 5}) {
    for (int row = 0; row <= 12; ++row) Puzzle.Board[column][row] = CellIron;
  }
  for (auto& pair : Puzzle.ClassicSequence) pair[0] = pair[1] = CellRed;
  for (int j = 0; j < 4; ++j) Puzzle.FeverSequence[0][j] = CellRed;
  Puzzle.conditionType = 9;
  Puzzle.conditionCount = 99;  // never met, no bound
  movesResolved = 0;
  RunSolver(9);
  EXPECT_EQ(Puzzle.pieceCount, SequenceLength);
  EXPECT_EQ(movesResolved, SequenceLength);
  EXPECT_EQ(Puzzle.answerCount, 0);
}

// After the first move 4 red, 4 green and 3 blue cells are left on the board and in the pair to
// come: two groups of four at most, so a 3-chain is out of reach and no line goes deeper.
TEST(ClearBounds, PossibleClearsCutsTheLine) {
  for (int n : {3, 2}) {
    ResetRecords();
    SetBoardRows({"300000", "121212"});
    Puzzle.ClassicSequence[0][0] = CellRed;
    Puzzle.ClassicSequence[0][1] = CellGreen;
    Puzzle.ClassicSequence[1][0] = Puzzle.ClassicSequence[1][1] = CellBlue;
    Puzzle.conditionType = 1;
    Puzzle.conditionCount = n;
    movesResolved = 0;
    RunSolver(1);
    EXPECT_EQ(Puzzle.possibleClears, 2.0);
    if (n == 3) {
      EXPECT_EQ(movesResolved, 22);
    } else {
      EXPECT_GT(movesResolved, 22);
    }
  }
}

struct BoundCase {
  const char* name;
  uint8_t fever;
  std::vector<int> piece;  // written into every slot from pieceIndex on
  int colorsAvailable;
};

class ColoursAvailable : public ::testing::TestWithParam<BoundCase> {};

// Four red cells on the board: one colour can still pop. Under fever rules a one-colour piece
// anywhere in the sequence adds one, and so does an empty slot, which reads as one.
TEST_P(ColoursAvailable, FromTheBoardAndTheSequence) {
  const BoundCase& k = GetParam();
  ResetRecords();
  SetBoardRows({"110000", "110000"});
  Puzzle.feverMode = k.fever;
  Puzzle.pieceIndex = 1;
  for (int i = 0; i < SequenceLength; ++i) {
    for (int j = 0; j < 4; ++j) Puzzle.FeverSequence[i][j] = k.piece[static_cast<size_t>(j)];
    for (int j = 0; j < 2; ++j) Puzzle.ClassicSequence[i][j] = k.piece[static_cast<size_t>(j)];
  }
  Puzzle.CountBoardStats();
  Puzzle.EstimateClearBounds();
  EXPECT_EQ(Puzzle.colorsAvailable, k.colorsAvailable);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ColoursAvailable,
                         ::testing::Values(BoundCase{"FeverFullSequence", 1, {2, 3, 2, 3}, 3},
                                           BoundCase{"FeverEmptySlots", 1, {0, 0, 0, 0}, 2},
                                           BoundCase{"FeverOneColourPieces", 1, {5, 5, 5, 5}, 3},
                                           BoundCase{"ClassicEmptySlots", 0, {0, 0, 0, 0}, 1}),
                         [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

TEST(BoardStats, CountTargetsByConditionColour) {
  ResetRecords();
  // Row 12 holds a red and a garbage cell; rows 0-11 hold colours, garbage, hard, iron and a wall.
  SetBoardRows({"160000", "000000", "000000", "000000", "000000", "000000", "000000", "000000", "000000",
                "000000", "000000", "000000", "123698"});
  Puzzle.pieceIndex = 27;
  Puzzle.ClassicSequence[27][0] = CellRed;
  Puzzle.ClassicSequence[27][1] = CellBlue;
  Puzzle.FeverSequence[27][0] = CellPurple;
  struct Expect { int c, onBoard, visible; };
  for (const Expect& e : {Expect{0, 7, 5}, Expect{1, 2, 1}, Expect{6, 3, 2}, Expect{7, 4, 3}}) {
    Puzzle.conditionColor = e.c;
    Puzzle.conditionType = 0;
    Puzzle.CountBoardStats();
    EXPECT_EQ(Puzzle.targetOnBoard, e.onBoard) << "c " << e.c;
    EXPECT_EQ(Puzzle.targetVisible, e.visible) << "c " << e.c;
  }
  EXPECT_EQ(Puzzle.pieceColorCells, 2);
  EXPECT_EQ(Puzzle.ColorTotals[0], 3.0);
  EXPECT_EQ(Puzzle.ironCount, 1);
  EXPECT_EQ(Puzzle.hardCount, 1);
  Puzzle.conditionType = 1;  // only conditions 0, 2 and 4 count the visible targets
  Puzzle.CountBoardStats();
  EXPECT_EQ(Puzzle.targetVisible, 0);
}

// ---- The answer store ----

// Two lines of three pairs meet the condition at the last pair in many ways: far more than the store
// holds. Purple pairs pop against the purple columns; the red-green and blue-yellow pairs cannot pop.
TEST(AnswerStore, StopsAtOneThousandAnswers) {
  ResetRecords();
  SetBoardRows({"505050", "515151"});
  const int pairs[3][2] = {{CellRed, CellGreen}, {CellBlue, CellYellow}, {CellPurple, CellPurple}};
  for (int i = 0; i < 3; ++i) {
    Puzzle.ClassicSequence[i][0] = pairs[i][0];
    Puzzle.ClassicSequence[i][1] = pairs[i][1];
  }
  Puzzle.conditionType = 1;
  Puzzle.conditionCount = 1;
  RunSolver(1);
  EXPECT_EQ(Puzzle.answerCount, AnswerCapacity);
  EXPECT_LE(Puzzle.shapeCount, AnswerCapacity);
  EXPECT_EQ(Puzzle.editorMode, 10);

  const int shapes = Puzzle.shapeCount;
  Puzzle.answerFoundHere = 0;
  Puzzle.RecordAnswer();
  EXPECT_EQ(Puzzle.answerFoundHere, 1);
  EXPECT_EQ(Puzzle.answerCount, AnswerCapacity);
  EXPECT_EQ(Puzzle.shapeCount, shapes);
}

// ---- The start of a solve ----

TEST(SolverStart, BlockedBoardsSearchNothingAndShowTheBoardAfterGravity) {
  struct Case { uint8_t fever; int column; bool searched; };
  for (const Case& k : {Case{0, 2, false}, Case{1, 2, false}, Case{1, 3, false}, Case{0, 3, true}}) {
    ResetRecords();
    Puzzle.feverMode = k.fever;
    for (int row = 0; row <= 10; ++row) Puzzle.Board[k.column][row] = CellIron;
    Puzzle.Board[k.column][13] = CellGreen;  // falls into row 11 at the start of the solve
    Puzzle.ClassicSequence[0][0] = Puzzle.FeverSequence[0][0] = CellRed;
    Puzzle.ClassicSequence[0][1] = Puzzle.FeverSequence[0][1] = CellBlue;
    Puzzle.conditionType = 3;
    movesResolved = 0;
    RunSolver(3);
    EXPECT_EQ(movesResolved > 0, k.searched) << "fever " << int{k.fever} << " column " << k.column;
    EXPECT_EQ(Puzzle.Board[k.column][11], CellGreen);
    EXPECT_EQ(Puzzle.Board[k.column][13], CellEmpty);
    if (!k.searched) {
      EXPECT_EQ(Puzzle.answerCount, 0);
    }
  }
}

// The sequence ends at its first gap, and under fever rules it is the fever sequence that counts.
TEST(SolverStart, PieceCountStopsAtTheFirstGap) {
  ResetRecords();
  Puzzle.conditionType = 9;
  Puzzle.conditionCount = 99;  // never met, no bound: the whole tree is searched
  for (int i = 0; i < 2; ++i) Puzzle.ClassicSequence[i][0] = Puzzle.ClassicSequence[i][1] = CellRed;
  movesResolved = 0;
  RunSolver(9);
  const int64_t twoPairs = movesResolved;
  EXPECT_EQ(Puzzle.pieceCount, 2);

  for (int i = 3; i < 6; ++i) Puzzle.ClassicSequence[i][0] = Puzzle.ClassicSequence[i][1] = CellBlue;
  movesResolved = 0;
  RunSolver(9);
  EXPECT_EQ(Puzzle.pieceCount, 2);
  EXPECT_EQ(movesResolved, twoPairs);

  Puzzle.feverMode = 1;
  Puzzle.FeverSequence[0][0] = Puzzle.FeverSequence[0][1] = CellGreen;
  RunSolver(9);
  EXPECT_EQ(Puzzle.pieceCount, 1);
}

}  // namespace
