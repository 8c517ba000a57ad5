#include "front/front.h"
#include "platform/platform.h"
#include "rules/records.h"
#include "solver/solver.h"

int32_t KeyHoldFrames[256];
int32_t fpsStartTime;
int32_t fpsFrame;
float fpsValue;

uint32_t colorText;
uint32_t colorGrid;
uint32_t colorRed;
uint32_t colorGreen;
uint32_t colorBlue;
uint32_t colorYellow;
uint32_t colorPurple;
uint32_t colorGarbage;
uint32_t colorIron;
uint32_t colorWall;

void InitTextColor() { colorText = MakeColor(255, 255, 255); }
void InitGridColor() { colorGrid = MakeColor(128, 128, 128); }
void InitRedColor() { colorRed = MakeColor(255, 0, 0); }
void InitGreenColor() { colorGreen = MakeColor(0, 255, 0); }
void InitBlueColor() { colorBlue = MakeColor(0, 0, 255); }
void InitYellowColor() { colorYellow = MakeColor(255, 255, 0); }
void InitPurpleColor() { colorPurple = MakeColor(255, 0, 255); }
void InitGarbageColor() { colorGarbage = MakeColor(192, 192, 192); }
void InitIronColor() { colorIron = MakeColor(100, 100, 100); }
void InitWallColor() { colorWall = MakeColor(205, 133, 63); }

namespace {

// Dynamic initialisation within one file runs in the order of definition, so the colours are made in
// this order, before main and before the platform is initialised.
[[maybe_unused]] const bool textColorMade = (InitTextColor(), true);
[[maybe_unused]] const bool gridColorMade = (InitGridColor(), true);
[[maybe_unused]] const bool redColorMade = (InitRedColor(), true);
[[maybe_unused]] const bool greenColorMade = (InitGreenColor(), true);
[[maybe_unused]] const bool blueColorMade = (InitBlueColor(), true);
[[maybe_unused]] const bool yellowColorMade = (InitYellowColor(), true);
[[maybe_unused]] const bool purpleColorMade = (InitPurpleColor(), true);
[[maybe_unused]] const bool garbageColorMade = (InitGarbageColor(), true);
[[maybe_unused]] const bool ironColorMade = (InitIronColor(), true);
[[maybe_unused]] const bool wallColorMade = (InitWallColor(), true);

constexpr int32_t FramesPerWindow = 60;

// Milliseconds from `start` to `now` as a two's-complement difference, so that the clock wrapping past
// the end of its 32-bit range gives the true short interval instead of an overflow.
int32_t MillisecondsSince(int32_t start, int32_t now) {
  return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(start));
}

void CountKeyHolds(const uint8_t keys[256]) {
  for (int k = 0; k < 256; ++k) {
    if (keys[k] != 0) {
      ++KeyHoldFrames[k];
    } else {
      KeyHoldFrames[k] = 0;
    }
  }
}

// The rate over the last complete window of 60 frames; 0.0 until the first window is complete.
void MeasureFrameRate() {
  if (fpsFrame == 0) fpsStartTime = ReadMilliseconds();
  if (fpsFrame == FramesPerWindow) {
    const int32_t now = ReadMilliseconds();
    const int32_t elapsed = MillisecondsSince(fpsStartTime, now);
    fpsStartTime = now;
    fpsValue = 1000.0f / (static_cast<float>(elapsed) / 60.0f);
    fpsFrame = 0;
  }
  ++fpsFrame;
}

// Frame n of a window ends no earlier than n * 1000 / 60 ms after the window began.
void WaitForFrameBudget() {
  const int32_t wait = (fpsFrame * 1000) / FramesPerWindow - MillisecondsSince(fpsStartTime, ReadMilliseconds());
  if (wait > 0) Sleep(wait);
}

}  // namespace

int RunMainLoop() {
  SetWindowTitle("Morvik riv5.10");
  SetWindowIcon(333);
  ChangeWindowMode(1);
  InitPlatform();
  SetDrawTargetToBackBuffer();

  if (ProcessMessages() == 0) {
    uint8_t keys[256];
    for (;;) {
      if (KeyHoldFrames[KeyEsc] != 0) break;  // Esc as the last frame's key read saw it

      // Keys and the frame-rate figure.
      ClearDrawScreen();
      ReadAllKeys(keys);
      CountKeyHolds(keys);
      MeasureFrameRate();
      DrawFormattedText(600, 450, MakeColor(255, 255, 255), "%.1f", static_cast<double>(fpsValue));

      // A solve asked for in the last frame runs whole here, before this frame's keys.
      if (Puzzle.editorMode == ModeSolving) RunSolver(Puzzle.conditionType);

      // Keys act before the drawing, so the picture shows what they changed.
      HandleMenuKeys();
      HandleScreenKeys();
      DrawScreenTexts();
      DrawBoardAndNext();

      // Editors, prompts and the rules' requests act after it: the next frame shows them.
      EditBoard();
      EditSequence();
      MoveEditCursor();
      RunNumberPrompts();
      Puzzle.ApplyGravity();
      UpdateSimulation();
      SaveBoardToHistory();
      RunChainStep();

      // Show the frame, sleep out its share of the second, answer the window.
      PresentScreen();
      WaitForFrameBudget();
      if (ProcessMessages() != 0) break;
    }
  }

  ShutdownPlatform();
  return 0;
}
