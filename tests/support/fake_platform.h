// The test double of the platform layer: scripted keys frame by frame, a queue of number answers,
// a fake clock that Sleep advances, an in-memory clipboard and a record of every draw call.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace fake {

enum class Call { Clear, Present, Line, Box, Circle, Text };

struct DrawCall {
  Call kind = Call::Clear;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, box corners; circle centre in x1, y1; text at x1, y1
  int radius = 0;
  uint32_t color = 0;
  int thickness = 0;
  int filled = 0;
  std::string text;                    // texts after printf formatting
};

struct NumberRequest {
  int x, y, maxValue, minValue, cancelAllowed;
  int answered;                        // the value InputNumber returned
};

// Puts the fake back to its start: no keys scripted, no numbers queued, empty clipboard, clock 0,
// no draw calls, the window never closing.
void Reset();

// Appends one frame to the key script: the keys that are down at the next key read. Once the script
// is used up every key reads as up.
void PushFrameKeys(std::initializer_list<int> keysDown);
void PushFrameKeys(const std::vector<int>& keysDown);
// Appends n frames with no key down.
void PushIdleFrames(int n);
// At the n-th key read (1 = the first frame's) the clock jumps ahead by `milliseconds` first, as if
// the work since the previous read had taken that long. One jump at a time; Reset removes it.
void DelayAtKeyRead(int n, int32_t milliseconds);

// The window reports closing from the n-th call of ProcessMessages on (1 = at start-up); 0 = never.
void CloseWindowAtMessageCall(int n);

// InputNumber answers from this queue. An answer outside [min, max] is refused and the next one is
// taken, as a user typing again would; with the queue empty it returns min (as after a window close).
void QueueNumber(int value);

// Every draw call since Reset or ClearDraws, including clears and presents, in order.
std::vector<DrawCall>& Draws();
void ClearDraws();
// Draw calls of the last frame: those after the last-but-one Present (or all, with fewer than two).
std::vector<DrawCall> LastFrameDraws();
// Texts drawn in the given list of calls.
std::vector<std::string> Texts(const std::vector<DrawCall>& calls);
// True when a text equal to `text` was drawn at (x, y) in the given calls.
bool HasText(const std::vector<DrawCall>& calls, int x, int y, const std::string& text);

std::vector<NumberRequest>& NumberRequests();
std::vector<int>& Sleeps();           // every Sleep argument, in order

// The clipboard. `clipboardHasText` false models a clipboard without text (the read leaves the
// buffer as it is).
extern std::string clipboard;
extern bool clipboardHasText;
extern int clipboardWrites;

extern int32_t clock;                 // milliseconds; Sleep advances it
extern int32_t clockStepPerRead;      // added to the clock after every ReadMilliseconds (default 0)
extern int keyReads;                  // ReadAllKeys calls
extern int messageCalls;              // ProcessMessages calls
extern bool initialised, shutDown;
extern std::string windowTitle;
extern int windowIcon, windowMode;

}  // namespace fake
