// The condition list and its number prompts, run through whole frames of the frame loop on the fake
// platform.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "front/front.h"
#include "rules/records.h"
#include "front_support.h"
#include "test_support.h"

namespace {

using Keys = std::vector<int>;

// The text drawn at (x, y) in one frame, "" when none; the last one when several.
std::string TextAt(const std::vector<fake::DrawCall>& frame, int x, int y) {
  std::string text;
  for (const fake::DrawCall& c : frame) {
    if (c.kind == fake::Call::Text && c.x1 == x && c.y1 == y) text = c.text;
  }
  return text;
}

void SetColor(int32_t color, const char* name) {
  Puzzle.conditionColor = color;
  std::strcpy(Puzzle.conditionColorName, name);
}

using ConditionTest = FrontTest;

struct ListCase {
  const char* name;
  int cursor;
  Keys keys;  // pressed together in one frame of the list
  int expectCursor;
};

const ListCase kListCases[] = {
    {"UpOnLine0", 0, {KeyUp}, 0},
    {"DownOnLine16", 16, {KeyDown}, 16},
    {"UpMoves", 9, {KeyUp}, 8},
    {"DownMoves", 9, {KeyDown}, 10},
    {"UpAndDownInMiddle", 9, {KeyUp, KeyDown}, 9},
    {"UpAndDownOnLine0", 0, {KeyUp, KeyDown}, 1},
    {"UpAndDownOnLine16", 16, {KeyUp, KeyDown}, 16},
};

class ConditionListCase : public ConditionTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ConditionListCase, MovesTheHighlightWithinTheList) {
  const ListCase& c = GetParam();
  Puzzle.conditionCursor = c.cursor;
  Puzzle.conditionType = 5;
  PlayTaps({{KeyC}, c.keys});
  EXPECT_EQ(Puzzle.editorMode, 3);
  EXPECT_EQ(Puzzle.conditionCursor, c.expectCursor);
  EXPECT_EQ(Puzzle.conditionType, 5);  // nothing is chosen without Enter
  // The arrow follows the highlight from the next frame on.
  EXPECT_EQ(TextAt(DrawnFrames().back(), 20, 70 + 20 * c.expectCursor), "→");
}

INSTANTIATE_TEST_SUITE_P(Cases, ConditionListCase, ::testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConditionTest, DownWithEnterChoosesTheLineBelow) {
  for (int start : {4, 16}) {
    SCOPED_TRACE(start);
    SetUp();
    Puzzle.conditionCursor = start;
    fake::QueueNumber(2);   // c, for 5 and 16
    fake::QueueNumber(30);  // n
    PlayTaps({{KeyC}, {KeyDown, KeyEnter}});
    const int expected = start == 16 ? 16 : start + 1;
    EXPECT_EQ(Puzzle.conditionType, expected);
    EXPECT_EQ(Puzzle.conditionCursor, expected);
    EXPECT_EQ(Puzzle.editorMode, 0);
  }
}

TEST_F(ConditionTest, ListKeysActInTheFrameThatOpensTheList) {
  // C, Down and Enter in one menu frame: the list takes Down and Enter at once and the prompt follows.
  Puzzle.conditionCursor = 4;
  fake::QueueNumber(6);
  PlayTaps({{KeyC, KeyDown, KeyEnter}});
  EXPECT_EQ(Puzzle.conditionType, 5);
  EXPECT_EQ(Puzzle.conditionCount, 6);
  EXPECT_EQ(Puzzle.editorMode, 0);
  ASSERT_EQ(fake::NumberRequests().size(), 1u);
  EXPECT_EQ(TextAt(DrawnFrames()[0], 100, 40), "n = ");
}

TEST_F(ConditionTest, ListOpensOnTheLineLastHighlighted) {
  Puzzle.conditionType = 9;  // as an address might have set it
  fake::QueueNumber(4);
  PlayTaps({{KeyC}, {KeyDown}, {KeyDown}, {KeyA}, {KeyC}});
  EXPECT_EQ(Puzzle.conditionType, 9);
  EXPECT_EQ(TextAt(DrawnFrames().back(), 20, 110), "→");
  PlayTaps({{KeyEnter}});
  EXPECT_EQ(Puzzle.conditionType, 2);
}

// Which of c and n each condition asks for, in the order asked.
struct PromptCase {
  int type;
  const char* asked;
};

const PromptCase kPromptCases[] = {
    {0, "c"},   {1, "n"},   {2, "cn"},  {3, "n"},   {4, "cn"},  {5, "n"},
    {6, "n"},   {7, "cn"},  {8, "cn"},  {9, "n"},   {10, "n"},  {11, "cn"},
    {12, "cn"}, {13, "cn"}, {14, "cn"}, {15, "cn"}, {16, "cn"},
};

