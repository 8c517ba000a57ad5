// The frame loop on the fake platform: start-up, key holds, the end of the loop, the frame-rate figure
// and the pacing. Other screens' tests drive the loop the same way: push one key set per frame, end
// with Esc, call RunMainLoop and look at the records and at fake::Draws().
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "front/front.h"
#include "platform/platform.h"
#include "rules/records.h"
#include "front_support.h"
#include "test_support.h"

namespace {

using LoopTest = FrontTest;

// Texts drawn at the frame-rate figure's place, one per frame.
std::vector<std::string> RateFigures() {
  std::vector<std::string> figures;
  for (const fake::DrawCall& c : fake::Draws()) {
    if (c.kind == fake::Call::Text && c.x1 == 600 && c.y1 == 450) figures.push_back(c.text);
  }
  return figures;
}

TEST_F(LoopTest, StartsUpRunsUntilEscAndShutsDown) {
  fake::PushFrameKeys({});
  fake::PushFrameKeys({KeyEsc});
  EXPECT_EQ(RunMainLoop(), 0);

  EXPECT_EQ(fake::windowTitle, "Morvik riv5.10");
  EXPECT_EQ(fake::windowIcon, 333);
  EXPECT_EQ(fake::windowMode, 1);
  EXPECT_TRUE(fake::initialised);
  EXPECT_TRUE(fake::shutDown);
  // The Esc frame runs to its end (drawn, presented, messages processed); the next one never starts.
  EXPECT_EQ(fake::keyReads, 2);
  EXPECT_EQ(fake::messageCalls, 3);
  EXPECT_EQ(fake::Draws().back().kind, fake::Call::Present);
  // Every frame begins with a clear and draws the rate figure first, in white.
  const std::vector<fake::DrawCall> frame = fake::LastFrameDraws();
  ASSERT_GE(frame.size(), 2u);
  EXPECT_EQ(frame[0].kind, fake::Call::Clear);
  EXPECT_EQ(frame[1].kind, fake::Call::Text);
  EXPECT_EQ(frame[1].text, "0.0");
  EXPECT_EQ(frame[1].color, MakeColor(255, 255, 255));
}

TEST_F(LoopTest, ClosingTheWindowEndsTheLoopAfterTheFrame) {
  struct Case {
    int closeAt;  // ProcessMessages call that first reports the close; 1 = at start-up
    int frames;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{4, 3}}) {
    SetUp();
    fake::CloseWindowAtMessageCall(c.closeAt);
    EXPECT_EQ(RunMainLoop(), 0);
    EXPECT_EQ(fake::keyReads, c.frames) << "close at call " << c.closeAt;
    EXPECT_TRUE(fake::shutDown);
    if (c.frames == 0) {
      EXPECT_TRUE(fake::Draws().empty());
    }
  }
}

