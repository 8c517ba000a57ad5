// The clipboard's plain text, read into the caller's buffer and never past it.
#include <cstring>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

void ReadClipboardText(char* buffer, int bufferSize) {
  if (buffer == nullptr || bufferSize <= 0) return;
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return;
  const size_t length = std::strlen(text);
  if (length > 0) {
    // A longer text is cut to the buffer, which always ends with a zero byte.
    const size_t copied = length < size_t(bufferSize) - 1 ? length : size_t(bufferSize) - 1;
    std::memcpy(buffer, text, copied);
    buffer[copied] = '\0';
  }
  SDL_free(text);
}

void WriteClipboardText(const char* text) {
  if (text != nullptr) SDL_SetClipboardText(text);
}
