/*
 * Stands in for the platform layer in tests. Every draw call is recorded in order, key states come
 * from a script of frames, the millisecond clock moves only when it is read, slept on or delayed,
 * and number prompts take queued values. Window, clipboard and message-loop calls set plain
 * globals that tests inspect. All of this state is global, so Reset must run before any test that
 * depends on it. Sleep, ReadMilliseconds and a scheduled key-read delay all advance the same clock
 * through AdvanceClock, which wraps like a 32-bit counter.
 */
#include "fake_platform.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>

#include "platform/platform.h"

namespace fake {

std::string clipboard;
bool clipboardHasText = false;
int clipboardWrites = 0;
// The value the next ReadMilliseconds returns.
int32_t clock = 0;
// Added after each read, so a loop that polls the clock sees time pass.
int32_t clockStepPerRead = 0;
int keyReads = 0;
int messageCalls = 0;
bool initialised = false, shutDown = false;
std::string windowTitle;
int windowIcon = 0, windowMode = 0;

namespace {
std::deque<std::vector<int>> keyScript;
std::deque<int> numberQueue;
std::vector<DrawCall> draws;
std::vector<NumberRequest> numberRequests;
std::vector<int> sleeps;
// A value of 0 means the window never closes.
int closeAtCall = 0;
// Compared with keyReads after its increment, so a value of 0 never fires.
int delayAtRead = 0;
int32_t delayMilliseconds = 0;

void Record(DrawCall call) { draws.push_back(std::move(call)); }
DrawCall Make(Call kind, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0) {
  DrawCall c;
  c.kind = kind;
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  return c;
}
}  // namespace

void Reset() {
  keyScript.clear();
  numberQueue.clear();
  draws.clear();
  numberRequests.clear();
  sleeps.clear();
  closeAtCall = 0;
  delayAtRead = 0;
  delayMilliseconds = 0;
  clipboard.clear();
  clipboardHasText = false;
  clipboardWrites = 0;
  clock = 0;
  clockStepPerRead = 0;
  keyReads = 0;
  messageCalls = 0;
  initialised = shutDown = false;
  windowTitle.clear();
  windowIcon = windowMode = 0;
}

void PushFrameKeys(std::initializer_list<int> keysDown) { keyScript.emplace_back(keysDown); }
void PushFrameKeys(const std::vector<int>& keysDown) { keyScript.push_back(keysDown); }
void PushIdleFrames(int n) {
  for (int i = 0; i < n; ++i) keyScript.emplace_back();
}
void CloseWindowAtMessageCall(int n) { closeAtCall = n; }
void DelayAtKeyRead(int n, int32_t milliseconds) {
  delayAtRead = n;
  delayMilliseconds = milliseconds;
}
void QueueNumber(int value) { numberQueue.push_back(value); }

std::vector<DrawCall>& Draws() { return draws; }
void ClearDraws() { draws.clear(); }

// Returns the calls after the second-to-last Present, which is the last whole frame with its own
// Present. With fewer than two Presents it returns every call.
std::vector<DrawCall> LastFrameDraws() {
  int presents = 0;
  for (size_t i = draws.size(); i-- > 0;) {
    if (draws[i].kind == Call::Present && ++presents == 2) {
      return std::vector<DrawCall>(draws.begin() + static_cast<long>(i) + 1, draws.end());
    }
  }
  return draws;
}

std::vector<std::string> Texts(const std::vector<DrawCall>& calls) {
  std::vector<std::string> texts;
  for (const DrawCall& c : calls) {
    if (c.kind == Call::Text) texts.push_back(c.text);
  }
  return texts;
}

bool HasText(const std::vector<DrawCall>& calls, int x, int y, const std::string& text) {
  for (const DrawCall& c : calls) {
    if (c.kind == Call::Text && c.x1 == x && c.y1 == y && c.text == text) return true;
  }
  return false;
}

std::vector<NumberRequest>& NumberRequests() { return numberRequests; }
std::vector<int>& Sleeps() { return sleeps; }

}  // namespace fake

using namespace fake;

