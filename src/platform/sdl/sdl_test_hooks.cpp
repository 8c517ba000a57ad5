/*
 * Reads single pixels back from the back buffer so the SDL backend's tests can check what was
 * drawn.
 */
#include "platform/sdl/sdl_test_hooks.h"

#include "platform/sdl/sdl_backend.h"

uint32_t ReadBackBufferPixel(int x, int y) {
  SDL_Renderer* renderer = sdl_backend::backend.renderer;
  if (renderer == nullptr) return 0xFFFFFFFF;
  // The current target is saved and restored so that reading never redirects later drawing.
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, sdl_backend::backend.backBuffer);
  const SDL_Rect pixel = {x, y, 1, 1};
  uint32_t argb = 0;
  const int failed = SDL_RenderReadPixels(renderer, &pixel, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
  SDL_SetRenderTarget(renderer, target);
  return failed ? 0xFFFFFFFF : argb & 0xFFFFFF;
}
