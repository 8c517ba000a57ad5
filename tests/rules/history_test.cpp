/*
 * Checks the board history kept in Chain, with each test starting from ResetRecords and telling
 * saved boards apart by the value in cell [0][0]. SaveBoardToHistory appends the current board
 * only while historySavePending is set, then clears that flag. StepBackHistory, RestoreHistoryStep
 * and RewindHistory copy a saved slot back onto Puzzle.Board and lower historyStep, so the next
 * save overwrites from there. Further cases cover rows above the saved frame, a full history,
 * raised-drop marks and which Chain members ResetChainState clears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/records.h"
#include "test_support.h"

namespace {

class History : public ::testing::Test {
 protected:
  void SetUp() override { ResetRecords(); }

  // Saves a board whose bottom-left cell holds `mark`, so that each saved board is told apart.
  static void SaveMarked(int mark) {
    Puzzle.Board[0][0] = mark;
    // Without this flag SaveBoardToHistory does nothing, as the first test shows.
    Chain.historySavePending = 1;
    SaveBoardToHistory();
  }
  static int Shown() { return Puzzle.Board[0][0]; }
};

TEST_F(History, AppendActsOnlyOnRequest) {
  Puzzle.Board[0][0] = CellRed;
  SaveBoardToHistory();
  EXPECT_EQ(Chain.historyStep, 0);
  EXPECT_EQ(Chain.BoardHistory[0][0][0], 0);
  SaveMarked(CellRed);
  EXPECT_EQ(Chain.historyStep, 1);
  EXPECT_EQ(Chain.historySavePending, 0);
  EXPECT_EQ(Chain.BoardHistory[0][0][0], CellRed);
}

TEST_F(History, StepBackShowsAndDropsTheLastBoard) {
  SaveMarked(1);
  SaveMarked(2);
  SaveMarked(3);
  // Three saves fill slots 0..2 with marks 1..3; each step back shows slot historyStep-1 and
  // lowers historyStep to it, so the shown board is dropped from the history.
  StepBackHistory();
  EXPECT_EQ(Chain.historyStep, 2);
  EXPECT_EQ(Shown(), 3);
  StepBackHistory();
  EXPECT_EQ(Shown(), 2);
  StepBackHistory();
  EXPECT_EQ(Chain.historyStep, 0);
  EXPECT_EQ(Shown(), 1);
  // On an empty history the board shows slot 0 again.
  Puzzle.Board[0][0] = 5;
  // With historyStep already 0, the board is overwritten with slot 0 (mark 1) instead of being
  // left as 5.
  StepBackHistory();
  EXPECT_EQ(Chain.historyStep, 0);
  EXPECT_EQ(Shown(), 1);
}

TEST_F(History, RestoreCutsTheHistoryBack) {
  for (int mark = 1; mark <= 5; ++mark) SaveMarked(mark);
  RestoreHistoryStep(1);
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(Chain.historyStep, 2);
  SaveMarked(4);
  EXPECT_EQ(Chain.BoardHistory[2][0][0], 4);
  EXPECT_EQ(Chain.historyStep, 3);

  // A step above historyStep leaves board and history as they are.
  Puzzle.Board[0][0] = 5;
  // 7 lies above historyStep 3.
  RestoreHistoryStep(7);
  EXPECT_EQ(Shown(), 5);
  EXPECT_EQ(Chain.historyStep, 3);
}

TEST_F(History, RestoreReleasesRaisedDropsMarkedAtTheStepOrLater) {
  const int steps[3] = {0, 3, 5};
  for (int column = 0; column < 3; ++column) {
    Puzzle.RaisedDropUsed[column] = 1;
    Puzzle.RaisedDropStep[column] = steps[column];
  }
  for (int mark = 1; mark <= 6; ++mark) SaveMarked(mark);
  // Marks were made at steps 0, 3 and 5; restoring step 3 releases those at step 3 or later
  // (columns 1 and 2) but leaves their RaisedDropStep as it was.
  RestoreHistoryStep(3);
  EXPECT_EQ(Puzzle.RaisedDropUsed[0], 1);
  EXPECT_EQ(Puzzle.RaisedDropUsed[1], 0);
  EXPECT_EQ(Puzzle.RaisedDropUsed[2], 0);
  EXPECT_EQ(Puzzle.RaisedDropStep[2], 5);
  // Released also when the step lies above the history.
  Puzzle.RaisedDropUsed[0] = 1;
  Puzzle.RaisedDropStep[0] = 9;
  // Step 8 is above historyStep 6, yet the mark at step 9 is still released.
  RestoreHistoryStep(8);
  EXPECT_EQ(Puzzle.RaisedDropUsed[0], 0);
}

TEST_F(History, RewindShowsTheFirstBoard) {
  for (int mark = 1; mark <= 4; ++mark) SaveMarked(mark);
  RewindHistory();
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(Chain.historyStep, 0);
}

TEST_F(History, APieceAboveTheFrameIsNeverTouched) {
  SaveMarked(1);
  SaveMarked(2);
  // Rows 13 and above are outside the saved rows, so no restore overwrites them.
  Puzzle.Board[2][14] = CellBlue;
  Puzzle.Board[2][15] = CellYellow;
  Puzzle.Board[3][13] = CellRed;
  StepBackHistory();
  RestoreHistoryStep(0);
  RewindHistory();
  EXPECT_EQ(Puzzle.Board[2][14], CellBlue);
  EXPECT_EQ(Puzzle.Board[2][15], CellYellow);
  EXPECT_EQ(Puzzle.Board[3][13], CellRed);
  // ...nor saved.
  Chain.historySavePending = 1;
  SaveBoardToHistory();
  // Had row 14 been saved, the rewind would bring CellBlue back.
  Puzzle.Board[2][14] = CellEmpty;
  RewindHistory();
  EXPECT_EQ(Puzzle.Board[2][14], CellEmpty);
}

TEST_F(History, AFullHistoryRefusesTheAppend) {
  for (int i = 0; i < HistoryCapacity; ++i) SaveMarked(1 + i % 5);
  EXPECT_EQ(Chain.historyStep, HistoryCapacity);
  Puzzle.Board[5][12] = CellPurple;
  // The refused append still clears historySavePending.
  SaveMarked(9);
  EXPECT_EQ(Chain.historyStep, HistoryCapacity);
  EXPECT_EQ(Chain.historySavePending, 0);
  // The last slot still holds the last board that fitted.
  StepBackHistory();
  EXPECT_EQ(Chain.historyStep, HistoryCapacity - 1);
  EXPECT_EQ(Shown(), 1 + (HistoryCapacity - 1) % 5);
  // Row 12 is restored from the last slot that fitted, which predates the purple cell.
  EXPECT_EQ(Puzzle.Board[5][12], CellEmpty);
}

TEST_F(History, ResetSetsExactlyItsMembers) {
  Chain.chainStepRequested = Chain.historySavePending = Chain.chainPending = Chain.groupPresent = 1;
  Chain.groupSize = Chain.historyStep = Chain.chainCount = Chain.targetPoppedInStep = 4;
  Chain.ColorsPoppedInStep[2] = Chain.ColorsPoppedInMove[4] = 1;
  Chain.targetPoppedInMove = 7;
  Chain.largestTargetGroup = 8;
  Chain.groupsPoppedInStep = 9;
  ResetChainState();
  // poppedCells is reset to -1, not 0.
  EXPECT_EQ(Chain.poppedCells, -1);
  EXPECT_EQ(Chain.chainStepRequested + Chain.historySavePending + Chain.chainPending + Chain.groupPresent, 0);
  EXPECT_EQ(Chain.groupSize + Chain.historyStep + Chain.chainCount + Chain.targetPoppedInStep, 0);
  EXPECT_EQ(Chain.ColorsPoppedInStep[2] + Chain.ColorsPoppedInMove[4], 0);
  // These three members keep their values through the reset.
  EXPECT_EQ(Chain.targetPoppedInMove, 7);
  EXPECT_EQ(Chain.largestTargetGroup, 8);
  EXPECT_EQ(Chain.groupsPoppedInStep, 9);
}

}  // namespace
