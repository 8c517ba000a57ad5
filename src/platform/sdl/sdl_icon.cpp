// The window icon: a 32 x 32 picture made in code, four blobs in a small grey frame.
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int kIconSize = 32;
uint32_t iconPixels[kIconSize * kIconSize];
int iconWanted = 0;

void PaintIcon() {
  struct Blob {
    int cx, cy;
    uint32_t argb;
  };
  const Blob blobs[] = {{10, 22, 0xFFFF0000}, {22, 22, 0xFF00FF00}, {10, 10, 0xFF0000FF}, {22, 10, 0xFFFFFF00}};
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      uint32_t pixel = 0xFF000000;
      if (x < 3 || x > 28 || y > 28) pixel = 0xFF808080;  // walls and floor
      for (const Blob& blob : blobs) {
        const int dx = x - blob.cx;
        const int dy = y - blob.cy;
        if (dx * dx + dy * dy <= 30) pixel = blob.argb;
      }
      iconPixels[y * kIconSize + x] = pixel;
    }
  }
}

}  // namespace

namespace sdl_backend {

void ApplyWindowIcon() {
  if (!iconWanted || backend.window == nullptr) return;
  if (iconPixels[0] == 0) PaintIcon();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(iconPixels, kIconSize, kIconSize, 32,
                                                            kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(backend.window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace sdl_backend

// Every icon resource number shows the program's one icon.
void SetWindowIcon(int /*resourceId*/) {
  iconWanted = 1;
  sdl_backend::ApplyWindowIcon();
}
