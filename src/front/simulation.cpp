// Chain playback (ModeChainPlayback) and the hand-played simulation (ModeSimulation).
#include "front/front.h"
#include "rules/records.h"

namespace {

constexpr int32_t PieceRowLow = 13;   // the child of a pair pointing down
constexpr int32_t PieceRowAxis = 14;
constexpr int32_t PieceRowHigh = 15;

// The counter's remainder by 4, never negative, so that a counter driven below zero by X still
// gives one of the four directions.
int32_t Direction() {
  const int32_t d = Puzzle.pieceRotation % 4;
  return d < 0 ? d + 4 : d;
}

// The four cells of the current piece as stored (left-lower, left-upper, right-lower, right-upper;
// under classic rules axis and child). Outside the sequence there is no piece: four empty cells.
void CurrentPiece(int32_t cells[4]) {
  cells[0] = cells[1] = cells[2] = cells[3] = CellEmpty;
  const int32_t index = Puzzle.pieceIndex;
  if (index < 0 || index >= SequenceLength) return;
  if (Puzzle.feverMode == 1) {
    for (int k = 0; k < 4; ++k) cells[k] = Puzzle.FeverSequence[index][k];
  } else {
    cells[0] = Puzzle.ClassicSequence[index][0];
    cells[1] = Puzzle.ClassicSequence[index][1];
  }
}

// A piece whose right cells are both empty is a pair (every classic piece is).
bool IsPair(const int32_t cells[4]) { return cells[2] == CellEmpty && cells[3] == CellEmpty; }

// Up keeps the column and the counter, so the piece taken back to may not fit where the last one
// stood: a pair pointing left from column 0 or right from column 5, a 2 x 2 piece in column 5.
// Slide it sideways until all of it lies on the board.
void KeepPieceOnBoard(bool pair) {
  int32_t low = 0;
  int32_t high = BoardColumns - 1;
  if (pair) {
    if (Direction() == 1) low = 1;
    if (Direction() == 3) high = BoardColumns - 2;
  } else {
    high = BoardColumns - 2;
  }
  if (Puzzle.pieceColumn < low) Puzzle.pieceColumn = low;
  if (Puzzle.pieceColumn > high) Puzzle.pieceColumn = high;
}

void ClearPieceRows() {
  for (int32_t column = 0; column < BoardColumns; ++column) {
    for (int32_t row = PieceRowLow; row < BoardRows; ++row) Puzzle.Board[column][row] = CellEmpty;
  }
}

void WritePiece(const int32_t cells[4]) {
  const int32_t c = Puzzle.pieceColumn;
  const int32_t d = Direction();
  if (IsPair(cells)) {
    Puzzle.Board[c][PieceRowAxis] = cells[0];
    switch (d) {
      case 0: Puzzle.Board[c][PieceRowHigh] = cells[1]; break;
      case 1: Puzzle.Board[c - 1][PieceRowAxis] = cells[1]; break;
      case 2: Puzzle.Board[c][PieceRowLow] = cells[1]; break;
      default: Puzzle.Board[c + 1][PieceRowAxis] = cells[1]; break;
    }
    return;
  }
  // Which stored cell goes to (c, 14), (c, 15), (c + 1, 14), (c + 1, 15); each direction a quarter
  // turn anticlockwise from the one before.
  static constexpr int32_t BlockCells[4][4] = {{0, 1, 2, 3}, {1, 3, 0, 2}, {3, 2, 1, 0}, {2, 0, 3, 1}};
  int32_t shown[4];
  for (int k = 0; k < 4; ++k) shown[k] = cells[BlockCells[d][k]];
  // A one-colour piece changes colour with the counter: the stored colour at 1000, one code down per Z.
  if (IsOneColorPiece(cells)) {
    const int64_t turned = static_cast<int64_t>(Puzzle.pieceRotation) - cells[0] + 5;
    int64_t rest = turned % 5;
    if (rest < 0) rest += 5;
    const int32_t colour = static_cast<int32_t>(5 - rest);
    for (int k = 0; k < 4; ++k) shown[k] = colour;
  }
  Puzzle.Board[c][PieceRowAxis] = shown[0];
  Puzzle.Board[c][PieceRowHigh] = shown[1];
  Puzzle.Board[c + 1][PieceRowAxis] = shown[2];
  Puzzle.Board[c + 1][PieceRowHigh] = shown[3];
}

// Left, Right, Z, X in this order, each on the column and counter the ones before it left. A pair's
// child never leaves columns 0-5; a 2 x 2 piece keeps its left half in columns 0-4.
void MovePiece(bool pair) {
  int32_t& column = Puzzle.pieceColumn;
  int32_t& counter = Puzzle.pieceRotation;
  if (Pressed(KeyLeft)) {
    if (column >= 2 || (column == 1 && (!pair || Direction() != 1))) --column;
  }
  if (Pressed(KeyRight)) {
    if (column <= 3 || (pair && column == 4 && Direction() != 3)) ++column;
  }
  if (Pressed(KeyZ)) {
    if (!pair || !((column == 0 && Direction() == 0) || (column == 5 && Direction() == 2))) ++counter;
  }
  if (Pressed(KeyX)) {
    if (!pair || !((column == 0 && Direction() == 2) || (column == 5 && Direction() == 0))) --counter;
  }
}

// Up without a pending chain: take back the last piece (or the last step of its chain).
void TakeBackPiece() {
  if (Pressed(KeyUp) && Puzzle.pieceIndex >= 1 && Chain.groupPresent == 0) {
    StepBackHistory();
    --Puzzle.pieceIndex;
  }
}

}  // namespace

void HandlePlaybackKeys() {
  if (Puzzle.editorMode != ModeChainPlayback) return;
  if (Pressed(KeyDown) && Chain.chainStepRequested == 0) Chain.chainStepRequested = 1;
  if (Pressed(KeyUp) && Chain.chainStepRequested == 0) StepBackHistory();
}

void UpdateSimulation() {
  if (Puzzle.editorMode != ModeSimulation) return;

  CheckForGroups();
  const bool chainPending = Chain.chainPending == 1;

  if (!chainPending && Puzzle.pieceAdvance == 1) ++Puzzle.pieceIndex;
  if (chainPending) ClearPieceRows();
  Puzzle.pieceAdvance = 0;

  if (chainPending) {
    // Each Down plays one step of the waiting chain; Up takes back the last step or drop.
    if (Pressed(KeyDown) && Chain.chainStepRequested == 0) {
      Chain.chainStepRequested = 1;
      RunChainStep();
      Puzzle.pieceAdvance = 1;
    }
    if (Pressed(KeyUp) && Chain.chainStepRequested == 0) StepBackHistory();
    Chain.chainPending = 0;
    return;
  }

  // The 12th row of the 3rd column filled: no piece can enter the field.
  if (Puzzle.Board[2][FieldRows - 1] != CellEmpty) {
    TakeBackPiece();
    return;
  }

  int32_t cells[4];
  CurrentPiece(cells);
  const bool pair = IsPair(cells);
  KeepPieceOnBoard(pair);
  ClearPieceRows();
  WritePiece(cells);

  MovePiece(pair);

  if (Pressed(KeyDown) && cells[0] != CellEmpty && cells[1] != CellEmpty) {
    Chain.historySavePending = 1;
    Puzzle.dropPending = 1;
    Puzzle.pieceColumn = 2;
    Puzzle.pieceRotation = 1000;
    Puzzle.pieceAdvance = 1;
  }
  TakeBackPiece();
}
