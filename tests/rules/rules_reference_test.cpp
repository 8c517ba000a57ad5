// The gravity pass and the chain step against a literal, unoptimised transcription of their rules,
// kept here, over many generated boards (fixed seed): walls in mid-air, iron, hard and garbage cells,
// cells in the 13th row and above the frame, and every condition colour.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "rules/records.h"
#include "test_support.h"

namespace {

// Mirrors Puzzle and Chain in plain fields: a board of 16 rows and a saved board of 13 rows, laid
// out like Puzzle.Board and a BoardHistory slot so memcmp can compare them directly.
struct Reference {
  int32_t board[6][16];
  int32_t conditionColor;
  bool dropPending = false;
  int32_t groupSize = 0, groupColor = 0, popColor = 0, poppedCells = 0, chainCount = 0;
  uint8_t visited[6][12] = {}, marks[6][12] = {};
  int32_t colorsInStep[5] = {}, colorsInMove[5] = {};
  int32_t targetInStep = 0, targetInMove = 0, largest = 0, groupTarget = 0, groups = 0;
  bool saved = false;
  int32_t savedBoard[6][13];

  // Scans rows upward from row 1: a non-empty cell other than 7 over an empty cell moves down one,
  // then the inner loop slides it on until it rests. Example: a lone cell in row 2 moves to row 1,
  // then to row 0. Because lower rows are settled first, every cell comes to rest in one pass, and
  // cells above a 7 rest on it.
  void Gravity() {
    for (int r = 1; r < 16; ++r) {
      for (int c = 0; c < 6; ++c) {
        const int32_t v = board[c][r];
        if (v == 0 || v == 7 || board[c][r - 1] != 0) continue;
        board[c][r - 1] = v;
        board[c][r] = 0;
        for (int row = r - 1; row > 0 && board[c][row] != 0 && board[c][row - 1] == 0; --row) {
          board[c][row - 1] = board[c][row];
          board[c][row] = 0;
        }
      }
    }
    dropPending = false;
  }

  // Flood fill over rows 0-11 through four neighbours; seen is per group, while visited lets
  // ChainStep skip every cell already counted in some group.
  void Measure(int c, int r, bool (&seen)[6][12]) {
    if (seen[c][r] || board[c][r] != groupColor) return;
    seen[c][r] = true;
    visited[c][r] = 1;
    ++groupSize;
    if (c > 0) Measure(c - 1, r, seen);
    if (c < 5) Measure(c + 1, r, seen);
    if (r > 0) Measure(c, r - 1, seen);
    if (r < 11) Measure(c, r + 1, seen);
  }

  void MeasureGroup(int c, int r) {
    // Values outside 1..5 never start a group.
    if (board[c][r] < 1 || board[c][r] > 5) return;
    groupColor = board[c][r];
    bool seen[6][12] = {};
    Measure(c, r, seen);
  }

  // Counts the cell as a target when the condition colour is 0 or 7 or equals its colour, pops
  // same-colour neighbours recursively, then turns each neighbouring 6 into 0 (a target when the
  // condition colour is 0 or 6) and each 9 into 6. The 6 check comes first, so a 9 turned into 6
  // is only cleared by a later popped neighbour.
  void Pop(int c, int r) {
    const int32_t colour = board[c][r];
    colorsInStep[colour - 1] = colorsInMove[colour - 1] = 1;
    const int32_t cc = conditionColor;
    const bool target = cc == 0 || cc == 7 || (cc >= 1 && cc <= 5 && colour == cc);
    if (target) ++targetInStep, ++targetInMove;
    popColor = colour;
    if (target) ++groupTarget;
    board[c][r] = 0;
    // Neighbours in order left, right, below, above; ok keeps them inside columns 0-5 and rows
    // 0-11.
    const int nc[4] = {c - 1, c + 1, c, c}, nr[4] = {r, r, r - 1, r + 1};
    const bool ok[4] = {c > 0, c < 5, r > 0, r < 11};
    for (int i = 0; i < 4; ++i) {
      if (ok[i] && board[nc[i]][nr[i]] == popColor) Pop(nc[i], nr[i]);
    }
    for (int i = 0; i < 4; ++i) {
      if (!ok[i]) continue;
      int32_t& n = board[nc[i]][nr[i]];
      if (n == 6) {
        n = 0;
        if (cc == 0 || cc == 6) ++targetInStep, ++targetInMove;
      }
      if (n == 9) n = 6;
    }
    ++poppedCells;
    dropPending = true;
  }

