// The exhaustive solver: every line of placements of the piece sequence that meets the clear condition.
#pragma once

#include <cstdint>

// Solves the puzzle in the records; leaves the answers and shapes in PuzzleState and
// editorMode at ModeSolverResult.
void RunSolver(int32_t conditionType);
void CountSequencePieces();

// Calls of ResolveMove since the counter was last set to 0 (the benchmark's signature).
extern int64_t movesResolved;
