#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "sdl_fixture.h"

namespace {

// Events for the number field, pushed from a timer once the field is waiting, as a user would type.
std::vector<SDL_Event> scriptedEvents;

SDL_Event Key(SDL_Scancode scancode, int repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = static_cast<Uint8>(repeat);
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  return event;
}

SDL_Event Close() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  return event;
}

SDL_atomic_t scriptPushed;

// A close follows the script, so that a field that wrongly keeps waiting fails the test instead of
// hanging it.
Uint32 PushScript(Uint32, void*) {
  for (SDL_Event& event : scriptedEvents) SDL_PushEvent(&event);
  SDL_Event close{};
  close.type = SDL_QUIT;
  SDL_PushEvent(&close);
  SDL_AtomicSet(&scriptPushed, 1);
  return 0;
}

int RunField(const std::vector<SDL_Event>& events, int maxValue, int minValue) {
  scriptedEvents = events;
  SDL_AtomicSet(&scriptPushed, 0);
  SDL_InitSubSystem(SDL_INIT_TIMER);
  SDL_AddTimer(30, PushScript, nullptr);
  const int value = InputNumber(20, 120, maxValue, minValue, 0);
  while (!SDL_AtomicGet(&scriptPushed)) SDL_Delay(1);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what the field left unread, the backstop close too
  return value;
}

struct FieldCase {
  const char* name;
  std::vector<SDL_Event> events;
  int maxValue, minValue, expected;
};

TEST_F(SdlBackend, NumberFieldAcceptsOnlyANumberInRange) {
  const FieldCase cases[] = {
      {"main row", {Key(SDL_SCANCODE_1), Key(SDL_SCANCODE_2), Key(SDL_SCANCODE_RETURN)}, 99, 1, 12},
      {"keypad", {Key(SDL_SCANCODE_KP_4), Key(SDL_SCANCODE_KP_0), Key(SDL_SCANCODE_KP_ENTER)}, 99, 1, 40},
      {"empty, below, above, then good",
       {Key(SDL_SCANCODE_RETURN), Key(SDL_SCANCODE_0), Key(SDL_SCANCODE_RETURN), Key(SDL_SCANCODE_1),
        Key(SDL_SCANCODE_0), Key(SDL_SCANCODE_0), Key(SDL_SCANCODE_RETURN), Key(SDL_SCANCODE_7),
        Key(SDL_SCANCODE_RETURN)},
       99, 1, 7},
      {"a refused number is cleared, not kept",
       {Key(SDL_SCANCODE_9), Key(SDL_SCANCODE_RETURN), Key(SDL_SCANCODE_5), Key(SDL_SCANCODE_RETURN)}, 7, 0, 5},
      {"backspace, Esc and letters",
       {Key(SDL_SCANCODE_5), Key(SDL_SCANCODE_BACKSPACE), Key(SDL_SCANCODE_3), Key(SDL_SCANCODE_ESCAPE),
        Key(SDL_SCANCODE_A), Key(SDL_SCANCODE_RETURN)},
       7, 0, 3},
      {"repeats ignored", {Key(SDL_SCANCODE_4), Key(SDL_SCANCODE_4, 1), Key(SDL_SCANCODE_RETURN)}, 99, 1, 4},
      {"zero within range", {Key(SDL_SCANCODE_0), Key(SDL_SCANCODE_RETURN)}, 7, 0, 0},
      {"more digits than fit are dropped",
       {Key(SDL_SCANCODE_9), Key(SDL_SCANCODE_9), Key(SDL_SCANCODE_9), Key(SDL_SCANCODE_9), Key(SDL_SCANCODE_9),
        Key(SDL_SCANCODE_9), Key(SDL_SCANCODE_9), Key(SDL_SCANCODE_9), Key(SDL_SCANCODE_9), Key(SDL_SCANCODE_9),
        Key(SDL_SCANCODE_9), Key(SDL_SCANCODE_RETURN), Key(SDL_SCANCODE_2), Key(SDL_SCANCODE_RETURN)},
       99, 1, 2},
  };
  for (const FieldCase& c : cases) EXPECT_EQ(RunField(c.events, c.maxValue, c.minValue), c.expected) << c.name;
}

TEST_F(SdlBackend, NumberFieldIgnoresKeysTypedBeforeItOpened) {
  SDL_Event early = Key(SDL_SCANCODE_8);
  SDL_PushEvent(&early);
  EXPECT_EQ(RunField({Key(SDL_SCANCODE_3), Key(SDL_SCANCODE_RETURN)}, 99, 1), 3);
}