class ConditionPromptCase : public ConditionTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(ConditionPromptCase, AsksWhatTheConditionNamesAndKeepsTheRest) {
  const PromptCase& c = GetParam();
  const std::string asked = c.asked;
  const bool asksColor = asked.find('c') != std::string::npos;
  const bool asksCount = asked.find('n') != std::string::npos;
  Puzzle.conditionCursor = c.type;
  Puzzle.conditionCount = 9;
  SetColor(5, "紫");
  if (asksColor) fake::QueueNumber(6);
  if (asksCount) fake::QueueNumber(42);

  PlayTaps({{KeyC}, {KeyEnter}});

  EXPECT_EQ(Puzzle.conditionType, c.type);
  EXPECT_EQ(Puzzle.editorMode, 0);
  EXPECT_EQ(Puzzle.conditionColor, asksColor ? 6 : 5);
  EXPECT_STREQ(Puzzle.conditionColorName, asksColor ? "おじゃま" : "紫");
  EXPECT_EQ(Puzzle.conditionCount, asksCount ? 42 : 9);

  const auto& requests = fake::NumberRequests();
  ASSERT_EQ(requests.size(), asked.size());
  size_t i = 0;
  if (asksColor) {
    const fake::NumberRequest& r = requests[i++];
    EXPECT_EQ(r.x, 60);
    EXPECT_EQ(r.y, 40);
    EXPECT_EQ(r.maxValue, 7);
    EXPECT_EQ(r.minValue, 0);
    EXPECT_EQ(r.cancelAllowed, 0);
  }
  if (asksCount) {
    const fake::NumberRequest& r = requests[i++];
    EXPECT_EQ(r.x, 140);
    EXPECT_EQ(r.y, 40);
    EXPECT_EQ(r.maxValue, 99);
    EXPECT_EQ(r.minValue, 1);
    EXPECT_EQ(r.cancelAllowed, 0);
  }

  // The prompts' texts are drawn in the frame of the Enter press only (frame 2).
  const auto frames = DrawnFrames();
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(TextAt(frames[2], 20, 40), asksColor ? "c = " : "");
  EXPECT_EQ(TextAt(frames[2], 20, 60), asksColor ? "1:赤  2:緑  3:青  4:黄  5:紫  6:おじゃま  7:色  0:無" : "");
  EXPECT_EQ(TextAt(frames[2], 100, 40), asksCount ? "n = " : "");
  EXPECT_EQ(TextAt(frames[3], 20, 40), "F:解探索実行   D:連鎖開始     S:シミュレーション");
}

INSTANTIATE_TEST_SUITE_P(Types, ConditionPromptCase, ::testing::ValuesIn(kPromptCases),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST_F(ConditionTest, ColorZeroKeepsTheNameAndOtherColorsRenameIt) {
  struct Case {
    int color;
    const char* name;
  };
  const Case cases[] = {{0, "緑"}, {1, "赤"}, {3, "青"}, {4, "黄"}, {7, "色"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    SetUp();
    Puzzle.conditionCursor = 11;
    SetColor(2, "緑");
    fake::QueueNumber(c.color);
    fake::QueueNumber(3);
    PlayTaps({{KeyC}, {KeyEnter}});
    EXPECT_EQ(Puzzle.conditionColor, c.color);
    EXPECT_STREQ(Puzzle.conditionColorName, c.name);
  }
}

TEST_F(ConditionTest, ConditionLineShowsTheNewTypeAtEnterAndTheNewNumbersAfter) {
  Puzzle.conditionCursor = 2;
  Puzzle.conditionCount = 5;
  SetColor(3, "青");
  fake::QueueNumber(4);
  fake::QueueNumber(7);
  PlayTaps({{KeyC}, {KeyEnter}});
  const auto frames = DrawnFrames();
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(TextAt(frames[1], 360, 85), "青ぷよ全て消すべし");
  EXPECT_EQ(TextAt(frames[2], 360, 85), "5連鎖＆青ぷよ全て消すべし");
  EXPECT_EQ(TextAt(frames[3], 360, 85), "7連鎖＆黄ぷよ全て消すべし");
}

// The window closing while a prompt waits: the input gives its smallest value, the prompts finish
// their frame and the loop ends after it.
TEST_F(ConditionTest, WindowClosedDuringThePromptsEndsAfterThatFrame) {
  Puzzle.conditionCursor = 4;
  Puzzle.conditionCount = 9;
  SetColor(5, "紫");
  fake::PushFrameKeys({KeyC});
  fake::PushFrameKeys({});
  fake::PushFrameKeys({KeyEnter});
  fake::PushIdleFrames(5);
  fake::CloseWindowAtMessageCall(4);  // start-up, then frames 0, 1 and the frame of Enter
  RunMainLoop();
  EXPECT_EQ(fake::keyReads, 3);
  EXPECT_TRUE(fake::shutDown);
  EXPECT_EQ(Puzzle.editorMode, 0);
  EXPECT_EQ(Puzzle.conditionType, 4);
  EXPECT_EQ(Puzzle.conditionColor, 0);
  EXPECT_STREQ(Puzzle.conditionColorName, "紫");
  EXPECT_EQ(Puzzle.conditionCount, 1);
}

}  // namespace
