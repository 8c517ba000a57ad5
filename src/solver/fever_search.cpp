#include "rules/records.h"

void PuzzleState::SearchFeverPlacements(int32_t, int32_t) {}
