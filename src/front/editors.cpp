#include "front/front.h"
#include "rules/records.h"

void EditBoard() {}
void ShiftColumnAtCursor(int32_t) {}
void EditSequence() {}
void MoveEditCursor() {}