TEST_F(LoopTest, AKeyActsOnlyInItsFirstFrameDown) {
  // V switches the rule set in the menu: count the switches a script makes.
  struct Case {
    std::vector<std::vector<int>> frames;
    int feverMode;
  };
  const std::vector<Case> cases = {
      {{{KeyV}, {KeyV}, {KeyV}, {KeyV}}, 1},   // held: acts once
      {{{KeyV}, {}, {KeyV}}, 0},               // released for one read: acts again
      {{{KeyV}, {KeyV}, {}, {KeyV}, {}}, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    for (const auto& keys : c.frames) fake::PushFrameKeys(keys);
    fake::PushFrameKeys({KeyEsc});
    RunMainLoop();
    EXPECT_EQ(Puzzle.feverMode, c.feverMode) << c.frames.size() << " frames";
  }
}

TEST_F(LoopTest, KeyHoldFramesCountConsecutiveFramesDown) {
  fake::PushFrameKeys({KeyDown, KeyUp});
  fake::PushFrameKeys({KeyDown, KeyUp});
  fake::PushFrameKeys({KeyDown});
  fake::PushFrameKeys({KeyDown, KeyEsc});
  RunMainLoop();
  EXPECT_EQ(KeyHoldFrames[KeyDown], 4);
  EXPECT_EQ(KeyHoldFrames[KeyUp], 0);
  EXPECT_EQ(KeyHoldFrames[KeyEsc], 1);
}

TEST_F(LoopTest, FramesThatCostNothingArePacedToSixtyASecond) {
  // Also across the clock's wrap at the end of its 32-bit range, 500 ms into the first window.
  for (int32_t start : {0, INT32_MAX - 499}) {
    SetUp();
    fake::clock = start;
    fake::PushIdleFrames(120);
    fake::PushFrameKeys({KeyEsc});
    RunMainLoop();

    // Frame n of a window ends at n * 1000 / 60 ms: 16, 33, 50, 66, 83, 100, ... 1000.
    const std::vector<int>& sleeps = fake::Sleeps();
    ASSERT_EQ(sleeps.size(), 121u);
    const std::vector<int> firstSix(sleeps.begin(), sleeps.begin() + 6);
    EXPECT_EQ(firstSix, (std::vector<int>{16, 17, 17, 16, 17, 17}));
    int windowTotal = 0;
    for (int i = 0; i < 60; ++i) windowTotal += sleeps[static_cast<size_t>(i)];
    EXPECT_EQ(windowTotal, 1000);
    EXPECT_EQ(sleeps[60], 16);  // the second window starts afresh

    // 0.0 through the first window, then the rate of frames 1-60 from frame 61 on.
    const std::vector<std::string> figures = RateFigures();
    ASSERT_EQ(figures.size(), 121u);
    EXPECT_EQ(figures[59], "0.0");
    EXPECT_EQ(figures[60], "60.0");
    EXPECT_EQ(figures[120], "60.0");
  }
}

TEST_F(LoopTest, SlowFramesSleepNotAndShowTheirRate) {
  // Every clock read takes 40 ms: frames cost more than their share, so the wait is never positive.
  fake::clockStepPerRead = 40;
  fake::PushIdleFrames(120);
  fake::PushFrameKeys({KeyEsc});
  RunMainLoop();

  EXPECT_TRUE(fake::Sleeps().empty());
  const std::vector<std::string> figures = RateFigures();
  ASSERT_EQ(figures.size(), 121u);
  EXPECT_EQ(figures[59], "0.0");
  // Window 1 runs from the first frame's read (0) to frame 61's (2440 ms): 1000 / (2440 / 60).
  EXPECT_EQ(figures[60], "24.6");
  // Window 2 spans the same 61 clock reads (frame 61's measure and 60 pacing reads).
  EXPECT_EQ(figures[120], "24.6");
}

TEST_F(LoopTest, ALongFrameCostsTheSleepsUntilTheBudgetCatchesUp) {
  struct Case {
    int32_t delay;  // ms the third frame's work takes
    std::vector<int> firstSleeps;
    size_t sleeps;  // over 121 frames
    std::string firstRate;
  };
  const Case cases[] = {
      // 133 ms in after frame 3: frames 3-8 (budgets 50 ... 133) run without sleeping, frame 9 sleeps 17.
      {100, {16, 17, 17, 16}, 115, "60.0"},
      // Past the window's 1000 ms: no later frame of that window sleeps; the next window is paced again.
      {1500, {16, 17, 16, 17}, 63, "39.1"},
  };
  for (const Case& c : cases) {
    SetUp();
    fake::DelayAtKeyRead(3, c.delay);
    fake::PushIdleFrames(120);
    fake::PushFrameKeys({KeyEsc});
    RunMainLoop();

    const std::vector<int>& sleeps = fake::Sleeps();
    ASSERT_GE(sleeps.size(), 4u) << c.delay;
    EXPECT_EQ(std::vector<int>(sleeps.begin(), sleeps.begin() + 4), c.firstSleeps) << c.delay;
    EXPECT_EQ(sleeps.size(), c.sleeps) << c.delay;
    const std::vector<std::string> figures = RateFigures();
    ASSERT_EQ(figures.size(), 121u);
    EXPECT_EQ(figures[60], c.firstRate) << c.delay;
    EXPECT_EQ(figures[120], "60.0") << c.delay;
  }
}

TEST_F(LoopTest, AFrameDrawsTheRateThenLinesAndTextsThenTheCells) {
  Puzzle.Board[0][12] = CellRed;  // on the 13th row's band
  fake::PushFrameKeys({KeyEsc});
  RunMainLoop();

  const std::vector<fake::DrawCall>& d = fake::Draws();
  auto first = [&d](auto matches) {
    size_t i = 0;
    while (i < d.size() && !matches(d[i])) ++i;
    return i;
  };
  const size_t band = first([](const fake::DrawCall& c) { return c.kind == fake::Call::Box && c.x1 == 363; });
  const size_t line = first([](const fake::DrawCall& c) { return c.kind == fake::Call::Text && c.x1 == 360; });
  const size_t cell = first([](const fake::DrawCall& c) { return c.kind == fake::Call::Circle; });
  ASSERT_LT(cell, d.size());
  EXPECT_EQ(d[0].kind, fake::Call::Clear);
  EXPECT_EQ(d[1].kind, fake::Call::Text);
  EXPECT_EQ(d[1].x1, 600);
  EXPECT_EQ(d[2].kind, fake::Call::Line);  // the left wall opens the fixed lines
  EXPECT_EQ(d[2].x1, 360);
  EXPECT_LT(band, line);
  EXPECT_LT(line, cell);  // the cell goes over the band
  EXPECT_EQ(cell + 2, d.size());
  EXPECT_EQ(d.back().kind, fake::Call::Present);
}

TEST_F(LoopTest, AScreenEnteredByAMenuKeyTakesItsKeysInTheSameFrame) {
  // O opens the export screen and Enter, read in the same frame, writes the address at once.
  fake::PushFrameKeys({KeyO, KeyEnter, KeyEsc});
  RunMainLoop();
  EXPECT_EQ(fake::clipboardWrites, 1);
  EXPECT_EQ(Puzzle.editorMode, 0);
  EXPECT_TRUE(fake::HasText(fake::Draws(), 20, 80, "Esc:終了"));  // drawn after the writer's return
}

TEST_F(LoopTest, TheSolveRunsAtTheStartOfTheFrameAfterF) {
  // A in the frame after F comes too late to stop the solve: it acts on the result screen.
  SetBoardRows({"100000", "000000"});
  Puzzle.ClassicSequence[0][0] = Puzzle.ClassicSequence[0][1] = CellBlue;
  fake::PushFrameKeys({KeyF});
  fake::PushFrameKeys({KeyA});
  fake::PushFrameKeys({KeyEsc});
  RunMainLoop();
  EXPECT_EQ(Puzzle.editorMode, 0);
  EXPECT_EQ(Puzzle.pieceCount, 1);
  // The solve let the board fall once, and A rewound to that board.
  EXPECT_EQ(BoardText(2), (std::vector<std::string>{"000000", "100000"}));
}

TEST_F(LoopTest, RequestsAreServedGravityFirstThenTheHistoryAppend) {
  // D asks for a drop and an append in the same frame: the history's first board is the fallen one.
  SetBoardRows({"000300", "000000", "000000"});
  fake::PushFrameKeys({KeyD, KeyEsc});
  RunMainLoop();
  EXPECT_EQ(Puzzle.editorMode, 7);
  EXPECT_EQ(Chain.historyStep, 1);
  EXPECT_EQ(SavedBoardText(Chain.BoardHistory[0])[12], "000300");
  // Drawn before the drop: the picture of that frame still shows the cell in row 2.
  bool drawnHigh = false;
  for (const fake::DrawCall& c : fake::Draws()) {
    drawnHigh = drawnHigh || (c.kind == fake::Call::Circle && c.x1 == 430 && c.y1 == 390);
  }
  EXPECT_TRUE(drawnHigh);
}

TEST_F(LoopTest, ColoursAreMadeBeforeStartUp) {
  struct Case {
    uint32_t value;
    int r, g, b;
  };
  const Case cases[] = {
      {colorText, 255, 255, 255}, {colorGrid, 128, 128, 128},   {colorRed, 255, 0, 0},
      {colorGreen, 0, 255, 0},    {colorBlue, 0, 0, 255},       {colorYellow, 255, 255, 0},
      {colorPurple, 255, 0, 255}, {colorGarbage, 192, 192, 192}, {colorIron, 100, 100, 100},
      {colorWall, 205, 133, 63},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, MakeColor(c.r, c.g, c.b)) << c.r << "," << c.g << "," << c.b;
}

}  // namespace
