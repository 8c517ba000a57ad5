// Which placements the pair and fever searches try, and in which order. With condition 3 and n = 0
// every first move meets the condition, so each placement at the first depth becomes an answer in the
// order tried, and its last two boards show where the piece went (iron never pops).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/records.h"
#include "solver/solver.h"
#include "test_support.h"

namespace {

using Labels = std::vector<std::string>;
using Rows = std::vector<std::string>;

// Fills each column with iron (which never pops) up to the given row; -1 leaves it empty.
void FillColumns(const std::vector<int>& topRows) {
  for (int column = 0; column < BoardColumns; ++column) {
    for (int row = 0; row <= topRows[static_cast<size_t>(column)]; ++row) Puzzle.Board[column][row] = CellIron;
  }
}

// Names the placement of a red axis and green child from the cells they landed in: "2 up",
// "0 right", "raised drop 4" (only the axis lands; the child is lost).
std::string PlacementOf(int answer) {
  const auto& before = Puzzle.SolutionStore[answer][Puzzle.AnswerLastStep[answer] - 1];
  const auto& after = Puzzle.SolutionStore[answer][Puzzle.AnswerLastStep[answer]];
  int axisColumn = -1, axisRow = -1, childColumn = -1, childRow = -1;
  for (int column = 0; column < BoardColumns; ++column) {
    for (int row = 0; row < SavedRows; ++row) {
      if (before[column][row] == after[column][row]) continue;
      if (after[column][row] == CellRed) axisColumn = column, axisRow = row;
      if (after[column][row] == CellGreen) childColumn = column, childRow = row;
    }
  }
  const std::string column = std::to_string(axisColumn);
  if (childColumn < 0) return "raised drop " + column;
  if (childColumn < axisColumn) return column + " left";
  if (childColumn > axisColumn) return column + " right";
  return column + (childRow > axisRow ? " up" : " down");
}

// For one-colour pairs (both red): the vertical placement or the one to the right of the column.
std::string OneColourPlacementOf(int answer) {
  const auto& before = Puzzle.SolutionStore[answer][Puzzle.AnswerLastStep[answer] - 1];
  const auto& after = Puzzle.SolutionStore[answer][Puzzle.AnswerLastStep[answer]];
  std::vector<int> columns;
  for (int column = 0; column < BoardColumns; ++column) {
    for (int row = 0; row < SavedRows; ++row) {
      if (before[column][row] != after[column][row]) columns.push_back(column);
    }
  }
  const std::string column = std::to_string(columns.front());
  if (columns.size() == 1) return "raised drop " + column;
  return column + (columns.front() == columns.back() ? " up" : " right");
}

Labels TriedPlacements(bool oneColour) {
  Labels labels;
  for (int answer = 0; answer < Puzzle.answerCount; ++answer) {
    labels.push_back(oneColour ? OneColourPlacementOf(answer) : PlacementOf(answer));
  }
  EXPECT_EQ(movesResolved, Puzzle.answerCount);
  return labels;
}

void PrepareOnePair(const std::vector<int>& topRows, bool oneColour) {
  ResetRecords();
  FillColumns(topRows);
  Puzzle.ClassicSequence[0][0] = CellRed;
  Puzzle.ClassicSequence[0][1] = oneColour ? CellRed : CellGreen;
  Puzzle.conditionType = 3;
  Puzzle.conditionCount = 0;
  movesResolved = 0;
}

// Placements at the first depth of a solve.
Labels PlacementsAtStart(const std::vector<int>& topRows, bool oneColour) {
  PrepareOnePair(topRows, oneColour);
  RunSolver(Puzzle.conditionType);
  return TriedPlacements(oneColour);
}

// Placements at depth 1, on a line whose move at depth 0 made raised drops into the given columns.
Labels PlacementsAfterRaisedDrops(const std::vector<int>& topRows, bool oneColour, const std::vector<int>& used) {
  PrepareOnePair(topRows, oneColour);
  Puzzle.ClassicSequence[1][0] = Puzzle.ClassicSequence[0][0];
  Puzzle.ClassicSequence[1][1] = Puzzle.ClassicSequence[0][1];
  Puzzle.pieceCount = 2;
  for (int i = 0; i < 2; ++i) {
    Chain.historySavePending = 1;
    SaveBoardToHistory();
  }
  Puzzle.MoveHistoryStep[1] = 1;
  for (int column : used) {
    Puzzle.RaisedDropUsed[column] = 1;
    Puzzle.RaisedDropStep[column] = 0;
  }
  Puzzle.SearchPairPlacements(Puzzle.conditionType, 1);
  return TriedPlacements(oneColour);
}

const Labels EmptyBoardTwoColours = {"0 up",    "0 down", "0 right", "1 up",   "1 down", "1 left",
                                     "1 right", "2 up",   "2 down",  "2 left", "2 right", "3 up",
                                     "3 down",  "3 left", "3 right", "4 up",   "4 down", "4 left",
                                     "4 right", "5 up",   "5 down",  "5 left"};

Labels Concat(Labels first, const Labels& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The columns 2-5 part of the empty board's list.
Labels EmptyFrom(size_t index) { return Labels(EmptyBoardTwoColours.begin() + static_cast<long>(index), EmptyBoardTwoColours.end()); }

struct OrderCase {
  const char* name;
  std::vector<int> topRows;  // per column, the highest filled row (-1: empty)
  bool oneColour;
  size_t count;
  Labels first;  // the placements expected first (all of them when as long as count)
  Labels last;   // the placements expected last
};

class PlacementOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PlacementOrder, AtTheFirstDepth) {
  const OrderCase& c = GetParam();
  const Labels tried = PlacementsAtStart(c.topRows, c.oneColour);
  ASSERT_EQ(tried.size(), c.count) << ::testing::PrintToString(tried);
  EXPECT_EQ(Labels(tried.begin(), tried.begin() + static_cast<long>(c.first.size())), c.first);
  EXPECT_EQ(Labels(tried.end() - static_cast<long>(c.last.size()), tried.end()), c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PlacementOrder,
    ::testing::Values(
        OrderCase{"EmptyTwoColours", {-1, -1, -1, -1, -1, -1}, false, 22, EmptyBoardTwoColours, {}},
        OrderCase{"EmptyOneColour", {-1, -1, -1, -1, -1, -1}, true, 11,
                  {"0 up", "0 right", "1 up", "1 right", "2 up", "2 right", "3 up", "3 right", "4 up", "4 right",
                   "5 up"},
                  {}},
        OrderCase{"Col1To11", {-1, 11, -1, -1, -1, -1}, false, 14, Concat({"2 up", "2 down", "2 right"}, EmptyFrom(11)),
                  {}},
        OrderCase{"Col1To11OneColour", {-1, 11, -1, -1, -1, -1}, true, 7,
                  {"2 up", "2 right", "3 up", "3 right", "4 up", "4 right", "5 up"}, {}},
        OrderCase{"Col1To11Col3To10", {-1, 11, -1, 10, -1, -1}, false, 21,
                  Concat({"0 up", "0 down", "0 right", "raised drop 1", "1 left", "1 right"}, EmptyFrom(7)), {}},
        OrderCase{"Col0And1To11Col3To10", {11, 11, -1, 10, -1, -1}, false, 20,
                  Concat({"raised drop 0", "0 right", "raised drop 1", "1 left", "1 right"}, EmptyFrom(7)), {}},
        OrderCase{"Col0And1To11Col3To10OneColour", {11, 11, -1, 10, -1, -1}, true, 11,
                  {"raised drop 0", "0 right", "raised drop 1", "1 right"}, {}},
        OrderCase{"Col3To11", {-1, -1, -1, 11, -1, -1}, false, 10, Labels(EmptyBoardTwoColours.begin(), EmptyBoardTwoColours.begin() + 10),
                  {}},
        OrderCase{"Col3To11OneColour", {-1, -1, -1, 11, -1, -1}, true, 5, {"0 up", "0 right", "1 up", "1 right", "2 up"},
                  {}},
        OrderCase{"Col3To11Col2To10", {-1, -1, 10, 11, -1, -1}, false, 21,
                  Concat(Labels(EmptyBoardTwoColours.begin(), EmptyBoardTwoColours.begin() + 11),
                         {"raised drop 3", "3 left", "3 right"}),
                  {}},
        OrderCase{"Col3To10Col4To11", {-1, -1, -1, 10, 11, -1}, false, 20,
                  Concat(Labels(EmptyBoardTwoColours.begin(), EmptyBoardTwoColours.begin() + 11),
                         {"3 up", "3 down", "3 left", "raised drop 4", "4 left", "4 right", "5 up", "5 down", "5 left"}),
                  {}},
        OrderCase{"Col3To10Col4To11OneColour", {-1, -1, -1, 10, 11, -1}, true, 9, {}, {"3 up", "raised drop 4", "4 right"}},
        OrderCase{"Col5To11Col4To10", {-1, -1, -1, -1, 10, 11}, false, 21, {}, {"4 right", "raised drop 5", "5 left"}},
        OrderCase{"AllTo11ButCol2", {11, 11, 10, 11, 11, 11}, false, 17,
                  {"raised drop 0", "0 right", "raised drop 1", "1 left", "1 right", "2 up", "2 down", "2 left", "2 right",
                   "raised drop 3", "3 left", "3 right", "raised drop 4", "4 left", "4 right", "raised drop 5", "5 left"},
                  {}},
        OrderCase{"AllTo11ButCol2OneColour", {11, 11, 10, 11, 11, 11}, true, 11, {}, {}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// A raised drop made earlier on the line keeps its column from a second one; a mark made at the
// board being restored belongs to an abandoned line and is released.
TEST(PlacementOrderMarks, RaisedDropsUsedEarlierOnTheLineAreSkipped) {
  const std::vector<int> board = {11, 11, -1, 10, -1, -1};
  const Labels tried = PlacementsAfterRaisedDrops(board, false, {0, 1});
  ASSERT_EQ(tried.size(), 18u);
  EXPECT_EQ(Labels(tried.begin(), tried.begin() + 3), (Labels{"0 right", "1 left", "1 right"}));
  EXPECT_EQ(PlacementsAfterRaisedDrops(board, true, {0, 1}).size(), 9u);

  PrepareOnePair(board, false);
  Puzzle.pieceCount = 2;
  Puzzle.ClassicSequence[1][0] = CellRed;
  Puzzle.ClassicSequence[1][1] = CellGreen;
  for (int i = 0; i < 2; ++i) {
    Chain.historySavePending = 1;
    SaveBoardToHistory();
  }
  Puzzle.MoveHistoryStep[1] = 1;
  Puzzle.RaisedDropUsed[0] = 1;
  Puzzle.RaisedDropStep[0] = 1;
  Puzzle.SearchPairPlacements(Puzzle.conditionType, 1);
  EXPECT_EQ(TriedPlacements(false).front(), "raised drop 0");
}

TEST(PlacementOrderMarks, PairWithAnEmptyCellIsNotTriedNorRestored) {
  ResetRecords();
  Puzzle.ClassicSequence[0][0] = CellRed;
  Chain.historyStep = 3;
  movesResolved = 0;
  Puzzle.SearchPairPlacements(3, 0);
  EXPECT_EQ(movesResolved, 0);
  EXPECT_EQ(Chain.historyStep, 3);
}

// ---- Fever pieces ----

class FeverPlacements : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRecords();
    Puzzle.feverMode = 1;
    Puzzle.conditionType = 3;
    Puzzle.conditionCount = 0;
    movesResolved = 0;
  }
  void Solve(std::vector<int> piece) {
    for (int j = 0; j < 4; ++j) Puzzle.FeverSequence[0][j] = piece[static_cast<size_t>(j)];
    RunSolver(Puzzle.conditionType);
  }
  // Rows 1 and 0 of the board the piece landed on, top first.
  static Rows Landed(int answer) {
    const Rows rows = SavedBoardText(Puzzle.SolutionStore[answer][1]);
    return {rows[11], rows[12]};
  }
};

TEST_F(FeverPlacements, FourColoursTurnClockwiseAtEachPosition) {
  Solve({1, 2, 3, 4});
  ASSERT_EQ(Puzzle.answerCount, 20);
  EXPECT_EQ(movesResolved, 20);
  EXPECT_EQ(Landed(0), (Rows{"240000", "130000"}));
  EXPECT_EQ(Landed(1), (Rows{"120000", "340000"}));
  EXPECT_EQ(Landed(2), (Rows{"310000", "420000"}));
  EXPECT_EQ(Landed(3), (Rows{"430000", "210000"}));
  EXPECT_EQ(Landed(4), (Rows{"024000", "013000"}));
  EXPECT_EQ(Landed(19), (Rows{"000043", "000021"}));
}

TEST_F(FeverPlacements, ThreeCellPiecesFallIntoTheirEmptyCell) {
  Solve({2, 2, 5, 0});
  ASSERT_EQ(Puzzle.answerCount, 20);
  EXPECT_EQ(Landed(0), (Rows{"200000", "250000"}));
  EXPECT_EQ(Landed(1), (Rows{"200000", "520000"}));
  EXPECT_EQ(Landed(2), (Rows{"020000", "520000"}));
  EXPECT_EQ(Landed(3), (Rows{"050000", "220000"}));
}

// Orientations that give the same board are each resolved and recorded: one shape for two answers.
TEST_F(FeverPlacements, EqualBoardsFromTwoOrientationsAreTwoAnswersOfOneShape) {
  Solve({4, 4, 4, 0});
  EXPECT_EQ(movesResolved, 20);
  EXPECT_EQ(Puzzle.answerCount, 20);
  EXPECT_EQ(Puzzle.shapeCount, 10);
  EXPECT_EQ(Landed(0), Landed(1));
  EXPECT_EQ(Landed(2), Landed(3));
  EXPECT_NE(Landed(1), Landed(2));
}

TEST_F(FeverPlacements, OneColourPiecesTakeEveryColourAtEveryPosition) {
  Solve({3, 3, 3, 3});
  ASSERT_EQ(Puzzle.answerCount, 25);
  for (int answer = 0; answer < 25; ++answer) {
    const int position = answer / 5;
    const char colour = static_cast<char>('1' + answer % 5);
    std::string row = "000000";
    row[static_cast<size_t>(position)] = row[static_cast<size_t>(position) + 1] = colour;
    EXPECT_EQ(Landed(answer), (Rows{row, row})) << "answer " << answer;
  }
}

TEST_F(FeverPlacements, FullColumnsAreStillTriedAndTheCellsLost) {
  FillColumns({12, 12, -1, -1, -1, -1});
  Solve({1, 2, 3, 4});
  ASSERT_EQ(Puzzle.answerCount, 20);
  for (int answer = 0; answer < 4; ++answer) {
    EXPECT_EQ(Puzzle.AnswerLastStep[answer], 1);
    EXPECT_EQ(SavedBoardText(Puzzle.SolutionStore[answer][1]), SavedBoardText(Puzzle.SolutionStore[answer][0]));
  }
}

// A fever pair takes exactly the placements of the pair search, raised drops included.
TEST_F(FeverPlacements, PairsAreSearchedLikeClassicPairs) {
  for (bool oneColour : {false, true}) {
    const std::vector<int> board = {11, 11, -1, 10, -1, -1};  // (3, 11) must stay empty under fever rules
    const Labels classic = PlacementsAtStart(board, oneColour);
    ResetRecords();
    FillColumns(board);
    Puzzle.feverMode = 1;
    Puzzle.FeverSequence[0][0] = CellRed;
    Puzzle.FeverSequence[0][1] = oneColour ? CellRed : CellGreen;
    Puzzle.conditionType = 3;
    movesResolved = 0;
    RunSolver(Puzzle.conditionType);
    EXPECT_EQ(TriedPlacements(oneColour), classic);
  }
}

TEST_F(FeverPlacements, EmptySlotsEndTheLineAndEmptyTheClassicCopy) {
  for (auto& pair : Puzzle.ClassicSequence) pair[0] = pair[1] = CellBlue;
  Solve({0, 0, 0, 0});
  EXPECT_EQ(movesResolved, 0);
  EXPECT_EQ(Puzzle.answerCount, 0);
  for (const auto& pair : Puzzle.ClassicSequence) EXPECT_EQ(pair[0] + pair[1], 0);

  Solve({0, 1, 2, 3});
  EXPECT_EQ(movesResolved, 0);
}

}  // namespace
