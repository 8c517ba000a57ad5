// The menu keys, their order and flags, and A's way back to the menu from every mode.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "front_support.h"
#include "front/front.h"
#include "rules/records.h"
#include "test_support.h"

namespace {

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRecords();
    ResetFrontGlobals();
    fake::Reset();
  }

  // Presses the keys for their first frame and runs the menu keys once.
  static void Press(const std::vector<int>& keys) {
    std::memset(KeyHoldFrames, 0, sizeof KeyHoldFrames);
    for (int k : keys) KeyHoldFrames[k] = 1;
    HandleMenuKeys();
  }
};

TEST_F(MenuTest, MenuKeysTheirOrderAndFlags) {
  struct Case {
    std::vector<int> keys;
    int mode, dropPending, historySavePending, feverMode;
  };
  const std::vector<Case> cases = {
      {{KeyZ}, 1, 0, 0, 0},
      {{KeyX}, 2, 0, 0, 0},
      {{KeyC}, 3, 0, 0, 0},
      {{KeyL}, 5, 1, 0, 0},
      {{KeyF}, 6, 0, 0, 0},
      {{KeyD}, 7, 1, 1, 0},
      {{KeyS}, 8, 0, 1, 0},
      {{KeyI}, 15, 0, 0, 0},
      {{KeyO}, 16, 0, 0, 0},
      {{KeyV}, 0, 0, 0, 1},
      // Only the first menu key in the order Z X C L F D S I O acts; the others' flags stay clear.
      {{KeyD, KeyL}, 5, 1, 0, 0},
      {{KeyS, KeyF}, 6, 0, 0, 0},
      {{KeyO, KeyI, KeyX}, 2, 0, 0, 0},
      {{KeyO, KeyS}, 8, 0, 1, 0},
      // V only when no menu key acted.
      {{KeyV, KeyC}, 3, 0, 0, 0},
      // A acts on the mode the menu keys left: in and straight out, flags kept.
      {{KeyF, KeyA}, 0, 0, 0, 0},
      {{KeyL, KeyA}, 0, 1, 0, 0},
      {{KeyD, KeyA}, 0, 1, 1, 0},
      {{KeyV, KeyA}, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    Press(c.keys);
    const std::string keys = ::testing::PrintToString(c.keys);
    EXPECT_EQ(Puzzle.editorMode, c.mode) << keys;
    EXPECT_EQ(Puzzle.dropPending, c.dropPending) << keys;
    EXPECT_EQ(Chain.historySavePending, c.historySavePending) << keys;
    EXPECT_EQ(Puzzle.feverMode, c.feverMode) << keys;
  }
}

TEST_F(MenuTest, ZClearsInsertModeAndVSwitchesBack) {
  Puzzle.insertMode = 1;
  Press({KeyZ});
  EXPECT_EQ(Puzzle.insertMode, 0);

  SetUp();
  Puzzle.feverMode = 1;
  Press({KeyV});
  EXPECT_EQ(Puzzle.feverMode, 0);
}

TEST_F(MenuTest, MenuKeysDoNothingOutsideTheMenu) {
  for (int mode : {1, 2, 3, 5, 7, 8, 10, 12, 14, 15, 16}) {
    SetUp();
    Puzzle.editorMode = mode;
    Press({KeyZ, KeyX, KeyC, KeyL, KeyF, KeyD, KeyS, KeyI, KeyO, KeyV});
    EXPECT_EQ(Puzzle.editorMode, mode);
    EXPECT_EQ(Puzzle.dropPending, 0) << mode;
    EXPECT_EQ(Chain.historySavePending, 0) << mode;
    EXPECT_EQ(Puzzle.feverMode, 0) << mode;
    EXPECT_EQ(Puzzle.insertMode, 0) << mode;
  }
  // A in the menu does nothing: the piece position and the rows above the frame stay.
  SetUp();
  Puzzle.pieceColumn = 4;
  Puzzle.Board[0][14] = CellRed;
  Press({KeyA});
  EXPECT_EQ(Puzzle.pieceColumn, 4);
  EXPECT_EQ(Puzzle.Board[0][14], CellRed);
}

TEST_F(MenuTest, ABackToTheMenuResetsPositionsAndRewindsHistoryScreens) {
  struct Case {
    int mode;
    bool rewinds;
  };
  const std::vector<Case> cases = {{1, false}, {2, false},  {3, false},  {5, false},  {15, false}, {16, false},
                                   {7, true},  {8, true},   {10, true},  {12, true},  {14, true}};
  for (const Case& c : cases) {
    SetUp();
    SetBoardRows({"100000", "000000", "200000"});  // the history's first board
    Chain.historySavePending = 1;
    SaveBoardToHistory();
    SetBoardRows({"030000", "000000", "000040"});  // where the screen left the board
    Chain.historySavePending = 1;
    SaveBoardToHistory();
    Puzzle.Board[2][13] = CellRed;
    Puzzle.Board[5][15] = CellBlue;
    Puzzle.editorMode = c.mode;
    Puzzle.editCursorX = 3;
    Puzzle.editCursorY = 7;
    Puzzle.pieceIndex = 5;
    Puzzle.pieceColumn = 0;
    Puzzle.pieceRotation = 1003;
    Puzzle.pieceAdvance = 1;
    Puzzle.insertMode = 1;
    Puzzle.feverMode = 1;

    Press({KeyA});
    const std::string mode = "mode " + std::to_string(c.mode);
    EXPECT_EQ(Puzzle.editorMode, 0) << mode;
    EXPECT_EQ(Puzzle.editCursorX, 0) << mode;
    EXPECT_EQ(Puzzle.editCursorY, 0) << mode;
    EXPECT_EQ(Puzzle.pieceIndex, 0) << mode;
    EXPECT_EQ(Puzzle.pieceColumn, 2) << mode;
    EXPECT_EQ(Puzzle.pieceRotation, 1000) << mode;
    EXPECT_EQ(Puzzle.pieceAdvance, 0) << mode;
    EXPECT_EQ(Puzzle.insertMode, 1) << mode;  // the next Z clears it
    EXPECT_EQ(Puzzle.feverMode, 1) << mode;
    EXPECT_EQ(BoardText(16), (std::vector<std::string>{"000000", "000000", "000000", "000000", "000000",
                                                       "000000", "000000", "000000", "000000", "000000",
                                                       "000000", "000000", "000000",
                                                       c.rewinds ? "100000" : "030000", "000000",
                                                       c.rewinds ? "200000" : "000040"}))
        << mode;
    EXPECT_EQ(Chain.historyStep, c.rewinds ? 0 : 2) << mode;
  }
}

TEST_F(MenuTest, LAndATogetherStillDropTheBoard) {
  SetBoardRows({"000001", "000000", "000000"});
  fake::PushFrameKeys({KeyL, KeyA});
  fake::PushFrameKeys({KeyEsc});
  RunMainLoop();
  EXPECT_EQ(Puzzle.editorMode, 0);
  EXPECT_EQ(BoardText(3), (std::vector<std::string>{"000000", "000000", "000001"}));
}

// D or S with A in one frame: the screen's first board is not saved yet, so there is nothing to
// rewind to; the board the user drew stays (and D's drop and history append are still served).
TEST_F(MenuTest, DOrSWithAKeepsTheUsersBoard) {
  for (int key : {KeyD, KeyS}) {
    SetUp();
    SetBoardRows({"300000", "000000", "000000"});  // an older board in the history's first slot
    Chain.historySavePending = 1;
    SaveBoardToHistory();
    RewindHistory();
    SetBoardRows({"000000", "000002", "000001"});  // the board the user has drawn since
    fake::PushFrameKeys({key, KeyA});
    fake::PushFrameKeys({KeyEsc});
    RunMainLoop();
    const std::string name = key == KeyD ? "D" : "S";
    EXPECT_EQ(Puzzle.editorMode, 0) << name;
    EXPECT_EQ(BoardText(3), (std::vector<std::string>{"000000", "000002", "000001"})) << name;
    EXPECT_EQ(Chain.historyStep, 1) << name;
    EXPECT_EQ(SavedBoardText(Chain.BoardHistory[0])[12], "000001") << name;
  }
}

// Playback or the simulation opened in the frame of A or Up begins at the user's board: nothing
// drawn later is lost to a first board left from that chord, and nothing older comes back. The
// plain paths are in the table too, to show the chords end as they do.
TEST_F(MenuTest, AScreenOpenedTogetherWithAOrUpBeginsAtTheUsersBoard) {
  const int Key2 = Key1 + 1, Key3 = Key1 + 2, Key4 = Key1 + 3;
  const std::vector<std::vector<int>> red = {{KeyZ}, {Key1}, {KeyA}};  // (0, 0)
  const std::vector<std::vector<int>> green = {{KeyZ},     {KeyRight}, {KeyRight}, {KeyRight},
                                               {KeyRight}, {KeyRight}, {Key2},     {KeyA}};  // (5, 0)
  const std::vector<std::vector<int>> blueThenYellow = {{KeyZ}, {Key3}, {KeyA}, {KeyD}, {KeyA},
                                                        {KeyZ}, {KeyRight}, {Key4}, {KeyA}};
  auto join = [](std::vector<std::vector<std::vector<int>>> parts) {
    std::vector<std::vector<int>> taps;
    for (const auto& part : parts) taps.insert(taps.end(), part.begin(), part.end());
    return taps;
  };
  struct Case {
    std::string name;
    std::vector<std::string> start;  // rows 1 and 0 before the taps
    std::vector<std::vector<int>> taps;
    int mode;
    std::vector<std::string> board;  // rows 1 and 0 after them
  };
  const std::vector<Case> cases = {
      {"D with A", {"000000", "000000"}, join({red, {{KeyD, KeyA}}, green, {{KeyD}, {KeyA}}}), 0,
       {"000000", "100002"}},
      {"S with A", {"000000", "000000"}, join({red, {{KeyS, KeyA}}, green, {{KeyS}, {KeyA}}}), 0,
       {"000000", "100002"}},
      {"D, A", {"000000", "000000"}, join({red, {{KeyD}, {KeyA}}, green, {{KeyD}, {KeyA}}}), 0,
       {"000000", "100002"}},
      {"S, A", {"000000", "000000"}, join({red, {{KeyS}, {KeyA}}, green, {{KeyS}, {KeyA}}}), 0,
       {"000000", "100002"}},
      {"Up past the start after D with A", {"000000", "000000"},
       join({red, {{KeyD, KeyA}}, green, {{KeyD}, {KeyUp}, {KeyUp}}}), 7, {"000000", "100002"}},
      {"D with Up", {"000000", "000000"}, join({blueThenYellow, {{KeyD, KeyUp}, {KeyA}}}), 0,
       {"000000", "340000"}},
      {"S with Up", {"000000", "000000"}, join({blueThenYellow, {{KeyS, KeyUp}, {KeyA}}}), 0,
       {"000000", "340000"}},
      {"D with Up on a group", {"100000", "111000"}, {{KeyD, KeyUp}, {KeyA}}, 0, {"100000", "111000"}},
      {"S with Up on a group", {"100000", "111000"}, {{KeyS, KeyUp}}, 8, {"100000", "111000"}},
      {"S with Up on a group, then A", {"100000", "111000"}, {{KeyS, KeyUp}, {KeyA}}, 0,
       {"100000", "111000"}},
  };
  for (const Case& c : cases) {
    SetUp();
    SetBoardRows(c.start);
    PlayTaps(c.taps);
    EXPECT_EQ(Puzzle.editorMode, c.mode) << c.name;
    EXPECT_EQ(BoardText(2), c.board) << c.name;
  }
}

TEST_F(MenuTest, FShowsTheSearchingScreenForOneFrame) {
  fake::PushFrameKeys({KeyF, KeyEsc});
  RunMainLoop();
  EXPECT_EQ(Puzzle.editorMode, 6);
  EXPECT_TRUE(fake::HasText(fake::Draws(), 20, 50, "解探索中..."));
}

}  // namespace
