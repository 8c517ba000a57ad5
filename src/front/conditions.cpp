// The condition list (Up, Down, Enter) and the number prompts that follow it: c for the conditions
// that name a colour, n for those that have a number.
#include "front/front.h"
#include "platform/platform.h"
#include "rules/records.h"

namespace {

constexpr int32_t LastCondition = ConditionTypeCount - 1;

bool AsksColor(int32_t type) {
  switch (type) {
    case ConditionClearAll: case ConditionChainClearAll: case ConditionChainOrMoreClearAll:
    case ConditionBlobsAtOnce: case ConditionBlobsAtOnceOrMore: case ConditionBlobsTotal: case ConditionBlobsTotalOrMore:
    case ConditionGroupsAtOnce: case ConditionGroupsAtOnceOrMore: case ConditionGroupSize: case ConditionGroupSizeOrMore:
      return true;
    default:
      return false;
  }
}

bool AsksCount(int32_t type) { return type != ConditionClearAll; }

}  // namespace

void HandleConditionListKeys() {
  if (Puzzle.editorMode != ModeConditionList) return;
  if (Pressed(KeyUp) && Puzzle.conditionCursor >= 1) --Puzzle.conditionCursor;
  if (Pressed(KeyDown) && Puzzle.conditionCursor <= LastCondition - 1) ++Puzzle.conditionCursor;
  if (Pressed(KeyEnter)) {
    Puzzle.conditionType = Puzzle.conditionCursor;
    Puzzle.editorMode = ModeConditionPrompts;
  }
}

// Blocks inside the frame of the Enter press, over the picture drawn so far; the number input has
// no cancel and only returns values within its range.
void RunConditionPrompts() {
  if (Puzzle.editorMode != ModeConditionPrompts) return;
  const int32_t type = Puzzle.conditionType;
  if (AsksColor(type)) {
    DrawText(20, 40, colorText, "c = ");
    DrawText(20, 60, colorText, "1:赤  2:緑  3:青  4:黄  5:紫  6:おじゃま  7:色  0:無");
    Puzzle.conditionColor = InputNumber(60, 40, 7, 0, 0);
    SetConditionColorName();
    Puzzle.editorMode = ModeMenu;
  }
  if (AsksCount(type)) {
    DrawText(100, 40, colorText, "n = ");
    Puzzle.conditionCount = InputNumber(140, 40, 99, 1, 0);
    Puzzle.editorMode = ModeMenu;
  }
}
