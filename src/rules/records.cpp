#include "rules/records.h"

// Zero-initialised so that the records live in .bss; the two non-zero start values are set during
// static initialisation, before anything else runs.
PuzzleState Puzzle;
ChainState Chain;

namespace {
const bool startValuesSet = [] {
  Puzzle.pieceColumn = 2;
  Puzzle.pieceRotation = 1000;
  return true;
}();
}  // namespace
