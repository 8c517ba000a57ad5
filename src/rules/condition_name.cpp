#include <cstdio>

#include "rules/records.h"

namespace {

// Names of condition colours 1-7, as the condition line shows them.
constexpr const char* ConditionColorNames[] = {"赤", "緑", "青", "黄", "紫", "おじゃま", "色"};
constexpr int32_t NamedColors = sizeof ConditionColorNames / sizeof ConditionColorNames[0];

}  // namespace

void SetConditionColorName() {
  // Colour 0 (none) and any value outside the table keep the last name.
  if (Puzzle.conditionColor < 1 || Puzzle.conditionColor > NamedColors) return;
  std::snprintf(Puzzle.conditionColorName, ConditionColorNameSize, "%s",
                ConditionColorNames[Puzzle.conditionColor - 1]);
}
