#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "rules/records.h"
#include "test_support.h"

namespace {

using Rows = std::vector<std::string>;

// Field boards are 13 rows (12 .. 0), top row first.
void Step() {
  Chain.chainStepRequested = 1;
  RunChainStep();
}

class ChainStep : public ::testing::Test {
 protected:
  void SetUp() override { ResetRecords(); }
};

struct PopCase {
  const char* name;
  Rows before;
  Rows after;  // right after the step, before gravity
};

class PopBoards : public ::testing::TestWithParam<PopCase> {
 protected:
  void SetUp() override { ResetRecords(); }
};

TEST_P(PopBoards, OneStep) {
  SetBoardRows(GetParam().before);
  Step();
  EXPECT_EQ(BoardText(13), GetParam().after);
}

Rows Field(std::vector<std::pair<int, std::string>> rows) {
  Rows board(13, "000000");
  for (auto& [row, text] : rows) board[static_cast<size_t>(12 - row)] = text;
  return board;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PopBoards,
    ::testing::Values(
        PopCase{"LShape", Field({{2, "100000"}, {1, "100000"}, {0, "110000"}}), Field({})},
        PopCase{"Square", Field({{1, "022000"}, {0, "022000"}}), Field({})},
        PopCase{"ThreeDoNot", Field({{1, "100000"}, {0, "110000"}}), Field({{1, "100000"}, {0, "110000"}})},
        // Row 12 never joins a group: rows 9, 10, 11 and 12 make a group of three.
        PopCase{"ThirteenthRowNeverJoins", Field({{12, "100000"}, {11, "100000"}, {10, "100000"}, {9, "100000"}}),
                Field({{12, "100000"}, {11, "100000"}, {10, "100000"}, {9, "100000"}})},
        // Garbage in row 12 above a pop in row 11 stays; garbage in row 11 above a pop in row 10 goes.
        PopCase{"GarbageInRow12Stays",
                Field({{12, "600000"}, {11, "111100"}}), Field({{12, "600000"}})},
        PopCase{"GarbageInRow11Cleared",
                Field({{11, "600000"}, {10, "111100"}}), Field({})},
        // A hard cell next to one popped cell turns to garbage; next to two it ends empty.
        PopCase{"HardNextToOnePop", Field({{1, "900000"}, {0, "333300"}}), Field({{1, "600000"}})},
        PopCase{"HardNextToTwoPops", Field({{1, "390000"}, {0, "333300"}}), Field({})},
        // Walls and iron next to a popped group do not change.
        PopCase{"WallAndIronStay", Field({{1, "787800"}, {0, "444400"}}), Field({{1, "787800"}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainStep, GarbageMadeFromHardIsClearedByALaterPop) {
  SetBoardRows(Field({{2, "200000"}, {1, "922000"}, {0, "333300"}}));
  Step();
  Puzzle.dropPending = 1;
  Puzzle.ApplyGravity();
  // The hard cell became garbage; the three greens did not pop.
  EXPECT_EQ(BoardText(13), Field({{1, "200000"}, {0, "622000"}}));
  Puzzle.Board[1][1] = CellGreen;  // a fourth green joins them, next to the garbage
  Step();
  EXPECT_EQ(BoardText(13), Field({}));
}

// Cells worn by several cells of one group: the hard cell in the notch is worn three times and ends
// empty, the garbage cell twice and goes once, the hard cell worn once turns to garbage. Each cleared
// garbage cell counts once as a target of colour 6 (and of colour 0, with the six red cells).
TEST_F(ChainStep, CellsWornBySeveralCellsOfAGroupCountOnce) {
  for (const auto& [colour, targets] : {std::pair{6, 2}, std::pair{0, 8}, std::pair{1, 6}}) {
    ResetRecords();
    Puzzle.conditionColor = colour;
    SetBoardRows(Field({{1, "191600"}, {0, "111190"}}));
    Step();
    EXPECT_EQ(BoardText(13), Field({{0, "000060"}})) << "colour " << colour;
    EXPECT_EQ(Chain.poppedCells, 6);
    EXPECT_EQ(Chain.targetPoppedInStep, targets) << "colour " << colour;
    EXPECT_EQ(Chain.targetPoppedInMove, targets) << "colour " << colour;
    EXPECT_EQ(Chain.largestTargetGroup, colour == 6 ? 0 : 6);
  }
}

TEST_F(ChainStep, TwoSeparateGroupsPopInOneStep) {
  SetBoardRows(Field({{0, "111022"}, {1, "100022"}}));
  Step();
  EXPECT_EQ(Chain.groupsPoppedInStep, 2);
  EXPECT_EQ(Chain.chainCount, 1);
  EXPECT_EQ(Chain.poppedCells, 8);
  EXPECT_EQ(Chain.historyStep, 1);  // the board before the pops was saved
  EXPECT_EQ(SavedBoardText(Chain.BoardHistory[0]), Field({{0, "111022"}, {1, "100022"}}));
  EXPECT_EQ(Puzzle.dropPending, 1);
  EXPECT_EQ(Chain.chainStepRequested, 0);
}

// A red group of 5 and a blue group of 4, next to two garbage cells.
const Rows kRedBlueGarbage = Field({{2, "600060"}, {1, "110033"}, {0, "111033"}});

struct CounterCase {
  int color;
  int targetInStep, largest, popped, groups;
};

class Counters : public ::testing::TestWithParam<CounterCase> {
 protected:
  void SetUp() override { ResetRecords(); }
};

TEST_P(Counters, ByConditionColour) {
  const CounterCase& c = GetParam();
  Puzzle.conditionColor = c.color;
  SetBoardRows(kRedBlueGarbage);
  Step();
  EXPECT_EQ(Chain.targetPoppedInStep, c.targetInStep);
  EXPECT_EQ(Chain.targetPoppedInMove, c.targetInStep);
  EXPECT_EQ(Chain.largestTargetGroup, c.largest);
  EXPECT_EQ(Chain.poppedCells, c.popped);
  EXPECT_EQ(Chain.groupsPoppedInStep, c.groups);
  EXPECT_EQ(Chain.ColorsPoppedInStep[0], 1);
  EXPECT_EQ(Chain.ColorsPoppedInStep[1], 0);
  EXPECT_EQ(Chain.ColorsPoppedInStep[2], 1);
  EXPECT_EQ(Chain.ColorsPoppedInMove[2], 1);
  EXPECT_EQ(Chain.groupTargetCells, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Counters,
                         ::testing::Values(CounterCase{0, 11, 5, 9, 2},   // all colour cells and garbage
                                           CounterCase{1, 5, 5, 9, 2},    // red only
                                           CounterCase{3, 4, 4, 9, 2},    // blue only
                                           CounterCase{2, 0, 0, 9, 2},    // no green popped
                                           CounterCase{6, 2, 0, 9, 2},    // the garbage only
                                           CounterCase{7, 9, 5, 9, 2}));  // colour cells, not garbage

TEST_F(ChainStep, NothingWithoutARequest) {
  SetBoardRows(Field({{0, "111100"}}));
  Chain.poppedCells = 7;
  RunChainStep();
  EXPECT_EQ(BoardText(13), Field({{0, "111100"}}));
  EXPECT_EQ(Chain.poppedCells, 7);
  EXPECT_EQ(Chain.historyStep, 0);
}

TEST_F(ChainStep, NoGroupChangesNothingButThePopCount) {
  SetBoardRows(Field({{0, "111200"}}));
  Chain.poppedCells = -1;
  Chain.chainCount = 3;
  Step();
  EXPECT_EQ(BoardText(13), Field({{0, "111200"}}));
  EXPECT_EQ(Chain.historyStep, 0);
  EXPECT_EQ(Chain.chainCount, 3);
  EXPECT_EQ(Chain.poppedCells, 0);
  EXPECT_EQ(Chain.chainStepRequested, 0);
  EXPECT_EQ(Puzzle.dropPending, 0);
}

TEST_F(ChainStep, AFieldOfOneColourIsOneGroup) {
  Rows board(13, "555555");
  board[0] = "000000";
  SetBoardRows(board);
  Step();
  EXPECT_EQ(Chain.poppedCells, 72);
  EXPECT_EQ(Chain.groupsPoppedInStep, 1);
  EXPECT_EQ(Chain.largestTargetGroup, 72);
  EXPECT_EQ(BoardText(13), Field({}));
}

TEST_F(ChainStep, GroupTestReportsWithoutChangingTheBoard) {
  SetBoardRows(Field({{0, "111100"}}));
  Chain.chainStepRequested = 1;
  CheckForGroups();
  EXPECT_EQ(Chain.chainPending, 1);
  EXPECT_EQ(Chain.groupPresent, 1);
  EXPECT_EQ(Chain.chainStepRequested, 0);
  EXPECT_EQ(BoardText(13), Field({{0, "111100"}}));

  // Without groups: chainPending stays as it was, groupPresent and poppedCells go to 0.
  SetBoardRows(Field({{0, "111000"}}));
  Chain.poppedCells = 5;
  CheckForGroups();
  EXPECT_EQ(Chain.chainPending, 1);
  EXPECT_EQ(Chain.groupPresent, 0);
  EXPECT_EQ(Chain.poppedCells, 0);
}

}  // namespace

namespace {

// The per-move target count is cleared only by the conditions that read it; over a long solve it
// wraps instead of overflowing.
TEST(ChainStepCounters, TheMoveTargetCountWraps) {
  ResetRecords();
  SetBoardRows({"600000", "111100"});
  Chain.targetPoppedInMove = INT32_MAX;
  Chain.chainStepRequested = 1;
  RunChainStep();
  EXPECT_EQ(Chain.targetPoppedInMove, INT32_MIN + 4);  // four colour cells and one garbage cell
}

}  // namespace
