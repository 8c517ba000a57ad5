// The blocking number field: the frame's picture stays behind it, the window keeps being presented
// and the clipboard keeps being served while it waits.
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

using sdl_backend::backend;

constexpr int kMaxDigits = 9;  // any nine digits fit a signed 32-bit value

int DigitOf(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return scancode - SDL_SCANCODE_1 + 1;
  if (scancode == SDL_SCANCODE_0 || scancode == SDL_SCANCODE_KP_0) return 0;
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return scancode - SDL_SCANCODE_KP_1 + 1;
  return -1;
}

void ShowField(int x, int y, const char* digits) {
  SDL_Renderer* renderer = backend.renderer;
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, backend.backBuffer, nullptr, nullptr);
  const uint32_t white = MakeColor(255, 255, 255);
  sdl_backend::DrawTextTo(x, y, white, digits);
  int width = 0;
  int height = 0;
  if (digits[0] != '\0') TTF_SizeUTF8(backend.font, digits, &width, &height);
  const SDL_Rect cursor = {x + width + 1, y, 2, sdl_backend::kFontSize};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
  SDL_RenderFillRect(renderer, &cursor);
  SDL_RenderPresent(renderer);
  SDL_SetRenderTarget(renderer, backend.backBuffer);
}

}  // namespace

// Esc never cancels: no caller offers a cancel, so cancelAllowed is not used.
int InputNumber(int x, int y, int maxValue, int minValue, int /*cancelAllowed*/) {
  if (backend.renderer == nullptr || backend.closeSeen) return minValue;
  // Key events queued before the field opened were meant for the frame that opened it.
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);

  char digits[kMaxDigits + 1] = "";
  int length = 0;
  bool changed = true;
  for (;;) {
    if (changed) ShowField(x, y, digits);
    changed = false;
    SDL_Event event;
    // The timeout keeps presenting the field while nothing happens (an uncovered window needs it).
    if (!SDL_WaitEventTimeout(&event, 100)) {
      changed = true;
      continue;
    }
    sdl_backend::ServeEvent(event);
    if (backend.closeSeen) return minValue;
    if (event.type == SDL_WINDOWEVENT) changed = true;
    if (event.type != SDL_KEYDOWN || event.key.repeat) continue;

    const SDL_Scancode scancode = event.key.keysym.scancode;
    const int digit = DigitOf(scancode);
    if (digit >= 0 && length < kMaxDigits) {
      digits[length++] = static_cast<char>('0' + digit);
      digits[length] = '\0';
      changed = true;
    } else if (scancode == SDL_SCANCODE_BACKSPACE && length > 0) {
      digits[--length] = '\0';
      changed = true;
    } else if (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER) {
      int64_t value = 0;
      for (int i = 0; i < length; ++i) value = value * 10 + (digits[i] - '0');
      if (length > 0 && value >= minValue && value <= maxValue) {
        sdl_backend::NoteHeldKeys();
        return static_cast<int>(value);
      }
      // Refused: the field asks again, empty.
      length = 0;
      digits[0] = '\0';
      changed = true;
    }
  }
}