  void ChainStep() {
    // Groups are found in column-major order, and only the first cell reached of each group of
    // four or more is marked; groupSize is zeroed after every cell.
    poppedCells = 0;
    std::memset(visited, 0, sizeof visited);
    bool stepPopped = false;
    for (int c = 0; c < 6; ++c) {
      for (int r = 0; r < 12; ++r) {
        if (visited[c][r] == 0) {
          MeasureGroup(c, r);
          if (groupSize >= 4) marks[c][r] = 1, stepPopped = true;
        }
        groupSize = 0;
      }
    }
    // The board is saved before any pop, and chainCount rises, only for a step that pops.
    if (stepPopped) {
      saved = true;
      for (int c = 0; c < 6; ++c) std::memcpy(savedBoard[c], board[c], sizeof savedBoard[c]);
      ++chainCount;
    }
    for (int c = 0; c < 6; ++c) {
      for (int r = 0; r < 12; ++r) {
        if (marks[c][r] != 1) continue;
        marks[c][r] = 0;
        Pop(c, r);
        // groupTarget counts one group's targets, so largest keeps the most targets in any single
        // group.
        if (groupTarget > largest) largest = groupTarget;
        ++groups;
        groupTarget = 0;
      }
    }
  }
};

// Rows 13 and above get only empty cells (70%) or values 1-5; lower rows get 20% empty, 60% values
// 1-4 and the rest spread over 5-9.
int32_t RandomCell(std::mt19937& rng, int row) {
  const int roll = static_cast<int>(rng() % 100);
  if (row >= 13) return roll < 70 ? 0 : 1 + static_cast<int32_t>(rng() % 5);
  if (roll < 20) return 0;
  if (roll < 80) return 1 + static_cast<int32_t>(rng() % 4);  // four colours make many groups
  if (roll < 84) return 5;
  if (roll < 90) return 6;
  if (roll < 93) return 7;
  if (roll < 96) return 8;
  return 9;
}

TEST(RulesAgainstReference, ChainStepsAndGravityOnGeneratedBoards) {
  // The fixed seed makes every run generate the same boards.
  std::mt19937 rng(20261214);
  int stepsThatPopped = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    ResetRecordsButAnswerStore();
    static Reference ref;
    ref = Reference{};
    // Draws every condition colour 0-7.
    ref.conditionColor = static_cast<int32_t>(rng() % 8);
    Puzzle.conditionColor = ref.conditionColor;
    for (int c = 0; c < 6; ++c) {
      for (int r = 0; r < 16; ++r) ref.board[c][r] = Puzzle.Board[c][r] = RandomCell(rng, r);
    }
    // Settle, then resolve the whole chain one step at a time, both ways.
    for (int round = 0; round < 20; ++round) {
      // Gravity runs every round, including the first one on the unsettled generated board.
      Puzzle.dropPending = 1;
      Puzzle.ApplyGravity();
      ref.Gravity();
      ASSERT_EQ(std::memcmp(Puzzle.Board, ref.board, sizeof ref.board), 0) << "gravity, trial " << trial;

      Chain.chainStepRequested = 1;
      Chain.historyStep = 0;
      ref.saved = false;
      RunChainStep();
      ref.ChainStep();
      ASSERT_EQ(std::memcmp(Puzzle.Board, ref.board, sizeof ref.board), 0) << "step, trial " << trial;
      ASSERT_EQ(Chain.poppedCells, ref.poppedCells) << trial;
      ASSERT_EQ(Chain.chainCount, ref.chainCount) << trial;
      ASSERT_EQ(Chain.targetPoppedInStep, ref.targetInStep) << trial;
      ASSERT_EQ(Chain.targetPoppedInMove, ref.targetInMove) << trial;
      ASSERT_EQ(Chain.largestTargetGroup, ref.largest) << trial;
      ASSERT_EQ(Chain.groupsPoppedInStep, ref.groups) << trial;
      ASSERT_EQ(Chain.groupTargetCells, 0) << trial;
      ASSERT_EQ(std::memcmp(Chain.ColorsPoppedInStep, ref.colorsInStep, sizeof ref.colorsInStep), 0) << trial;
      ASSERT_EQ(std::memcmp(Chain.ColorsPoppedInMove, ref.colorsInMove, sizeof ref.colorsInMove), 0) << trial;
      ASSERT_EQ(Puzzle.dropPending, ref.dropPending ? 1 : 0) << trial;
      ASSERT_EQ(Chain.historyStep, ref.saved ? 1 : 0) << trial;
      if (ref.saved) {
        ASSERT_EQ(std::memcmp(Chain.BoardHistory[0], ref.savedBoard, sizeof ref.savedBoard), 0) << trial;
      }
      ASSERT_EQ(Chain.chainStepRequested, 0);
      // A step that popped nothing ends the chain; the round limit caps any chain at 20 steps.
      if (!ref.dropPending) break;
      ++stepsThatPopped;
      ref.dropPending = false;
    }
  }
  // The generated boards must keep reaching chains.
  EXPECT_GT(stepsThatPopped, 3000);
}

}  // namespace
