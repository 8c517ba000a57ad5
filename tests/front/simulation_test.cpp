// Chain playback and the hand-played simulation, run frame by frame through the loop on the fake
// platform. Boards are text, top row first; rows 15-13 show the piece waiting above the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "front/front.h"
#include "rules/records.h"
#include "front_support.h"
#include "test_support.h"

namespace {

using Rows = std::vector<std::string>;

using SimulationTest = FrontTest;

// Rows 15, 14 and 13: the piece.
Rows PieceRows() {
  Rows rows = BoardText(16);
  rows.resize(3);
  return rows;
}

void SetPairs(const std::vector<std::pair<int, int>>& pairs) {
  for (size_t i = 0; i < pairs.size(); ++i) {
    Puzzle.ClassicSequence[i][0] = pairs[i].first;
    Puzzle.ClassicSequence[i][1] = pairs[i].second;
  }
}

void SetFeverPieces(const std::vector<std::vector<int>>& pieces) {
  Puzzle.feverMode = 1;
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t k = 0; k < 4; ++k) Puzzle.FeverSequence[i][k] = pieces[i][k];
  }
}

const Rows kEmptyPieceRows = {"......", "......", "......"};

// Writes '.' for empty cells so that boards read more easily.
Rows Dots(Rows rows) {
  for (std::string& row : rows) {
    for (char& cell : row) {
      if (cell == '0') cell = '.';
    }
  }
  return rows;
}

Rows Field(int rows) { return Dots(BoardText(rows)); }

TEST_F(SimulationTest, ChainPlaybackStepsATwoChainForwardAndBackToTheFirstBoard) {
  // Reds pop first; the green on top falls onto the row of greens, which pop next.
  SetBoardRows({"200000", "100000", "110000", "122200"});
  const Rows first = {"2.....", "1.....", "11....", "1222.."};
  const Rows afterReds = {"......", "......", "......", "2222.."};
  const Rows empty = {"......", "......", "......", "......"};

  PlayTaps({{KeyD}});
  EXPECT_EQ(Puzzle.editorMode, 7);
  EXPECT_EQ(Chain.historyStep, 1);
  EXPECT_EQ(Field(4), first);

  PlayTaps({{KeyDown}});
  EXPECT_EQ(Field(4), afterReds);
  PlayTaps({{KeyDown}});
  EXPECT_EQ(Field(4), empty);
  EXPECT_EQ(Chain.chainCount, 2);
  EXPECT_EQ(Chain.historyStep, 3);

  // Nothing left to pop: Down changes nothing and saves nothing.
  PlayTaps({{KeyDown}});
  EXPECT_EQ(Field(4), empty);
  EXPECT_EQ(Chain.historyStep, 3);

  // Down and Up in one frame: the request is made, so Up waits.
  PlayTaps({{KeyDown, KeyUp}});
  EXPECT_EQ(Chain.historyStep, 3);

  PlayTaps({{KeyUp}});
  EXPECT_EQ(Field(4), afterReds);
  PlayTaps({{KeyUp}});
  EXPECT_EQ(Field(4), first);
  PlayTaps({{KeyUp}, {KeyUp}});
  EXPECT_EQ(Field(4), first);
  EXPECT_EQ(Chain.historyStep, 0);

  // And forward again.
  PlayTaps({{KeyDown}});
  EXPECT_EQ(Field(4), afterReds);
}

TEST_F(SimulationTest, ChainPlaybackOpensOnTheFallenBoard) {
  SetBoardRows({"300000", "000000", "000000"});
  PlayTaps({{KeyD}});
  EXPECT_EQ(Field(3), (Rows{"......", "......", "3....."}));
  EXPECT_EQ(SavedBoardText(Chain.BoardHistory[0])[12], "300000");
}

