/*
 * Draws the playing field each frame. DrawFixedLines lays down the frame, the grid, the grey
 * 13th-row band and the next-box lines, and DrawBoardAndNext then paints the board's cells and the
 * active sequence on top of them. Both place everything by fixed pixel sums, so the cell centres
 * in DrawBoardCell and the grid spacing here must change together. feverMode picks the next-box
 * layout in both: eight 20-pixel rows of pairs, or four 40-pixel rows of pieces.
 */
#include "front/front.h"
#include "platform/platform.h"
#include "rules/records.h"

namespace {

constexpr int BoardLeft = 360;
constexpr int BoardRight = 480;
constexpr int BoardTop = 180;     // top edge of the 13th row
constexpr int BoardBottom = 440;
constexpr int BoxLeft = 540;
constexpr int BoxRight = 580;
constexpr int BoxTop = 240;
constexpr int BoxBottom = 400;

// Codes with no colour give 0, empty included; callers only reach this with codes they have
// already checked.
uint32_t ColorOfCell(int32_t code) {
  switch (code) {
    case CellRed: return colorRed;
    case CellGreen: return colorGreen;
    case CellBlue: return colorBlue;
    case CellYellow: return colorYellow;
    case CellPurple: return colorPurple;
    case CellGarbage: return colorGarbage;
    case CellWall: return colorWall;
    case CellIron: return colorIron;
    case CellHard: return colorGarbage;
    default: return 0;
  }
}

void DrawBlob(int x, int y, int32_t code, int radius) { DrawCircle(x, y, radius, ColorOfCell(code), 1, 1); }

void DrawBoardCell(int column, int row) {
  const int32_t code = Puzzle.Board[column][row];
  // Cell centres sit 20 pixels apart from the board's lower left. Column 0 row 0 is at (370, 430),
  // and column 5 row 12 is at (470, 190), inside the band drawn over the 13th row.
  const int x = 370 + 20 * column;
  const int y = 430 - 20 * row;
  // Walls and hard cells fill their whole square. A hard cell shares the garbage colour, so only
  // this shape tells it apart from garbage.
  if (code == CellWall || code == CellHard) {
    DrawBox(x - 10, 420 - 20 * row, x + 10, 440 - 20 * row, ColorOfCell(code), 1);
  } else if (code >= CellRed && code <= CellIron) {
    DrawBlob(x, y, code, 9);
  }
}

void DrawBoxOutline() {
  DrawLine(BoxLeft, BoxTop, BoxLeft, BoxBottom, colorGrid, 5);
  DrawLine(BoxRight, BoxTop, BoxRight, BoxBottom, colorGrid, 5);
  DrawLine(BoxLeft - 2, BoxTop, BoxRight + 3, BoxTop, colorGrid, 5);
  DrawLine(BoxLeft - 2, BoxBottom, BoxRight + 3, BoxBottom, colorGrid, 5);
}

}  // namespace

void DrawFixedLines() {
  DrawLine(BoardLeft, BoardTop, BoardLeft, BoardBottom, colorGrid, 5);
  DrawLine(BoardRight, BoardTop, BoardRight, BoardBottom, colorGrid, 5);
  DrawLine(BoardLeft - 2, BoardBottom, BoardRight + 3, BoardBottom, colorGrid, 5);
  for (int x = 380; x <= 460; x += 20) DrawLine(x, BoardTop, x, BoardBottom, colorGrid, 1);
  for (int y = 420; y >= 180; y -= 20) DrawLine(BoardLeft, y, BoardRight, y, colorGrid, 1);
  // The band goes over the grid so that no line shows inside the 13th row.
  DrawBox(363, 180, 478, 200, MakeColor(140, 140, 140), 1);

  if (Puzzle.feverMode == 0) {
    DrawBoxOutline();
    // Under classic rules, lines every 20 pixels split the 160-pixel box into eight pair rows.
    for (int y = 260; y <= 380; y += 20) DrawLine(BoxLeft, y, BoxRight, y, colorGrid, 1);
  } else {
    DrawText(40, 450, colorText, "フィーバーモード");
    DrawBoxOutline();
    // Under fever rules the lines fall every 40 pixels, giving four squares, one per piece.
    for (int y = 280; y <= 360; y += 40) DrawLine(BoxLeft, y, BoxRight, y, colorGrid, 1);
  }
}

void DrawBoardAndNext() {
  for (int column = 0; column < BoardColumns; ++column) {
    for (int row = 0; row < BoardRows; ++row) DrawBoardCell(column, row);
  }

  // The sequences hold only colours; anything else in them is not drawn.
  if (Puzzle.feverMode == 0) {
    for (int i = 0; i < SequenceLength; ++i) {
      const int32_t* pair = Puzzle.ClassicSequence[i];
      if (IsColor(pair[0])) DrawBlob(550, 250 + 20 * i, pair[0], 9);
      if (IsColor(pair[1])) DrawBlob(570, 250 + 20 * i, pair[1], 9);
    }
    return;
  }

  // Each fever piece owns 40 pixels. Cells 1 and 3 sit in the upper half and cells 0 and 2 in the
  // lower, while a one-colour piece is drawn as a single blob of twice the radius, centred in its
  // square.
  for (int i = 0; i < SequenceLength; ++i) {
    const int32_t* piece = Puzzle.FeverSequence[i];
    if (IsOneColorPiece(piece)) {
      if (IsColor(piece[0])) DrawBlob(560, 260 + 40 * i, piece[0], 18);
      continue;
    }
    if (IsColor(piece[0])) DrawBlob(550, 270 + 40 * i, piece[0], 9);
    if (IsColor(piece[1])) DrawBlob(550, 250 + 40 * i, piece[1], 9);
    if (IsColor(piece[2])) DrawBlob(570, 270 + 40 * i, piece[2], 9);
    if (IsColor(piece[3])) DrawBlob(570, 250 + 40 * i, piece[3], 9);
  }
}
