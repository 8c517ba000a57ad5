#include "rules/records.h"
#include "solver/solver.h"

namespace {

// Cells (p, 14), (p, 15), (p + 1, 14), (p + 1, 15) of each orientation, as indices into the piece;
// each orientation is the one before it turned a quarter turn clockwise.
constexpr int8_t OrientationCells[4][4] = {{0, 1, 2, 3}, {2, 0, 3, 1}, {3, 2, 1, 0}, {1, 3, 0, 2}};

}  // namespace

void PuzzleState::SearchFeverPlacements(int32_t t, int32_t depth) {
  // The pair search reads its pairs from the classic sequence, so the left cells go there first.
  for (int32_t i = 0; i < SequenceLength; ++i) {
    ClassicSequence[i][0] = FeverSequence[i][0];
    ClassicSequence[i][1] = FeverSequence[i][1];
  }
  const int32_t* piece = FeverSequence[depth];
  if (piece[0] == 0 || piece[1] == 0) return;

  const int32_t start = MoveHistoryStep[depth];
  RestoreHistoryStep(start);
  if (piece[2] == 0 && piece[3] == 0) {
    SearchPairPlacements(t, depth);
    return;
  }

  const bool oneColour = IsOneColorPiece(piece);
  const int32_t variants = oneColour ? ColorCount : 4;  // colours 1-5, or orientations 1-4
  for (int32_t p = 0; p < BoardColumns - 1; ++p) {
    for (int32_t k = 0; k < variants; ++k) {
      RestoreHistoryStep(start);
      if (oneColour) {
        const int32_t colour = k + 1;
        Board[p][14] = colour;
        Board[p][15] = colour;
        Board[p + 1][14] = colour;
        Board[p + 1][15] = colour;
      } else {
        const int8_t* cells = OrientationCells[k];
        Board[p][14] = piece[cells[0]];
        Board[p][15] = piece[cells[1]];
        Board[p + 1][14] = piece[cells[2]];
        Board[p + 1][15] = piece[cells[3]];
      }
      ResolveMove(t, depth);
    }
  }
}
