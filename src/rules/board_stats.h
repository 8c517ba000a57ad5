// The board statistics and the packed counters behind them: each code of the board and of the pieces
// adds its increment to a 64-bit word of 8-bit counters, one each for the five colours, iron, hard and
// the targets of the condition colour. The solver keeps these words for the start board of each depth
// and adds a landed piece's increments to them as it resolves a move, so all of it is defined here, for
// the solver to compile into its own code; CountBoardStats (board_stats.cpp) counts afresh.
#pragma once

#include <cstdint>

#include "rules/records.h"

// Whether a board cell counts as a target of the condition colour c for the board statistics.
constexpr bool IsBoardTarget(int32_t code, int32_t c) {
  switch (c) {
    case 0: return (code >= CellRed && code <= CellGarbage) || code == CellHard;
    case 6: return code == CellGarbage || code == CellHard;
    case 7: return code >= CellRed && code <= CellPurple;
    default: return c >= 1 && c <= 5 && code == c;
  }
}

// Board codes as table indices: codes outside 0-9 go to slot 15, which counts for nothing.
inline uint32_t CodeSlot(int32_t code) {
  return static_cast<uint32_t>(code) < 10u ? static_cast<uint32_t>(code) : 15u;
}

// Packed 8-bit counters of the five colours: colour k adds 1 at bit 8 * (k - 1). No count reaches 256
// (a board has at most 78 cells, the pieces at most 112), so no counter carries into the next.
inline constexpr uint64_t ColourIncrements[16] = {0, 1, uint64_t{1} << 8, uint64_t{1} << 16,
                                                  uint64_t{1} << 24, uint64_t{1} << 32};

// What each code adds to the packed board counters: the five colours, iron at bit 40, hard at bit 48
// and the targets of the condition colour at bit 56. One table per condition colour 0-7; row 8 serves
// every other colour, which has no targets.
inline constexpr int TargetShift = 56;
struct IncrementTables {
  uint64_t rows[9][16];
};
constexpr IncrementTables MakeIncrementTables() {
  IncrementTables tables{};
  for (int32_t c = 0; c < 9; ++c) {
    for (int32_t code = 0; code < 16; ++code) {
      uint64_t increment = ColourIncrements[code];
      if (code == CellIron) increment = uint64_t{1} << 40;
      if (code == CellHard) increment = uint64_t{1} << 48;
      if (code < 10 && c < 8 && IsBoardTarget(code, c)) increment += uint64_t{1} << TargetShift;
      tables.rows[c][code] = increment;
    }
  }
  return tables;
}
inline constexpr IncrementTables BoardIncrements = MakeIncrementTables();

inline const uint64_t* IncrementsFor(int32_t conditionColor) {
  return BoardIncrements.rows[static_cast<uint32_t>(conditionColor) < 8u ? conditionColor : 8];
}

// The packed counters behind the board statistics: the whole board (rows 0-12), the field (rows 0-11)
// and the pieces not yet placed.
struct PackedCounts {
  uint64_t board, field, pieces;
};

// Packed counters of the five colours in the pieces from pieceIndex on (at most 112 cells).
inline uint64_t CountPieces(const PuzzleState& puzzle, int32_t pieceIndex) {
  uint64_t pieces = 0;
  if (pieceIndex < SequenceLength) {
    const int32_t first = pieceIndex < 0 ? 0 : pieceIndex;
    const int32_t* cells =
        puzzle.feverMode == 0 ? &puzzle.ClassicSequence[first][0] : &puzzle.FeverSequence[first][0];
    const int32_t cellCount = (SequenceLength - first) * (puzzle.feverMode == 0 ? 2 : 4);
    for (int32_t i = 0; i < cellCount; ++i) pieces += ColourIncrements[CodeSlot(cells[i])];
  }
  return pieces;
}

// The packed counters of the board and of the pieces from pieceIndex on; knownPieces, when given, holds
// the pieces' counters. This and StoreBoardStats stay out of line: inlined into the move resolution,
// they cost it more than their calls.
[[gnu::noinline]] inline PackedCounts CountPacked(const PuzzleState& puzzle,
                                                  const uint64_t* knownPieces = nullptr) {
  const uint64_t* increments = IncrementsFor(puzzle.conditionColor);
  // Even and odd rows add up apart, so that the additions do not wait on each other.
  uint64_t evenRows = 0, oddRows = 0;
  uint64_t topRow = 0;
  for (int32_t column = 0; column < BoardColumns; ++column) {
    const int32_t* cells = puzzle.Board[column];
    for (int32_t row = 0; row < FieldRows; row += 2) {
      evenRows += increments[CodeSlot(cells[row])];
      oddRows += increments[CodeSlot(cells[row + 1])];
    }
    topRow += increments[CodeSlot(cells[FieldRows])];
  }
  const uint64_t field = evenRows + oddRows;
  return {field + topRow, field,
          knownPieces != nullptr ? *knownPieces : CountPieces(puzzle, puzzle.pieceIndex)};
}

// The conditions that ask for a field without target cells, the only ones that read targetVisible.
inline bool AsksClearedField(int32_t type) {
  return type == ConditionClearAll || type == ConditionChainClearAll || type == ConditionChainOrMoreClearAll;
}

// Sets the board statistics from their packed counters.
[[gnu::noinline]] inline void StoreBoardStats(PuzzleState& puzzle, const PackedCounts& counts) {
  auto counter = [](uint64_t packed, int shift) { return static_cast<int32_t>((packed >> shift) & 0xFFu); };
  const int32_t type = puzzle.conditionType;
  puzzle.targetOnBoard = counter(counts.board, TargetShift);
  puzzle.targetVisible = AsksClearedField(type) ? counter(counts.field, TargetShift) : 0;
  puzzle.ironCount = counter(counts.board, 40);
  puzzle.hardCount = counter(counts.board, 48);
  puzzle.pieceColorCells = 0;
  for (int32_t k = 0; k < ColorCount; ++k) {
    const int32_t inPieces = counter(counts.pieces, 8 * k);
    puzzle.pieceColorCells += inPieces;
    puzzle.ColorTotals[k] = static_cast<double>(counter(counts.board, 8 * k) + inPieces);
  }
}