void SetWindowTitle(const char* title) { windowTitle = title; }
void SetWindowIcon(int resourceId) { windowIcon = resourceId; }
void ChangeWindowMode(int windowed) { windowMode = windowed; }
int InitPlatform() {
  initialised = true;
  return 0;
}
void ShutdownPlatform() { shutDown = true; }
int ProcessMessages() {
  ++messageCalls;
  // Reports a close on the chosen call and on every call after it.
  return (closeAtCall != 0 && messageCalls >= closeAtCall) ? 1 : 0;
}

void SetDrawTargetToBackBuffer() {}
void ClearDrawScreen() { Record(Make(Call::Clear)); }
void PresentScreen() { Record(Make(Call::Present)); }
// Packs the colour as 0xRRGGBB, so (255, 128, 0) gives 0xFF8000.
uint32_t MakeColor(int r, int g, int b) {
  return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}
void DrawLine(int x1, int y1, int x2, int y2, uint32_t color, int thickness) {
  DrawCall c = Make(Call::Line, x1, y1, x2, y2);
  c.color = color;
  c.thickness = thickness;
  Record(c);
}
void DrawBox(int x1, int y1, int x2, int y2, uint32_t color, int filled) {
  DrawCall c = Make(Call::Box, x1, y1, x2, y2);
  c.color = color;
  c.filled = filled;
  Record(c);
}
void DrawCircle(int x, int y, int radius, uint32_t color, int filled, int thickness) {
  DrawCall c = Make(Call::Circle, x, y);
  c.radius = radius;
  c.color = color;
  c.filled = filled;
  c.thickness = thickness;
  Record(c);
}
void DrawText(int x, int y, uint32_t color, const char* text) {
  DrawCall c = Make(Call::Text, x, y);
  c.color = color;
  c.text = text;
  Record(c);
}
void DrawFormattedText(int x, int y, uint32_t color, const char* format, ...) {
  // vsnprintf cuts longer output to 511 characters.
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  DrawText(x, y, color, buffer);
}

static void AdvanceClock(int32_t milliseconds);

void ReadAllKeys(uint8_t keys[256]) {
  ++keyReads;
  // The delay lands before this read's keys, as if the frame took that long.
  if (keyReads == delayAtRead) AdvanceClock(delayMilliseconds);
  std::memset(keys, 0, 256);
  // Once the script runs out, every key reads as up.
  if (keyScript.empty()) return;
  for (int k : keyScript.front()) keys[k & 0xFF] = 1;
  keyScript.pop_front();
}

// The clock wraps at the end of its 32-bit range, as a real millisecond counter does.
static void AdvanceClock(int32_t milliseconds) {
  clock = static_cast<int32_t>(static_cast<uint32_t>(clock) + static_cast<uint32_t>(milliseconds));
}

int32_t ReadMilliseconds() {
  // Returns the time before stepping, so the first read after Reset gives 0.
  int32_t now = clock;
  AdvanceClock(clockStepPerRead);
  return now;
}

int InputNumber(int x, int y, int maxValue, int minValue, int cancelAllowed) {
  // Queued values outside the range are dropped until one fits, and with none left the minimum is
  // returned. Each call is logged with the value it gave.
  int value = minValue;
  while (!numberQueue.empty()) {
    int v = numberQueue.front();
    numberQueue.pop_front();
    if (v >= minValue && v <= maxValue) {
      value = v;
      break;
    }
  }
  numberRequests.push_back({x, y, maxValue, minValue, cancelAllowed, value});
  return value;
}

void ReadClipboardText(char* buffer, int bufferSize) {
  // Leaves the buffer untouched when there is no text. Otherwise the text is cut to bufferSize - 1
  // characters and terminated.
  if (!clipboardHasText || bufferSize <= 0) return;
  size_t n = clipboard.size();
  if (n > static_cast<size_t>(bufferSize - 1)) n = static_cast<size_t>(bufferSize - 1);
  std::memcpy(buffer, clipboard.data(), n);
  buffer[n] = '\0';
}

void WriteClipboardText(const char* text) {
  clipboard = text;
  clipboardHasText = true;
  ++clipboardWrites;
}

void Sleep(int milliseconds) {
  // Logged and added to the clock, so a sleep counts as elapsed time.
  sleeps.push_back(milliseconds);
  AdvanceClock(milliseconds);
}
