#include "rules/records.h"

void PuzzleState::ResolveMove(int32_t, int32_t) {}
void PuzzleState::CountBoardStats() {}
void PuzzleState::EstimateClearBounds() {}
