#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/records.h"
#include "test_support.h"

namespace {

using Rows = std::vector<std::string>;

struct GravityCase {
  const char* name;
  Rows before;  // 16 rows, top (row 15) first
  Rows after;
};

class Gravity : public ::testing::TestWithParam<GravityCase> {
 protected:
  void SetUp() override { ResetRecords(); }
};

TEST_P(Gravity, OnePassSettlesTheBoard) {
  const GravityCase& c = GetParam();
  SetBoardRows(c.before);
  Puzzle.dropPending = 1;
  Puzzle.ApplyGravity();
  EXPECT_EQ(BoardText(16), c.after);
  EXPECT_EQ(Puzzle.dropPending, 0);

  // A second pass right after the first changes nothing.
  Puzzle.dropPending = 1;
  Puzzle.ApplyGravity();
  EXPECT_EQ(BoardText(16), c.after);
}

const Rows kEmpty(16, "000000");

Rows With(std::vector<std::pair<int, std::string>> rows) {
  Rows board = kEmpty;
  for (auto& [row, text] : rows) board[static_cast<size_t>(15 - row)] = text;
  return board;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gravity,
    ::testing::Values(
        // A wall in mid-air stays; the red cell above it comes to rest on it.
        GravityCase{"WallInMidAir", With({{9, "100000"}, {5, "700000"}}), With({{6, "100000"}, {5, "700000"}})},
        // Garbage, iron and hard cells fall like colour cells; a column keeps its order.
        GravityCase{"BlocksFall", With({{10, "060000"}, {8, "008000"}, {7, "090900"}, {3, "020000"}}),
                    With({{2, "060000"}, {1, "090000"}, {0, "028900"}})},
        // A piece waiting above the frame falls into the field in the same pass.
        GravityCase{"PieceAboveFrame", With({{15, "003000"}, {14, "004000"}}), With({{1, "003000"}, {0, "004000"}})},
        // A cell of the 13th row falls; a full column does not change.
        GravityCase{"ThirteenthRowAndFullColumn",
                    With({{12, "110000"}, {11, "010000"}, {10, "010000"}, {9, "010000"}, {8, "010000"},
                          {7, "010000"}, {6, "010000"}, {5, "010000"}, {4, "010000"}, {3, "010000"},
                          {2, "010000"}, {1, "010000"}, {0, "010000"}}),
                    With({{12, "010000"}, {11, "010000"}, {10, "010000"}, {9, "010000"}, {8, "010000"},
                          {7, "010000"}, {6, "010000"}, {5, "010000"}, {4, "010000"}, {3, "010000"},
                          {2, "010000"}, {1, "010000"}, {0, "110000"}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GravityRequest, DoesNothingWithoutTheFlag) {
  ResetRecords();
  Puzzle.Board[3][9] = CellRed;
  Puzzle.ApplyGravity();
  EXPECT_EQ(Puzzle.Board[3][9], CellRed);
  EXPECT_EQ(Puzzle.Board[3][0], CellEmpty);
  EXPECT_EQ(Puzzle.dropPending, 0);
}

TEST(DropCell, OnRowZeroOrAnEmptyCellChangesNothing) {
  ResetRecords();
  Puzzle.Board[0][0] = CellBlue;
  Puzzle.DropCell(0, 0);
  Puzzle.DropCell(1, 5);
  EXPECT_EQ(BoardText(16), With({{0, "300000"}}));
}

TEST(DropCell, MovesTheOneCellDownToRowZeroOrOntoTheCellBelow) {
  struct Case {
    const char* name;
    Rows before;
    int column, row;
    Rows after;
  };
  const Case cases[] = {
      {"ToRowZero", With({{9, "001000"}}), 2, 9, With({{0, "001000"}})},
      {"OntoACell", With({{9, "001000"}, {3, "003000"}}), 2, 9, With({{4, "001000"}, {3, "003000"}})},
      // Handed a wall, it moves it too: only the gravity pass keeps walls in place.
      {"AWall", With({{6, "700000"}, {2, "800000"}}), 0, 6, With({{3, "700000"}, {2, "800000"}})},
      // The cells above it stay: one cell moves.
      {"OnlyThatCell", With({{15, "000004"}, {14, "000005"}}), 5, 14, With({{15, "000004"}, {0, "000005"}})},
  };
  ResetRecords();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBoardRows(c.before);
    Puzzle.DropCell(c.column, c.row);
    EXPECT_EQ(BoardText(16), c.after);
  }
}

// The records' state before any test touched them: every byte zero except pieceColumn (2) and
// pieceRotation (1000). Checked by a global environment, which runs after static initialisation and
// before the first test.
size_t startNonZeroBytes = 0;
int32_t startPieceColumn = 0, startPieceRotation = 0;

class StartStateProbe : public ::testing::Environment {
 public:
  void SetUp() override {
    startPieceColumn = Puzzle.pieceColumn;
    startPieceRotation = Puzzle.pieceRotation;
    Puzzle.pieceColumn = 0;
    Puzzle.pieceRotation = 0;
    for (const auto* record : {static_cast<const void*>(&Puzzle), static_cast<const void*>(&Chain)}) {
      const size_t size = record == &Puzzle ? sizeof Puzzle : sizeof Chain;
      const auto* bytes = static_cast<const unsigned char*>(record);
      for (size_t i = 0; i < size; ++i) startNonZeroBytes += bytes[i] != 0;
    }
    Puzzle.pieceColumn = startPieceColumn;
    Puzzle.pieceRotation = startPieceRotation;
  }
};
const auto* const probe = ::testing::AddGlobalTestEnvironment(new StartStateProbe);

TEST(StartState, EverythingZeroButThePieceColumnAndRotation) {
  EXPECT_EQ(startPieceColumn, 2);
  EXPECT_EQ(startPieceRotation, 1000);
  EXPECT_EQ(startNonZeroBytes, 0u);
}

}  // namespace
