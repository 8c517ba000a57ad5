// The condition list (Up, Down, Enter) and the number prompts that follow it: c for the conditions
// that name a colour, n for those that have a number.
#include "front/front.h"
#include "platform/platform.h"
#include "rules/records.h"

namespace {

bool Pressed(int key) { return KeyHoldFrames[key] == 1; }

constexpr int32_t LastCondition = 16;

bool AsksColor(int32_t type) {
  switch (type) {
    case 0: case 2: case 4: case 7: case 8: case 11: case 12: case 13: case 14: case 15: case 16:
      return true;
    default:
      return false;
  }
}

bool AsksCount(int32_t type) { return type != 0; }

}  // namespace

void HandleConditionListKeys() {
  if (Puzzle.editorMode != 3) return;
  if (Pressed(KeyUp) && Puzzle.conditionCursor >= 1) --Puzzle.conditionCursor;
  if (Pressed(KeyDown) && Puzzle.conditionCursor <= LastCondition - 1) ++Puzzle.conditionCursor;
  if (Pressed(KeyEnter)) {
    Puzzle.conditionType = Puzzle.conditionCursor;
    Puzzle.editorMode = 4;
  }
}

// Blocks inside the frame of the Enter press, over the picture drawn so far; the number input has
// no cancel and only returns values within its range.
void RunConditionPrompts() {
  if (Puzzle.editorMode != 4) return;
  const int32_t type = Puzzle.conditionType;
  if (AsksColor(type)) {
    DrawText(20, 40, colorText, "c = ");
    DrawText(20, 60, colorText, "1:赤  2:緑  3:青  4:黄  5:紫  6:おじゃま  7:色  0:無");
    Puzzle.conditionColor = InputNumber(60, 40, 7, 0, 0);
    SetConditionColorName();
    Puzzle.editorMode = 0;
  }
  if (AsksCount(type)) {
    DrawText(100, 40, colorText, "n = ");
    Puzzle.conditionCount = InputNumber(140, 40, 99, 1, 0);
    Puzzle.editorMode = 0;
  }
}
