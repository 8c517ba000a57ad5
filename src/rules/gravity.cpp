#include "rules/records.h"

void PuzzleState::ApplyGravity() {}
void PuzzleState::DropCell(int32_t, int32_t) {}
