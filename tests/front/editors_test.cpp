// The board and sequence editors, run through whole frames of the frame loop on the fake platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_platform.h"
#include "front/front.h"
#include "rules/records.h"
#include "front_support.h"
#include "test_support.h"

namespace {

using Keys = std::vector<int>;

// Maps a digit to its key code, so Key1 through Key9 must be consecutive codes: Digit(5) is Key1 +
// 4, and 0 is the separate Key0.
int Digit(int d) { return d == 0 ? Key0 : Key1 + d - 1; }

// The outlined boxes drawn in colorText in one frame, as "x1,y1,x2,y2".
std::vector<std::string> CursorBoxes(const std::vector<fake::DrawCall>& frame) {
  std::vector<std::string> boxes;
  for (const fake::DrawCall& c : frame) {
    // Only unfilled boxes in colorText count, so filled cells and grid lines drawn in other
    // colours never show up as cursor boxes.
    if (c.kind == fake::Call::Box && c.filled == 0 && c.color == colorText) {
      boxes.push_back(std::to_string(c.x1) + "," + std::to_string(c.y1) + "," + std::to_string(c.x2) + "," +
                      std::to_string(c.y2));
    }
  }
  return boxes;
}

// A column as text, one digit per row, row 0 first.
void SetColumn(int column, const std::string& bottomFirst) {
  // Rows past the string's length keep their value, so a short string matches Padded's zero fill
  // only while the fixture leaves those rows empty.
  for (size_t row = 0; row < bottomFirst.size(); ++row) Puzzle.Board[column][row] = bottomFirst[row] - '0';
}
std::string ColumnText(int column) {
  std::string text;
  // Reads every one of the BoardRows rows, so the expected text must be a whole column; Padded
  // supplies the missing top rows.
  for (int row = 0; row < BoardRows; ++row) text += static_cast<char>('0' + Puzzle.Board[column][row]);
  return text;
}
std::string Padded(std::string bottomFirst) {
  // Fills with '0' up to BoardRows, so Padded("52") is "52" followed by zeros; a longer string
  // would be cut to BoardRows.
  bottomFirst.resize(BoardRows, '0');
  return bottomFirst;
}

using EditorTest = FrontTest;

// One board-editor scenario: column 2 before and after a single frame of keys, with the cursor in
// column 2 at cursorRow and the editor in insert or overwrite mode.
struct BoardCase {
  const char* name;
  std::string before;  // column 2, row 0 first
  int cursorRow;
  bool insert;
  Keys keys;           // pressed together in one frame
  std::string after;
  int insertTopRow;    // expected; the fixture starts it at -1
};

// Rows 0-13 of column 2; row 13 shows whether an insert emptied it.
const BoardCase kBoardCases[] = {
    {"OverwriteKeepsTheColumn", "1203", 0, false, {Digit(5)}, "5203", -1},
    {"OverwriteWithZeroEmpties", "1203", 1, false, {Digit(0)}, "1003", -1},
    {"OverwriteSeveralDigitsHighestStays", "1203", 0, false, {Digit(7), Digit(2), Digit(4)}, "7203", -1},
    {"InsertBelowGap", "1203", 0, true, {Digit(5)}, "5123", 2},
    {"InsertBelowGapStillEmptiesRow13", "1203000000000" "6", 0, true, {Digit(5)}, "5123000000000" "0", 2},
    {"DeleteBelowGap", "12034", 0, true, {Digit(0)}, "20034", -1},
    {"DeleteClosesUpToFirstGapOnly", "12340567", 1, true, {Digit(0)}, "13400567", -1},
    {"DeleteInRow12TakesRow13", "1234512345123" "6", 12, true, {Digit(0)}, "1234512345126" "6", -1},
    {"InsertWithColumnFullLosesRow12", "1234512345123" "0", 2, true, {Digit(9)}, "1293451234512" "0", 13},
    {"InsertInRow12OnlyOverwrites", "1234512345123" "6", 12, true, {Digit(8)}, "1234512345128" "0", -1},
    {"InsertOnEmptyCellOverwritesAndLeavesRow13", "10300000000006", 1, true, {Digit(5)}, "15300000000006",
     -1},
    {"DeleteOnEmptyCellDoesNothing", "10300000000006", 1, true, {Digit(0)}, "10300000000006", -1},
    {"InsertSeveralDigitsAscending", "1", 0, true, {Digit(7), Digit(2), Digit(4)}, "7421", 3},
    {"InsertSeveralDigitsOnEmptyCell", "03", 0, true, {Digit(4), Digit(2)}, "423", 2},
    {"InsertAndDeleteInOneFrame", "12", 0, true, {Digit(0), Digit(3)}, "32", 1},
};

// Runs each row of kBoardCases as its own test, named by the case's name field.
class BoardEditorCase : public EditorTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(BoardEditorCase, EditsTheCursorColumn) {
  const BoardCase& c = GetParam();
  SetColumn(2, c.before);
  // Column 3 is filled with nonzero digits so an edit that spilled into the neighbouring column
  // would change its text.
  SetColumn(3, "98765432198765");  // a neighbour that must not change
  Puzzle.editCursorX = 2;
  Puzzle.editCursorY = c.cursorRow;
  // Resetting insertTopRow here means an expected -1 shows the edit left it untouched.
  Puzzle.insertTopRow = -1;