TEST_F(SdlBackend, NumberFieldLeavesThePictureBehindIt) {
  const uint32_t red = MakeColor(255, 0, 0);
  DrawBox(0, 100, 200, 160, red, 1);
  EXPECT_EQ(RunField({Key(SDL_SCANCODE_8), Key(SDL_SCANCODE_RETURN)}, 99, 1), 8);
  for (int y = 100; y <= 160; y += 4)
    for (int x = 0; x <= 200; x += 4) ASSERT_EQ(ReadBackBufferPixel(x, y), red) << x << "," << y;
}

TEST_F(SdlBackend, ClosingTheWindowDuringTheFieldReturnsTheSmallestValueAndEndsTheLoop) {
  EXPECT_EQ(ProcessMessages(), 0);
  EXPECT_EQ(RunField({Key(SDL_SCANCODE_5), Close(), Key(SDL_SCANCODE_RETURN)}, 99, 3), 3);
  EXPECT_NE(ProcessMessages(), 0);
  EXPECT_NE(ProcessMessages(), 0) << "the close is remembered";
  EXPECT_EQ(InputNumber(20, 120, 99, 4, 0), 4) << "a field after the close does not wait";
}

TEST_F(SdlBackend, ClosingTheWindowIsReportedByEveryLaterMessagePump) {
  SDL_Event close = Close();
  SDL_PushEvent(&close);
  EXPECT_NE(ProcessMessages(), 0);
  EXPECT_NE(ProcessMessages(), 0);
}

TEST_F(SdlBackend, ClipboardRoundTrip) {
  const char* address = "http://example.invalid/page?a0b1c2_d3~e4";
  WriteClipboardText(address);
  char buffer[1000];
  std::memset(buffer, 'x', sizeof buffer);
  ReadClipboardText(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, address);
}

TEST_F(SdlBackend, ClipboardReadIsCutToTheBufferAndNeverWritesPastIt) {
  WriteClipboardText("0123456789");
  char area[32];
  std::memset(area, '#', sizeof area);
  ReadClipboardText(area, 8);
  EXPECT_STREQ(area, "0123456");
  for (size_t i = 8; i < sizeof area; ++i) ASSERT_EQ(area[i], '#') << i;

  std::memset(area, '#', sizeof area);
  ReadClipboardText(area, 11);
  EXPECT_STREQ(area, "0123456789") << "a text that just fits is whole";
  EXPECT_EQ(area[11], '#');

  std::memset(area, '#', sizeof area);
  ReadClipboardText(area, 1);
  EXPECT_EQ(area[0], '\0');
  EXPECT_EQ(area[1], '#');
  ReadClipboardText(area, 0);
  ReadClipboardText(nullptr, 8);
}

TEST_F(SdlBackend, EmptyClipboardLeavesTheBufferAsItWas) {
  WriteClipboardText("");
  char buffer[8] = "kept";
  ReadClipboardText(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "kept");
}

// A font configuration that knows only the Latin fonts (if any are installed): a match for the gothic
// family then falls back to a font without kanji. Written under another name and renamed, so that a
// reader never sees it half written.
std::string WriteLatinOnlyFontConfig() {
  const std::string path = ::testing::TempDir() + "morvik-latin-fonts.conf";
  const std::string partial = path + "." + std::to_string(getpid());
  if (FILE* file = std::fopen(partial.c_str(), "w")) {
    std::fprintf(file,
                 "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                 "<cachedir>%smorvik-font-cache</cachedir>\n</fontconfig>\n",
                 ::testing::TempDir().c_str());
    std::fclose(file);
    std::rename(partial.c_str(), path.c_str());
  }
  return path;
}

// Each case runs in a fresh copy of this program, so that nothing started here leaks into it.
TEST(SdlStartDeathTest, NoDisplayOrNoFontIsOneLineOnStderrAndExitCodeOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        InitPlatform();
      },
      ::testing::ExitedWithCode(1), "^morvik: no display: [^\n]*\n$");

  // No driver asked for: SDL falls back to one that shows no window, which must not pass for a display.
  // An empty runtime directory keeps a desktop session's own display socket out of reach.
  EXPECT_EXIT(
      {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("XDG_RUNTIME_DIR", ::testing::TempDir().c_str(), 1);
        InitPlatform();
      },
      ::testing::ExitedWithCode(1), "^morvik: no display: [^\n]*\n$");

  const std::string config = WriteLatinOnlyFontConfig();
  EXPECT_EXIT(
      {
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
        InitPlatform();
      },
      ::testing::ExitedWithCode(1), "^morvik: no font: [^\n]*\n$");
  std::remove(config.c_str());
}

}  // namespace
