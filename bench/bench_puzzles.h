// The fixed puzzles of the solver benchmark.
#pragma once

#include <cstdint>

// What the solver gives one puzzle; any other result means that what it searches has changed.
struct BenchSignature {
  int32_t answers;
  int32_t shapes;
  int64_t moves;
};

struct BenchPuzzle {
  const char* name;
  uint8_t feverMode;
  const char* rows[13];  // the board, top row first, one digit (cell code) per column; missing rows at the
                         // top are empty
  const char* pieces;    // pairs "ab" (axis, child) or fever pieces "abcd", separated by spaces
  int32_t conditionType;
  int32_t conditionCount;
  int32_t conditionColor;
  bool quick;  // part of the short run
  BenchSignature expected;
};

extern const BenchPuzzle BenchPuzzles[];
extern const int BenchPuzzleCount;