  // Each inner vector is one frame's keys: Z opens the board editor, I (only for insert cases)
  // turns insert mode on in its own frame, and then all of the case's digits arrive together in
  // the last frame.
  std::vector<Keys> frames = {{KeyZ}};
  if (c.insert) frames.push_back({KeyI});
  frames.push_back(c.keys);
  PlayTaps(frames);

  EXPECT_EQ(Puzzle.editorMode, 1);
  EXPECT_EQ(Puzzle.insertMode, c.insert ? 1 : 0);
  // Compares the whole padded column, so a change in any row, including row 13, fails the case.
  EXPECT_EQ(ColumnText(2), Padded(c.after));
  EXPECT_EQ(ColumnText(3), Padded("98765432198765"));
  EXPECT_EQ(Puzzle.insertTopRow, c.insertTopRow);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardEditorCase, ::testing::ValuesIn(kBoardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, InsertKeyTogglesAndActsWithADigitOfTheSameFrame) {
  SetColumn(0, "12");
  // I and 5 together: the digit already inserts; I again with 0: back to overwriting, 0 empties.
  PlayTaps({{KeyZ}, {KeyI, Digit(5)}, {KeyI, Digit(0)}});
  EXPECT_EQ(Puzzle.insertMode, 0);
  EXPECT_EQ(ColumnText(0), Padded("012"));
}

// Z with 5 and Up writes 5 at (0, 0) before the cursor moves to row 1, yet frame 0 still draws its
// box at row 0: x1 = 360 + 20 * column and y1 = 420 - 20 * row.
TEST_F(EditorTest, EditorKeysActInTheFrameThatOpensTheEditor) {
  // The menu keys act before the editors, so a digit and an arrow pressed with Z or X already edit.
  PlayTaps({{KeyZ, Digit(5), KeyUp}});
  EXPECT_EQ(Puzzle.Board[0][0], 5);
  EXPECT_EQ(Puzzle.editCursorY, 1);
  EXPECT_EQ(CursorBoxes(DrawnFrames()[0]), std::vector<std::string>{"360,420,380,440"});

  // SetUp clears the records again so that the sequence-editor half does not start from the board
  // edited above.
  SetUp();
  // In the sequence editor editCursorX is the piece row and Down raises it, from 0 to 1 here. Its
  // box follows x1 = 540 + 20 * cell and y1 = 240 + 20 * row, so row 0 with cell 0 gives 540,240.
  PlayTaps({{KeyX, Digit(3), KeyDown}});
  EXPECT_EQ(Puzzle.ClassicSequence[0][0], 3);
  EXPECT_EQ(Puzzle.editCursorX, 1);
  EXPECT_EQ(CursorBoxes(DrawnFrames()[0]), std::vector<std::string>{"540,240,560,260"});
}

TEST_F(EditorTest, MenuZClearsInsertModeAndMenuKeysDoNotEditTheBoard) {
  Puzzle.insertMode = 1;
  SetColumn(0, "12");
  // The 3 pressed in the menu edits nothing. Z then clears the insertMode set above, so the 5
  // overwrites row 0 and "12" becomes "52" rather than "512".
  PlayTaps({{Digit(3)}, {KeyZ}, {Digit(5)}});
  EXPECT_EQ(Puzzle.insertMode, 0);
  EXPECT_EQ(ColumnText(0), Padded("52"));
}

TEST_F(EditorTest, BoardMClearsRows0To12AndKeepsRowsAbove) {
  for (int fever = 0; fever <= 1; ++fever) {
    SCOPED_TRACE(fever);
    SetUp();
    Puzzle.feverMode = static_cast<uint8_t>(fever);
    // The 16 digits fill rows 0 to 15 of every column. After M only rows 13 to 15 keep their
    // "123", and this is checked under both rule sets.
    for (int column = 0; column < BoardColumns; ++column) SetColumn(column, "1234567891234123");
    Puzzle.ClassicSequence[0][0] = 1;
    Puzzle.FeverSequence[0][0] = 2;
    PlayTaps({{KeyZ}, {KeyM}});
    for (int column = 0; column < BoardColumns; ++column) EXPECT_EQ(ColumnText(column), "0000000000000123");
    EXPECT_EQ(Puzzle.ClassicSequence[0][0], 1);
    EXPECT_EQ(Puzzle.FeverSequence[0][0], 2);
  }
}

// The cursor starts at column 1, row 3, so its box is at 380,360. The write at row 3 and the move
// to row 4 take effect before the next drawn frame, whose box is 20 px higher at y 340.
TEST_F(EditorTest, BoardCursorBoxShowsTheCursorBeforeTheFramesKeys) {
  Puzzle.editCursorX = 1;
  Puzzle.editCursorY = 3;
  // Frame 0: Z opens the editor; frame 2: 4 and Up together write at row 3, then the cursor moves.
  PlayTaps({{KeyZ}, {Digit(4), KeyUp}});
  const auto frames = DrawnFrames();
  // PlayTaps produced five drawn frames here for two key sets; the indices 0, 2 and 3 below depend
  // on that count.
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(CursorBoxes(frames[0]), std::vector<std::string>{"380,360,400,380"});
  EXPECT_EQ(CursorBoxes(frames[2]), std::vector<std::string>{"380,360,400,380"});
  EXPECT_EQ(CursorBoxes(frames[3]), std::vector<std::string>{"380,340,400,360"});
  EXPECT_EQ(Puzzle.Board[1][3], 4);
  EXPECT_EQ(Puzzle.Board[1][4], 0);
  EXPECT_EQ(Puzzle.editCursorY, 4);
}

// In the sequence editor x is the piece row (0 to 7) and y the cell (0 or 1); in the board editor
// they are the column (0 to 5) and the row (0 to 12).
struct CursorCase {
  const char* name;
  int mode;  // 1 board editor, 2 sequence editor
  int x, y;
  Keys keys;
  int expectX, expectY;
};

// Both keys come in one frame, and the results show their order. In column 0, Left stops at 0 and
// Right then gives 1. In row 12, Down gives 11 and Up gives 12 again. In the sequence editor Up
// lowers the row, so row 0 with Up and Down ends at 1.
const CursorCase kCursorCases[] = {
    {"BoardLeftRightInMiddle", 1, 2, 5, {KeyLeft, KeyRight}, 2, 5},
    {"BoardLeftRightInColumn0", 1, 0, 5, {KeyLeft, KeyRight}, 1, 5},
    {"BoardLeftRightInColumn5", 1, 5, 5, {KeyLeft, KeyRight}, 5, 5},
    {"BoardDownUpInRow0", 1, 2, 0, {KeyDown, KeyUp}, 2, 1},
    {"BoardDownUpInRow12", 1, 2, 12, {KeyDown, KeyUp}, 2, 12},
    {"BoardStopsAtLeftAndBottom", 1, 0, 0, {KeyLeft, KeyDown}, 0, 0},
    {"BoardStopsAtRightAndRow12", 1, 5, 12, {KeyRight, KeyUp}, 5, 12},
    {"BoardMovesUpAndRight", 1, 4, 11, {KeyRight, KeyUp}, 5, 12},
    {"SequenceLeftRightOnCell0", 2, 3, 0, {KeyLeft, KeyRight}, 3, 1},
    {"SequenceLeftRightOnCell1", 2, 3, 1, {KeyLeft, KeyRight}, 3, 1},
    {"SequenceUpDownOnRow0", 2, 0, 0, {KeyUp, KeyDown}, 1, 0},
    {"SequenceUpDownOnRow7", 2, 7, 0, {KeyUp, KeyDown}, 7, 0},
    {"SequenceUpDownInMiddle", 2, 4, 0, {KeyUp, KeyDown}, 4, 0},
    {"SequenceStopsAtTopAndLeft", 2, 0, 0, {KeyUp, KeyLeft}, 0, 0},
    {"SequenceStopsAtRow7AndCell1", 2, 7, 1, {KeyDown, KeyRight}, 7, 1},
};

class CursorMoveCase : public EditorTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorMoveCase, MovesWithinTheEditorsRange) {
  const CursorCase& c = GetParam();
  Puzzle.editCursorX = c.x;
  Puzzle.editCursorY = c.y;
  // Z opens the board editor and X the sequence editor; the arrows come in the following frame.
  PlayTaps({{c.mode == 1 ? KeyZ : KeyX}, c.keys});
  EXPECT_EQ(Puzzle.editorMode, c.mode);
  EXPECT_EQ(Puzzle.editCursorX, c.expectX);
  EXPECT_EQ(Puzzle.editCursorY, c.expectY);
}

INSTANTIATE_TEST_SUITE_P(Cases, CursorMoveCase, ::testing::ValuesIn(kCursorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, ArrowsDoNothingOutsideTheEditors) {
  Puzzle.editCursorX = 2;
  Puzzle.editCursorY = 2;
  // The arrows are pressed in the menu and after C opens mode 3, and none of them moves the editor
  // cursor.
  PlayTaps({{KeyUp, KeyRight}, {KeyC}, {KeyLeft}, {KeyDown}});
  EXPECT_EQ(Puzzle.editCursorX, 2);
  EXPECT_EQ(Puzzle.editCursorY, 2);
}

TEST_F(EditorTest, ClassicSequenceEditorWritesTheCursorCell) {
  // Row 2 axis, then Right and the child; 6-9 do nothing; of several digits the highest of 0-5 stays.
  Puzzle.editCursorX = 2;
  // The row-2 axis takes 3, Right moves to cell 1 and the 9 is ignored. From the frame with 6, 2,
  // 4 and 8, only 2 and 4 are accepted and 4, the highest, stays.
  PlayTaps({{KeyX}, {Digit(3)}, {KeyRight}, {Digit(9)}, {Digit(6), Digit(2), Digit(4), Digit(8)}});
  EXPECT_EQ(Puzzle.ClassicSequence[2][0], 3);
  EXPECT_EQ(Puzzle.ClassicSequence[2][1], 4);
  // A 0 together with 1 leaves 1, while a 0 alone empties the cell.
  PlayTaps({{Digit(0), Digit(1)}});
  EXPECT_EQ(Puzzle.ClassicSequence[2][1], 1);
  PlayTaps({{Digit(0)}});
  EXPECT_EQ(Puzzle.ClassicSequence[2][1], 0);
  // Row 2 is skipped because it holds the two entries checked above; every other classic entry and
  // every fever entry must still be empty.
  for (int piece = 0; piece < SequenceLength; ++piece) {
    if (piece == 2) continue;
    EXPECT_EQ(Puzzle.ClassicSequence[piece][0], 0);
    EXPECT_EQ(Puzzle.ClassicSequence[piece][1], 0);
  }
  for (int piece = 0; piece < SequenceLength; ++piece) {
    for (int cell = 0; cell < 4; ++cell) EXPECT_EQ(Puzzle.FeverSequence[piece][cell], 0);
  }
}

TEST_F(EditorTest, SequenceKeys6To9DoNothingUnderEitherRules) {
  for (int fever = 0; fever <= 1; ++fever) {
    SCOPED_TRACE(fever);
    SetUp();
    Puzzle.feverMode = static_cast<uint8_t>(fever);
    Puzzle.ClassicSequence[0][0] = 2;
    Puzzle.FeverSequence[0][1] = 2;
    // Keys 6 to 9 alone must leave both the classic and the fever entries at their preset 2.
    PlayTaps({{KeyX}, {Digit(6), Digit(7), Digit(8), Digit(9)}});
    EXPECT_EQ(Puzzle.ClassicSequence[0][0], 2);
    EXPECT_EQ(Puzzle.FeverSequence[0][1], 2);
  }
}

TEST_F(EditorTest, FeverSequenceEditorTargetsByRowAndCell) {
  // Cursor row 2p shows the upper cells of piece p, row 2p + 1 its lower cells.
  struct Target {
    int row, cell, piece, pieceCell;
  };
  // With the cursor at row r and cell c, the target is piece r / 2 and cell 2 * c + 1 if r is
  // even, or 2 * c if r is odd. For example, row 5 with cell 1 targets piece 2, cell 2.
  const Target targets[] = {
      {0, 0, 0, 1}, {0, 1, 0, 3}, {1, 0, 0, 0}, {1, 1, 0, 2}, {2, 0, 1, 1}, {2, 1, 1, 3},
      {3, 0, 1, 0}, {3, 1, 1, 2}, {4, 0, 2, 1}, {5, 1, 2, 2}, {6, 1, 3, 3}, {7, 0, 3, 0},
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(std::to_string(t.row) + "," + std::to_string(t.cell));
    SetUp();
    Puzzle.feverMode = 1;
    // editCursorX holds the cursor row and editCursorY the cell, as in the classic sequence
    // editor.
    Puzzle.editCursorX = t.row;
    Puzzle.editCursorY = t.cell;
    PlayTaps({{KeyX}, {Digit(5)}});
    for (int piece = 0; piece < SequenceLength; ++piece) {
      for (int cell = 0; cell < 4; ++cell) {
        const int expected = (piece == t.piece && cell == t.pieceCell) ? 5 : 0;
        EXPECT_EQ(Puzzle.FeverSequence[piece][cell], expected) << "piece " << piece << " cell " << cell;
      }
      EXPECT_EQ(Puzzle.ClassicSequence[piece][0], 0);
    }
  }
}

TEST_F(EditorTest, FeverPairEnteredInTheLeftColumnIsDrawnAsAPair) {
  Puzzle.feverMode = 1;
  Puzzle.editCursorX = 2;  // piece 1, upper row
  // Row 2, cell 0 writes 3 to piece 1 cell 1; Down moves to row 3, where 1 goes to piece 1 cell 0.
  PlayTaps({{KeyX}, {Digit(3)}, {KeyDown}, {Digit(1)}});
  EXPECT_EQ(Puzzle.FeverSequence[1][0], 1);
  EXPECT_EQ(Puzzle.FeverSequence[1][1], 3);
  // The last frame draws piece 1's left-lower and left-upper cells in its slot.
  const auto frames = DrawnFrames();
  int circles = 0;
  // The slot shows both entries in one column at x 550: the 1 in red at y 310 and the 3 in blue 20
  // px above it, at y 290.
  for (const fake::DrawCall& c : frames.back()) {
    if (c.kind != fake::Call::Circle) continue;
    ++circles;
    EXPECT_EQ(c.x1, 550);
    EXPECT_EQ(c.color, c.y1 == 310 ? colorRed : colorBlue) << "circle at y " << c.y1;
    EXPECT_TRUE(c.y1 == 310 || c.y1 == 290) << c.y1;
  }
  EXPECT_EQ(circles, 2);
}

TEST_F(EditorTest, SequenceCursorBoxFollowsTheCursor) {
  Puzzle.editCursorX = 3;
  // Right moves the cell from 0 to 1 on row 3, so the box shifts 20 px right while y stays at 240
  // + 20 * 3 = 300.
  PlayTaps({{KeyX}, {KeyRight}});
  const auto frames = DrawnFrames();
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(CursorBoxes(frames[0]), std::vector<std::string>{"540,300,560,320"});
  EXPECT_EQ(CursorBoxes(frames[3]), std::vector<std::string>{"560,300,580,320"});
}

TEST_F(EditorTest, SequenceMClearsAllEntriesOfTheActiveRulesOnly) {
  for (int fever = 0; fever <= 1; ++fever) {
    SCOPED_TRACE(fever);
    SetUp();
    Puzzle.feverMode = static_cast<uint8_t>(fever);
    for (int piece = 0; piece < SequenceLength; ++piece) {
      Puzzle.ClassicSequence[piece][0] = Puzzle.ClassicSequence[piece][1] = 3;
      for (int cell = 0; cell < 4; ++cell) Puzzle.FeverSequence[piece][cell] = 4;
    }
    SetColumn(0, "1");
    // M in the sequence editor clears only the active rule set's entries. The other set keeps its
    // 3s or 4s, and the board's row 0 keeps its 1.
    PlayTaps({{KeyX}, {KeyM}});
    for (int piece = 0; piece < SequenceLength; ++piece) {
      EXPECT_EQ(Puzzle.ClassicSequence[piece][1], fever ? 3 : 0);
      EXPECT_EQ(Puzzle.FeverSequence[piece][3], fever ? 0 : 4);
    }
    EXPECT_EQ(Puzzle.Board[0][0], 1);
  }
}

}  // namespace
