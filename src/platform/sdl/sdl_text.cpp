// Text in the gothic font: fontconfig finds the file, SDL2_ttf renders, and a small cache keeps the
// textures of recent texts so that a steady screen renders nothing anew.
#include <fontconfig/fontconfig.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_font.h"

namespace sdl_backend {

// Takes fontconfig's best match for the name after configuration and default substitutions,
// accepted only under the checks below.
bool FindGothicFont(char* path, size_t size) {
  if (!FcInit()) return false;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic"));
  if (pattern == nullptr) return false;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return false;

  // A failed match falls back to some Latin font: insist on kana and kanji.
  bool found = false;
  FcChar8* file = nullptr;
  FcCharSet* charset = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
      FcCharSetHasChar(charset, 0x6F22) && FcCharSetHasChar(charset, 0x3042) &&
      std::strlen(reinterpret_cast<const char*>(file)) < size) {
    // The length check above refuses a path that would not fit with its zero byte, so this copy is
    // never cut short.
    std::snprintf(path, size, "%s", reinterpret_cast<const char*>(file));
    found = true;
  }
  // file and charset point into the match, so it is freed only after the path was copied.
  FcPatternDestroy(match);
  return found;
}

namespace {

// One cached rendering, keyed by text and colour; a null texture marks an unused entry, and
// lastUse orders entries for replacement.
struct CachedText {
  char text[96];
  uint32_t color;
  SDL_Texture* texture;
  int width;
  int height;
  uint32_t lastUse;
};

// Once all 192 entries hold textures, a new text replaces the one drawn least recently.
constexpr int kCacheSize = 192;
CachedText cache[kCacheSize];
uint32_t useCounter = 0;

// Renders opaque text into a texture the caller owns; a null result means nothing can be drawn.
SDL_Texture* RenderText(const char* text, uint32_t color, int* width, int* height) {
  const SDL_Color fg = {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                        static_cast<Uint8>(color), 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(backend.font, text, fg);
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(backend.renderer, surface);
  *width = surface->w;
  *height = surface->h;
  SDL_FreeSurface(surface);
  return texture;
}

void Blit(SDL_Texture* texture, int x, int y, int width, int height) {
  const SDL_Rect place = {x, y, width, height};
  SDL_RenderCopy(backend.renderer, texture, nullptr, &place);
}

}  // namespace

void DrawTextTo(int x, int y, uint32_t color, const char* text) {
  if (backend.renderer == nullptr || backend.font == nullptr || text == nullptr || text[0] == '\0') return;
  // Only the RGB bytes key the cache, so colours differing in the top byte share one entry.
  color &= 0xFFFFFF;
  const size_t length = std::strlen(text);
  int width = 0;
  int height = 0;
  // Example: a 96-character text has length 96, not below the 96-byte field, so it bypasses the
  // cache.
  if (length >= sizeof cache[0].text) {  // too long to keep: render, draw, drop
    SDL_Texture* texture = RenderText(text, color, &width, &height);
    if (texture == nullptr) return;
    Blit(texture, x, y, width, height);
    SDL_DestroyTexture(texture);
    return;
  }

  // Entries fill from the front and are never freed one by one: the first empty one ends the search.
  ++useCounter;
  CachedText* victim = &cache[0];
  for (CachedText& entry : cache) {
    if (entry.texture == nullptr) {
      victim = &entry;
      break;
    }
    if (entry.color == color && std::strcmp(entry.text, text) == 0) {
      entry.lastUse = useCounter;
      Blit(entry.texture, x, y, entry.width, entry.height);
      return;
    }
    // Among used entries the smallest lastUse is kept; the first empty entry, if any, takes
    // precedence through the break above.
    if (entry.lastUse < victim->lastUse) victim = &entry;
  }
  SDL_Texture* texture = RenderText(text, color, &width, &height);
  if (texture == nullptr) return;
  if (victim->texture != nullptr) SDL_DestroyTexture(victim->texture);
  // Copies the zero byte too; length is at most 95 here, so it fits.
  std::memcpy(victim->text, text, length + 1);
  victim->color = color;
  victim->texture = texture;
  victim->width = width;
  victim->height = height;
  victim->lastUse = useCounter;
  Blit(texture, x, y, width, height);
}

// Destroys every texture and zeroes each entry, so the cache fills from the front again.
void ReleaseTextCache() {
  for (CachedText& entry : cache) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    entry = {};
  }
  useCounter = 0;
}

}  // namespace sdl_backend

void DrawText(int x, int y, uint32_t color, const char* text) { sdl_backend::DrawTextTo(x, y, color, text); }

void DrawFormattedText(int x, int y, uint32_t color, const char* format, ...) {
  if (format == nullptr) return;
  char text[1024];
  va_list arguments;
  va_start(arguments, format);
  // Output past 1023 bytes is cut, and any result of 96 bytes or more is drawn without caching.
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  sdl_backend::DrawTextTo(x, y, color, text);
}
