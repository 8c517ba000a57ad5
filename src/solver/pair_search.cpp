#include "rules/records.h"

void PuzzleState::SearchPairPlacements(int32_t, int32_t) {}
void PuzzleState::MarkRaisedDrop(int32_t, int32_t) {}
