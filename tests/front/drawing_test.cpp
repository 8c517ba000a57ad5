// The board frame, grid, band and next box, and the cells drawn over them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "front/front.h"
#include "platform/platform.h"
#include "rules/records.h"
#include "front_support.h"
#include "test_support.h"

namespace {

using DrawingTest = FrontTest;

// One shape call as a line of text, so that whole pictures compare at a glance.
std::string Describe(const fake::DrawCall& c) {
  std::ostringstream out;
  switch (c.kind) {
    case fake::Call::Line:
      out << "line " << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " w" << c.thickness;
      break;
    case fake::Call::Box:
      out << "box " << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << (c.filled ? " filled" : "");
      break;
    case fake::Call::Circle:
      out << "circle " << c.x1 << "," << c.y1 << " r" << c.radius << (c.filled ? " filled" : "") << " w"
          << c.thickness;
      break;
    case fake::Call::Text:
      out << "text " << c.x1 << "," << c.y1 << " " << c.text;
      break;
    default:
      out << "other";
  }
  // The colour goes out in hex without zero padding, so green 0x00ff00 reads "#ff00" and blue
  // 0x0000ff reads "#ff"; every expected string below depends on this.
  out << " #" << std::hex << c.color;
  return out.str();
}

// Keeps lines, boxes and circles in call order and drops text and any other calls, so the pictures
// compare whatever labels were drawn.
std::vector<std::string> Shapes(const std::vector<fake::DrawCall>& calls) {
  std::vector<std::string> shapes;
  for (const fake::DrawCall& c : calls) {
    if (c.kind == fake::Call::Line || c.kind == fake::Call::Box || c.kind == fake::Call::Circle) {
      shapes.push_back(Describe(c));
    }
  }
  return shapes;
}

// The cells drawn: circles, and boxes other than the 13th row's band.
std::vector<std::string> Cells(const std::vector<fake::DrawCall>& calls) {
  std::vector<std::string> cells;
  for (const fake::DrawCall& c : calls) {
    // The band is known only by its top-left corner (363, 180), as in BoardLines; a hard cell on
    // the band starts at a column edge such as (400, 180) and so still counts as a cell.
    const bool band = c.kind == fake::Call::Box && c.x1 == 363 && c.y1 == 180;
    if (c.kind == fake::Call::Circle || (c.kind == fake::Call::Box && !band)) cells.push_back(Describe(c));
  }
  return cells;
}

// The shapes shared by both rule sets, in drawing order: 3 thick frame sides, 5 thin column lines
// at 20-pixel steps, 13 thin row lines from 420 up to 180, the grey band over the 13th row, then
// the next box's 4 thick edges; each test appends its own next-box dividers.
const std::vector<std::string> BoardLines = {
    "line 360,180 360,440 w5 #808080", "line 480,180 480,440 w5 #808080", "line 358,440 483,440 w5 #808080",
    "line 380,180 380,440 w1 #808080", "line 400,180 400,440 w1 #808080", "line 420,180 420,440 w1 #808080",
    "line 440,180 440,440 w1 #808080", "line 460,180 460,440 w1 #808080", "line 360,420 480,420 w1 #808080",
    "line 360,400 480,400 w1 #808080", "line 360,380 480,380 w1 #808080", "line 360,360 480,360 w1 #808080",
    "line 360,340 480,340 w1 #808080", "line 360,320 480,320 w1 #808080", "line 360,300 480,300 w1 #808080",
    "line 360,280 480,280 w1 #808080", "line 360,260 480,260 w1 #808080", "line 360,240 480,240 w1 #808080",
    "line 360,220 480,220 w1 #808080", "line 360,200 480,200 w1 #808080", "line 360,180 480,180 w1 #808080",
    "box 363,180 478,200 filled #8c8c8c",
    "line 540,240 540,400 w5 #808080", "line 580,240 580,400 w5 #808080", "line 538,240 583,240 w5 #808080",
    "line 538,400 583,400 w5 #808080",
};

TEST_F(DrawingTest, FixedLinesOfBothRuleSets) {
  std::vector<std::string> classic = BoardLines;
  // Classic pairs take 20 pixels each, so the box between 240 and 400 gets 7 dividers; fever
  // pieces take 40, so it gets 3.
  for (int y = 260; y <= 380; y += 20) classic.push_back("line 540," + std::to_string(y) + " 580," + std::to_string(y) + " w1 #808080");
  std::vector<std::string> fever = BoardLines;
  for (int y : {280, 320, 360}) fever.push_back("line 540," + std::to_string(y) + " 580," + std::to_string(y) + " w1 #808080");

  // An empty board and empty sequences show only the lines.
  DrawScreenTexts();
  // With an empty board and empty sequences, no circle or cell box joins the lines and the band.
  DrawBoardAndNext();
  EXPECT_EQ(Shapes(fake::Draws()), classic);

  // Clearing first leaves only DrawFixedLines' calls in the second picture.
  fake::ClearDraws();
  Puzzle.feverMode = 1;
  DrawFixedLines();
  EXPECT_EQ(Shapes(fake::Draws()), fever);
  // The rule set's label comes just before the fever box lines.
  const std::vector<fake::DrawCall>& calls = fake::Draws();
  // The single extra call is the label text; it sits at index 22, just after the 21 board lines
  // and the band box at index 21.
  ASSERT_EQ(calls.size(), fever.size() + 1);
  EXPECT_EQ(Describe(calls[22]), "text 40,450 フィーバーモード #ffffff");
}

// Cell centres follow column c and row r as (370 + 20c, 430 - 20r); for example column 1, row 15
// gives (390, 130), above the frame's top at 180. Wall and hard cells fill the whole 20-pixel
// square instead, so column 5, row 11 spans 460..480 and 200..220.
TEST_F(DrawingTest, BoardCellsByCode) {
  struct Case {
    int column, row, code;
    std::string drawn;  // "" = nothing
  };
  const std::vector<Case> cases = {
      {0, 0, CellRed, "circle 370,430 r9 filled w1 #ff0000"},
      {1, 1, CellGreen, "circle 390,410 r9 filled w1 #ff00"},
      {2, 2, CellBlue, "circle 410,390 r9 filled w1 #ff"},
      {3, 3, CellYellow, "circle 430,370 r9 filled w1 #ffff00"},
      {4, 4, CellPurple, "circle 450,350 r9 filled w1 #ff00ff"},
      {5, 5, CellGarbage, "circle 470,330 r9 filled w1 #c0c0c0"},
      {5, 11, CellWall, "box 460,200 480,220 filled #cd853f"},
      {2, 12, CellHard, "box 400,180 420,200 filled #c0c0c0"},  // on the band
      {3, 6, CellIron, "circle 430,310 r9 filled w1 #646464"},
      {1, 15, CellRed, "circle 390,130 r9 filled w1 #ff0000"},  // a piece above the frame
      {0, 13, CellEmpty, ""},
  };
  for (const Case& c : cases) {
    // SetUp runs again for each case so that only the one cell of that case is on the board.
    SetUp();
    Puzzle.Board[c.column][c.row] = c.code;
    DrawBoardAndNext();
    const std::vector<std::string> expected = c.drawn.empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{c.drawn};
    EXPECT_EQ(Cells(fake::Draws()), expected) << "code " << c.code << " at " << c.column << "," << c.row;
  }
}

TEST_F(DrawingTest, BoardIsDrawnColumnByColumnFromTheBottom) {
  // Rows are listed from the top and each digit is the code for its column. Drawing goes up column
  // 0 first, blue at row 0 (430) then red at row 2 (390), and only then to column 5's green at row
  // 1 (410).
  SetBoardRows({"100000", "000002", "300000"});  // rows 2, 1, 0
  DrawBoardAndNext();
  EXPECT_EQ(Cells(fake::Draws()), (std::vector<std::string>{"circle 370,430 r9 filled w1 #ff",
                                                               "circle 370,390 r9 filled w1 #ff0000",
                                                               "circle 470,410 r9 filled w1 #ff00"}));
}

// Pair i has its first cell at (550, 250 + 20i) and its second at (570, 250 + 20i); pair 27 lands
// at 250 + 540 = 790, well past the box. Pair 9 has no second cell, so it draws one circle.
TEST_F(DrawingTest, ClassicNextBoxDrawsEveryPair) {
  Puzzle.ClassicSequence[0][0] = CellRed;
  Puzzle.ClassicSequence[0][1] = CellGreen;
  Puzzle.ClassicSequence[9][0] = CellBlue;  // half a pair: only its axis
  Puzzle.ClassicSequence[27][0] = CellPurple;
  Puzzle.ClassicSequence[27][1] = CellYellow;
  DrawBoardAndNext();
  EXPECT_EQ(Cells(fake::Draws()), (std::vector<std::string>{
                                        "circle 550,250 r9 filled w1 #ff0000",
                                        "circle 570,250 r9 filled w1 #ff00",
                                        "circle 550,430 r9 filled w1 #ff",  // below the box, on screen
                                        "circle 550,790 r9 filled w1 #ff00ff",
                                        "circle 570,790 r9 filled w1 #ffff00",
                                    }));
}

// Piece i draws its cells at (550, 270 + 40i), (550, 250 + 40i), (570, 270 + 40i) and (570, 250 +
// 40i), skipping empty ones. Four cells of one colour draw a single radius-18 circle at (560, 260
// + 40i) instead, so piece 5 lands at (560, 460), below the box's bottom at 400. Piece 3 draws
// nothing.
TEST_F(DrawingTest, FeverNextBoxDrawsPiecesByShape) {
  Puzzle.feverMode = 1;
  const int32_t pieces[][4] = {
      {CellRed, CellGreen, 0, 0},                          // pair: left column only
      {CellBlue, CellYellow, CellPurple, 0},               // three cells
      {CellYellow, CellYellow, CellYellow, CellYellow},    // one colour: one large circle
      {0, 0, 0, 0},                                        // no piece
      {CellRed, CellRed, CellGreen, CellGreen},            // two colours, four cells
      {CellGreen, CellGreen, CellGreen, CellGreen},        // below the box
  };
  for (int i = 0; i < 6; ++i) {
    for (int k = 0; k < 4; ++k) Puzzle.FeverSequence[i][k] = pieces[i][k];
  }
  DrawBoardAndNext();
  EXPECT_EQ(Cells(fake::Draws()), (std::vector<std::string>{
                                        "circle 550,270 r9 filled w1 #ff0000",
                                        "circle 550,250 r9 filled w1 #ff00",
                                        "circle 550,310 r9 filled w1 #ff",
                                        "circle 550,290 r9 filled w1 #ffff00",
                                        "circle 570,310 r9 filled w1 #ff00ff",
                                        "circle 560,340 r18 filled w1 #ffff00",
                                        "circle 550,430 r9 filled w1 #ff0000",
                                        "circle 550,410 r9 filled w1 #ff0000",
                                        "circle 570,430 r9 filled w1 #ff00",
                                        "circle 570,410 r9 filled w1 #ff00",
                                        "circle 560,460 r18 filled w1 #ff00",
                                    }));
}

TEST_F(DrawingTest, SwitchingRulesShowsTheNewBoxInTheSameFrame) {
  // Both sequences hold a pair, red for fever and blue for classic, so the colour of the circles
  // shows which next box was drawn.
  Puzzle.FeverSequence[0][0] = Puzzle.FeverSequence[0][1] = CellRed;
  Puzzle.ClassicSequence[0][0] = Puzzle.ClassicSequence[0][1] = CellBlue;
  fake::PushFrameKeys({KeyV});
  fake::PushFrameKeys({KeyEsc});
  RunMainLoop();

  // Frame 1: V acted before the drawing, so its picture is already the fever one.
  std::vector<fake::DrawCall> first;
  // The calls before the first Present are the first frame's picture.
  for (const fake::DrawCall& c : fake::Draws()) {
    if (c.kind == fake::Call::Present) break;
    first.push_back(c);
  }
  EXPECT_TRUE(fake::HasText(first, 40, 450, "フィーバーモード"));
  // Two red circles at the fever positions mean the box already follows V; the classic box would
  // have drawn blue circles at (550, 250) and (570, 250).
  EXPECT_EQ(Cells(first), (std::vector<std::string>{"circle 550,270 r9 filled w1 #ff0000",
                                                      "circle 550,250 r9 filled w1 #ff0000"}));
}

}  // namespace