TEST_F(SimulationTest, PiecesTurnThroughTheirFourDirections) {
  struct Case {
    const char* name;
    bool fever;
    std::vector<int> cells;
    std::vector<Rows> byDirection;  // rows 15-13 at direction 0, 1, 2, 3
  };
  const std::vector<Case> cases = {
      {"classic pair", false, {1, 2}, {
           {"..2...", "..1...", "......"},
           {"......", ".21...", "......"},
           {"......", "..1...", "..2..."},
           {"......", "..12..", "......"}}},
      {"fever pair", true, {1, 2, 0, 0}, {
           {"..2...", "..1...", "......"},
           {"......", ".21...", "......"},
           {"......", "..1...", "..2..."},
           {"......", "..12..", "......"}}},
      {"four cells", true, {1, 2, 3, 4}, {
           {"..24..", "..13..", "......"},
           {"..43..", "..21..", "......"},
           {"..31..", "..42..", "......"},
           {"..12..", "..34..", "......"}}},
      {"three cells", true, {1, 2, 3, 0}, {
           {"..2...", "..13..", "......"},
           {"...3..", "..21..", "......"},
           {"..31..", "...2..", "......"},
           {"..12..", "..3...", "......"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRecords();
    if (c.fever) {
      SetFeverPieces({c.cells});
    } else {
      SetPairs({{c.cells[0], c.cells[1]}});
    }
    PlayTaps({{KeyS}});
    for (int d = 0; d < 4; ++d) {
      EXPECT_EQ(Dots(PieceRows()), c.byDirection[static_cast<size_t>(d)]) << "direction " << d;
      PlayTaps({{KeyZ}});
    }
    EXPECT_EQ(Dots(PieceRows()), c.byDirection[0]) << "after four turns";
    // X turns the other way.
    PlayTaps({{KeyX}});
    EXPECT_EQ(Dots(PieceRows()), c.byDirection[3]);
  }
}

TEST_F(SimulationTest, KeysStopAtTheWalls) {
  struct Case {
    const char* name;
    bool fever;
    std::vector<int> cells;
    std::vector<std::vector<int>> taps;
    int column, rotation;
    Rows piece;  // rows 15-13 afterwards
  };
  const std::vector<Case> cases = {
      {"left in column 1, child left", false, {1, 2}, {{KeyZ}, {KeyLeft}, {KeyLeft}},
       1, 1001, {"......", "21....", "......"}},
      {"right in column 4, child right", false, {1, 2}, {{KeyX}, {KeyRight}, {KeyRight}, {KeyRight}},
       4, 999, {"......", "....12", "......"}},
      {"Z in column 0, child above", false, {1, 2}, {{KeyLeft}, {KeyLeft}, {KeyLeft}, {KeyZ}},
       0, 1000, {"2.....", "1.....", "......"}},
      {"Z in column 5, child below", false, {1, 2},
       {{KeyZ}, {KeyZ}, {KeyRight}, {KeyRight}, {KeyRight}, {KeyRight}, {KeyZ}},
       5, 1002, {"......", ".....1", ".....2"}},
      {"X in column 0, child below", false, {1, 2}, {{KeyZ}, {KeyZ}, {KeyLeft}, {KeyLeft}, {KeyX}},
       0, 1002, {"......", "1.....", "2....."}},
      {"X in column 5, child above", false, {1, 2}, {{KeyRight}, {KeyRight}, {KeyRight}, {KeyX}},
       5, 1000, {".....2", ".....1", "......"}},
      {"fever pair: left in column 1, child left", true, {1, 2, 0, 0}, {{KeyZ}, {KeyLeft}, {KeyLeft}},
       1, 1001, {"......", "21....", "......"}},
      {"four cells stop at column 4", true, {1, 2, 3, 4}, {{KeyRight}, {KeyRight}, {KeyRight}},
       4, 1000, {"....24", "....13", "......"}},
      {"four cells turn in column 0", true, {1, 2, 3, 4}, {{KeyLeft}, {KeyLeft}, {KeyLeft}, {KeyZ}},
       0, 1001, {"43....", "21....", "......"}},
      // The pair rules at the walls do not hold a 2 x 2 piece back.
      {"four cells turned left go to column 0", true, {1, 2, 3, 4}, {{KeyZ}, {KeyLeft}, {KeyLeft}},
       0, 1001, {"43....", "21....", "......"}},
      {"four cells turned down turn back in column 0", true, {1, 2, 3, 4},
       {{KeyZ}, {KeyZ}, {KeyLeft}, {KeyLeft}, {KeyX}}, 0, 1001, {"43....", "21....", "......"}},
      // Z acts first; X then tests the counter Z left, so only a blocked Z lets X show.
      {"Z and X together, Z blocked", false, {1, 2}, {{KeyLeft}, {KeyLeft}, {KeyZ, KeyX}},
       0, 999, {"......", "12....", "......"}},
      // Left is refused in column 1, so Z turns the child below there.
      {"left refused, then Z in the same frame", false, {1, 2}, {{KeyZ}, {KeyLeft}, {KeyLeft, KeyZ}},
       1, 1002, {"......", ".1....", ".2...."}},
      {"Z and X together", false, {1, 2}, {{KeyZ, KeyX}}, 2, 1000, {"..2...", "..1...", "......"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRecords();
    if (c.fever) {
      SetFeverPieces({c.cells});
    } else {
      SetPairs({{c.cells[0], c.cells[1]}});
    }
    PlayTaps({{KeyS}});
    PlayTaps(c.taps);
    EXPECT_EQ(Puzzle.pieceColumn, c.column);
    EXPECT_EQ(Puzzle.pieceRotation, c.rotation);
    EXPECT_EQ(Dots(PieceRows()), c.piece);
  }
}

TEST_F(SimulationTest, AMoveInTheFrameOfTheDropIsIgnored) {
  SetPairs({{1, 2}, {3, 4}});
  PlayTaps({{KeyS}});
  PlayTaps({{KeyLeft, KeyZ, KeyDown}});

  Rows expected(16, "......");
  expected[0] = "..4...";  // row 15: the next pair's child
  expected[1] = "..3...";
  expected[14] = "..2...";
  expected[15] = "..1...";  // row 0
  EXPECT_EQ(Dots(BoardText(16)), expected);
  EXPECT_EQ(Puzzle.pieceIndex, 1);
  EXPECT_EQ(Puzzle.pieceColumn, 2);
  EXPECT_EQ(Puzzle.pieceRotation, 1000);
  // The board before the drop was saved after the board the screen opened with.
  EXPECT_EQ(Chain.historyStep, 2);
  EXPECT_EQ(SavedBoardText(Chain.BoardHistory[1])[12], "000000");
  // The next piece is drawn above the frame: its axis, blue, at (2, 14).
  bool axisDrawn = false;
  for (const fake::DrawCall& call : fake::LastFrameDraws()) {
    if (call.kind == fake::Call::Circle && call.x1 == 410 && call.y1 == 150 && call.color == colorBlue) {
      axisDrawn = true;
    }
  }
  EXPECT_TRUE(axisDrawn);
}

TEST_F(SimulationTest, APieceWithAnEmptyCellIsShownButNotDropped) {
  SetPairs({{1, 2}, {3, 0}});
  PlayTaps({{KeyS}, {KeyDown}});
  EXPECT_EQ(Puzzle.pieceIndex, 1);
  EXPECT_EQ(Dots(PieceRows()), (Rows{"......", "..3...", "......"}));

  PlayTaps({{KeyDown}});
  EXPECT_EQ(Puzzle.pieceIndex, 1);
  EXPECT_EQ(Chain.historyStep, 2);
  EXPECT_EQ(Field(2), (Rows{"..2...", "..1..."}));

  // Up still takes the first pair back.
  PlayTaps({{KeyUp}});
  EXPECT_EQ(Puzzle.pieceIndex, 0);
  EXPECT_EQ(Field(2), (Rows{"......", "......"}));
  EXPECT_EQ(Dots(PieceRows()), (Rows{"..2...", "..1...", "......"}));
}

TEST_F(SimulationTest, UpAtTheFirstPieceDoesNothing) {
  SetBoardRows({"300000"});
  SetPairs({{1, 2}});
  PlayTaps({{KeyS}, {KeyUp}});
  EXPECT_EQ(Puzzle.pieceIndex, 0);
  EXPECT_EQ(Chain.historyStep, 1);
  EXPECT_EQ(Field(1), (Rows{"3....."}));
  EXPECT_EQ(Dots(PieceRows()), (Rows{"..2...", "..1...", "......"}));
}

TEST_F(SimulationTest, DownAndUpTogetherOnAPendingChainLeaveTheBoard) {
  // The board holds a group as the screen opens: the chain waits and no piece is shown.
  SetBoardRows({"211110"});
  SetPairs({{1, 2}, {3, 4}});
  PlayTaps({{KeyS}});
  EXPECT_EQ(Dots(PieceRows()), kEmptyPieceRows);

  PlayTaps({{KeyDown, KeyUp}});
  EXPECT_EQ(Field(1), (Rows{"21111."}));
  EXPECT_EQ(Chain.historyStep, 1);
  EXPECT_EQ(Dots(PieceRows()), kEmptyPieceRows);

  // Down alone plays the step; the index then moves on, as after any piece's chain.
  PlayTaps({{KeyDown}});
  EXPECT_EQ(Field(1), (Rows{"2....."}));
  EXPECT_EQ(Puzzle.pieceIndex, 1);
  EXPECT_EQ(Dots(PieceRows()), (Rows{"..4...", "..3...", "......"}));
}

// A drop asked for inside the screen falls at the next frame's gravity pass, after that frame's keys;
// A in that very frame must still leave the board the screen began with. A drop that D asks for in the
// frame that A leaves the screen is served, as with L.
TEST_F(SimulationTest, AOneFrameAfterADropLeavesTheBoardTheScreenBeganWith) {
  const Rows hangingIron = {"8.....", "......"};
  const Rows groupAndHangingBlue = {".....3", "1111.."};
  struct Case {
    const char* name;
    Rows start;  // rows 1 and 0
    std::vector<std::vector<int>> frames;  // one entry per frame, back to back
    Rows board;  // rows 1 and 0 once back in the menu
  };
  const std::vector<Case> cases = {
      {"a piece dropped, A in the next frame", hangingIron, {{KeyS}, {}, {KeyDown}, {KeyA}}, hangingIron},
      {"a chain step played, A in the next frame", groupAndHangingBlue, {{KeyS}, {}, {KeyDown}, {KeyA}},
       groupAndHangingBlue},
      {"chain playback stepped, A in the next frame", groupAndHangingBlue, {{KeyD}, {}, {KeyDown}, {KeyA}},
       {"......", "1111.3"}},
      {"D with A", hangingIron, {{KeyD, KeyA}}, {"......", "8....."}},
      {"S with A", hangingIron, {{KeyS, KeyA}}, hangingIron},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRecords();
    Rows start = c.start;
    for (std::string& row : start) std::replace(row.begin(), row.end(), '.', '0');
    SetBoardRows(start);
    SetPairs({{2, 2}});
    ResetFrontGlobals();
    for (const std::vector<int>& keys : c.frames) fake::PushFrameKeys(keys);
    fake::PushFrameKeys({KeyEsc});
    RunMainLoop();
    EXPECT_EQ(Puzzle.editorMode, ModeMenu);
    EXPECT_EQ(Field(2), c.board);
  }
}

TEST_F(SimulationTest, TheFilledTwelfthRowOfTheThirdColumnBlocksPlay) {
  // Column 2 is filled to row 10 and column 3 to row 12; the pair turned right lands with its
  // axis in (2, 11) and its child, finding no room, left in (3, 13).
  const Rows start = {"000400", "000300", "001400", "002300", "001400", "002300", "001400",
                      "002300", "001400", "002300", "001400", "002300", "001400"};
  for (const bool fever : {false, true}) {
    SCOPED_TRACE(fever ? "fever" : "classic");
    ResetRecords();
    SetBoardRows(start);
    if (fever) {
      SetFeverPieces({{2, 5, 0, 0}, {1, 1, 0, 0}});
    } else {
      SetPairs({{2, 5}, {1, 1}});
    }
    PlayTaps({{KeyS}, {KeyX}, {KeyDown}});
    ASSERT_EQ(Puzzle.Board[2][11], 2);
    ASSERT_EQ(Puzzle.pieceIndex, 1);
    const Rows blocked = BoardText(16);
    EXPECT_EQ(Dots(PieceRows()), (Rows{"......", "......", "...5.."}));

    PlayTaps({{KeyLeft}, {KeyRight}, {KeyZ}, {KeyX}, {KeyDown}});
    EXPECT_EQ(BoardText(16), blocked);
    EXPECT_EQ(Puzzle.pieceIndex, 1);
    EXPECT_EQ(Puzzle.pieceColumn, 2);
    EXPECT_EQ(Puzzle.pieceRotation, 1000);
    EXPECT_EQ(Chain.historyStep, 2);

    PlayTaps({{KeyUp}});
    EXPECT_EQ(Puzzle.pieceIndex, 0);
    EXPECT_EQ(Field(13), Dots(start));
    EXPECT_EQ(Dots(PieceRows()), (Rows{"..5...", "..2...", "......"}));

    // A from the blocked screen goes back to the menu with the first board.
    PlayTaps({{KeyX}, {KeyDown}, {KeyA}});
    EXPECT_EQ(Puzzle.editorMode, 0);
    EXPECT_EQ(Field(13), Dots(start));
  }
}

TEST_F(SimulationTest, APendingChainIsPlayedWhileTheThirdColumnIsFull) {
  // Column 2 is filled to row 11; four reds wait in columns 3-5. The chain comes before the block.
  SetBoardRows({"003000", "004000", "003000", "004000", "003000", "004000",
                "003000", "004000", "003000", "004000", "003100", "004111"});
  SetPairs({{1, 2}});
  PlayTaps({{KeyS}, {KeyDown}});
  EXPECT_EQ(Field(2), (Rows{"..3...", "..4..."}));
  EXPECT_EQ(Chain.historyStep, 2);
  // The chain is played out, so the index moves on; play stays blocked and shows no piece.
  EXPECT_EQ(Puzzle.pieceIndex, 1);
  EXPECT_EQ(Dots(PieceRows()), kEmptyPieceRows);

  // Up takes the step back: the reds wait again.
  PlayTaps({{KeyUp}});
  EXPECT_EQ(Field(2), (Rows{"..31..", "..4111"}));
  EXPECT_EQ(Puzzle.pieceIndex, 0);
  EXPECT_EQ(Chain.historyStep, 1);
}

TEST_F(SimulationTest, TheTwelfthRowOfTheFourthColumnDoesNotBlock) {
  SetBoardRows({"000100", "000200", "000100", "000200", "000100", "000200",
                "000100", "000200", "000100", "000200", "000100", "000200"});
  SetFeverPieces({{1, 2, 3, 4}});
  PlayTaps({{KeyS}});
  EXPECT_EQ(Dots(PieceRows()), (Rows{"..24..", "..13..", "......"}));
}

TEST_F(SimulationTest, AOneColourPieceTurnsThroughTheFiveColours) {
  struct Case {
    int key;
    std::vector<int> colours;  // shown before the first press and after each of five
  };
  for (const Case& c : {Case{KeyZ, {3, 2, 1, 5, 4, 3}}, Case{KeyX, {3, 4, 5, 1, 2, 3}}}) {
    SCOPED_TRACE(c.key == KeyZ ? "Z" : "X");
    ResetRecords();
    SetFeverPieces({{3, 3, 3, 3}});
    PlayTaps({{KeyS}});
    for (size_t press = 0; press < c.colours.size(); ++press) {
      const std::string two(2, static_cast<char>('0' + c.colours[press]));
      EXPECT_EQ(Dots(PieceRows()), (Rows{".." + two + "..", ".." + two + "..", "......"})) << press;
      PlayTaps({{c.key}});
    }
  }
}

TEST_F(SimulationTest, APuzzlePlayedToItsChainAndTakenBackMoveByMove) {
  // Two reds in column 0 wait for the second pair; their pop drops the green on top onto three
  // greens: a 2-chain. The first pair goes to column 5 out of the way.
  const Rows start = {"......", "2.....", "1.....", "1.....", "222..."};
  SetBoardRows({"000000", "200000", "100000", "100000", "222000"});
  SetPairs({{3, 4}, {1, 1}, {5, 5}});
  PlayTaps({{KeyS}, {KeyRight}, {KeyRight}, {KeyRight}, {KeyDown}});
  const Rows afterFirst = {"......", "2.....", "1.....", "1....4", "222..3"};
  EXPECT_EQ(Field(5), afterFirst);
  EXPECT_EQ(Puzzle.pieceIndex, 1);

  PlayTaps({{KeyLeft}, {KeyDown}});
  // The second pair sits on the green of column 1 and the four reds wait.
  const Rows landed = {"2.....", "11....", "11...4", "222..3"};
  EXPECT_EQ(Field(4), landed);
  EXPECT_EQ(Puzzle.pieceIndex, 1);
  EXPECT_EQ(Dots(PieceRows()), kEmptyPieceRows);

  PlayTaps({{KeyDown}});
  const Rows afterReds = {"......", "......", "2....4", "222..3"};
  EXPECT_EQ(Field(4), afterReds);
  EXPECT_EQ(Puzzle.pieceIndex, 1);
  PlayTaps({{KeyDown}});
  EXPECT_EQ(Field(4), (Rows{"......", "......", ".....4", ".....3"}));
  EXPECT_EQ(Chain.chainCount, 2);
  EXPECT_EQ(Puzzle.pieceIndex, 2);
  EXPECT_EQ(Chain.historyStep, 5);
  EXPECT_EQ(Dots(PieceRows()), (Rows{"..5...", "..5...", "......"}));

  // Back: the green group waits again (the third pair is no longer shown), then the red group,
  // then the second pair is shown again.
  PlayTaps({{KeyUp}});
  EXPECT_EQ(Field(4), afterReds);
  EXPECT_EQ(Puzzle.pieceIndex, 1);
  EXPECT_EQ(Dots(PieceRows()), kEmptyPieceRows);
  PlayTaps({{KeyUp}});
  EXPECT_EQ(Field(4), landed);
  EXPECT_EQ(Puzzle.pieceIndex, 1);
  PlayTaps({{KeyUp}});
  EXPECT_EQ(Field(5), afterFirst);
  EXPECT_EQ(Puzzle.pieceIndex, 1);
  EXPECT_EQ(Dots(PieceRows()), (Rows{"..1...", "..1...", "......"}));
  PlayTaps({{KeyUp}});
  EXPECT_EQ(Field(5), start);
  EXPECT_EQ(Puzzle.pieceIndex, 0);
  PlayTaps({{KeyUp}});
  EXPECT_EQ(Field(5), start);
  EXPECT_EQ(Puzzle.pieceIndex, 0);
  EXPECT_EQ(Chain.historyStep, 1);
}

TEST_F(SimulationTest, NothingBeyondTheSequenceIsPlayedAsAPiece) {
  for (const bool fever : {false, true}) {
    SCOPED_TRACE(fever ? "fever" : "classic");
    ResetRecords();
    SetPairs({{1, 2}});
    SetFeverPieces({{1, 2, 0, 0}});
    Puzzle.feverMode = fever ? 1 : 0;
    // What lies after each sequence in the record is not empty: after the pairs come the fever
    // pieces, after those the condition.
    Puzzle.conditionType = 3;
    Puzzle.conditionCount = 3;
    PlayTaps({{KeyS}, {KeyDown}});
    Puzzle.pieceIndex = SequenceLength;  // the last piece has been played

    PlayTaps({{KeyDown}, {KeyRight}, {KeyZ}, {KeyDown}});
    EXPECT_EQ(Dots(PieceRows()), kEmptyPieceRows);
    EXPECT_EQ(Puzzle.pieceIndex, SequenceLength);
    EXPECT_EQ(Chain.historyStep, 2);
    EXPECT_EQ(Field(2), (Rows{"..2...", "..1..."}));

    PlayTaps({{KeyUp}});
    EXPECT_EQ(Puzzle.pieceIndex, SequenceLength - 1);
  }
}

TEST_F(SimulationTest, APieceTakenBackIsBroughtOntoTheBoard) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> pieces;
    std::vector<std::vector<int>> tapsOnSecond;  // leave the second piece where the first cannot be
    int column;
    Rows piece;
  };
  const std::vector<Case> cases = {
      {"pair pointing left from column 0", {{1, 2, 0, 0}, {3, 4, 5, 0}},
       {{KeyZ}, {KeyLeft}, {KeyLeft}}, 1, {"......", "21....", "......"}},
      {"three cells in column 5", {{3, 4, 5, 0}, {1, 2, 0, 0}},
       {{KeyRight}, {KeyRight}, {KeyRight}}, 4, {"....4.", "....35", "......"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRecords();
    SetFeverPieces(c.pieces);
    PlayTaps({{KeyS}, {KeyDown}});
    PlayTaps(c.tapsOnSecond);
    PlayTaps({{KeyUp}});
    EXPECT_EQ(Puzzle.pieceIndex, 0);
    EXPECT_EQ(Puzzle.pieceColumn, c.column);
    EXPECT_EQ(Dots(PieceRows()), c.piece);
    // The record after the board is untouched.
    for (int i = 0; i < SequenceLength; ++i) {
      EXPECT_EQ(Puzzle.ClassicSequence[i][0], 0);
      EXPECT_EQ(Puzzle.ClassicSequence[i][1], 0);
    }
    // And the piece drops from there.
    PlayTaps({{KeyDown}});
    EXPECT_EQ(Puzzle.pieceIndex, 1);
  }
}

TEST_F(SimulationTest, ANegativeCounterStillGivesADirectionAndAColour) {
  SetFeverPieces({{3, 3, 3, 3}, {1, 2, 3, 4}});
  PlayTaps({{KeyS}});
  Puzzle.pieceRotation = -1;
  PlayTaps({});
  EXPECT_EQ(Dots(PieceRows()), (Rows{"..44..", "..44..", "......"}));

  // The direction repeats every 4 and the colour every 5: a counter 1020 higher shows the same.
  for (const int index : {0, 1}) {
    for (const int counter : {-1, -2, -3, -4, -7, -2147483647}) {
      SCOPED_TRACE(testing::Message() << "piece " << index << ", counter " << counter);
      Puzzle.pieceIndex = index;
      Puzzle.pieceRotation = counter;
      PlayTaps({});
      const Rows shown = PieceRows();
      Puzzle.pieceRotation = counter + 1020;
      PlayTaps({});
      EXPECT_EQ(PieceRows(), shown);
    }
  }
}

}  // namespace
