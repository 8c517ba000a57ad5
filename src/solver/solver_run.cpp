#include "solver/solver.h"
#include "rules/records.h"

void RunSolver(int32_t) {}
void CountSequencePieces() {}
void PuzzleState::RecordAnswer() {}
int64_t movesResolved = 0;
