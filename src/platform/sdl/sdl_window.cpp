// Window, back buffer, message pump, clock and sleep.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_font.h"

namespace sdl_backend {

Backend backend;

void ServeEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT) backend.closeSeen = 1;
}

}  // namespace sdl_backend

using sdl_backend::backend;

void SetWindowTitle(const char* title) {
  if (title == nullptr) return;
  std::snprintf(backend.title, sizeof backend.title, "%s", title);
  if (backend.window != nullptr) SDL_SetWindowTitle(backend.window, backend.title);
}

void ChangeWindowMode(int windowed) { backend.windowed = windowed != 0; }

static void FailStart(const char* what, const char* detail) {
  std::fprintf(stderr, "morvik: %s: %s\n", what, detail);
  ShutdownPlatform();
  std::exit(1);
}

int InitPlatform() {
  if (backend.window != nullptr) return 0;
  // Ask the font before the display, so that a missing font is named even on a headless machine.
  static char fontPath[1024];
  if (!sdl_backend::FindGothicFont(fontPath, sizeof fontPath))
    FailStart("no font", "no Japanese gothic font with kanji found (install fonts-ipafont-gothic)");

  // One small window of 2D drawing: the software renderer draws it in a few percent of a core and gives
  // the same pixels everywhere, while an accelerated one costs several times that where the graphics
  // stack itself runs on the CPU (virtual machines, Xvfb). The environment can still choose otherwise.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) FailStart("no display", SDL_GetError());
  // Without a display SDL falls back to a driver that draws into memory and shows no window: the
  // program would run unseen and never end. Only a driver the user asked for is taken as it is.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const char* driver = SDL_GetCurrentVideoDriver();
  if ((asked == nullptr || asked[0] == '\0') && driver != nullptr &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
    FailStart("no display", "none could be opened for the window (is DISPLAY set?)");
  const Uint32 flags = backend.windowed ? SDL_WINDOW_SHOWN : SDL_WINDOW_SHOWN | SDL_WINDOW_FULLSCREEN_DESKTOP;
  backend.window = SDL_CreateWindow(backend.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    sdl_backend::kScreenWidth, sdl_backend::kScreenHeight, flags);
  if (backend.window == nullptr) FailStart("no display", SDL_GetError());
  backend.renderer = SDL_CreateRenderer(backend.window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (backend.renderer == nullptr)
    backend.renderer = SDL_CreateRenderer(backend.window, -1, SDL_RENDERER_SOFTWARE);
  if (backend.renderer == nullptr) FailStart("no renderer", SDL_GetError());
  SDL_RenderSetLogicalSize(backend.renderer, sdl_backend::kScreenWidth, sdl_backend::kScreenHeight);
  backend.backBuffer = SDL_CreateTexture(backend.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         sdl_backend::kScreenWidth, sdl_backend::kScreenHeight);
  if (backend.backBuffer == nullptr) FailStart("no back buffer", SDL_GetError());

  if (TTF_Init() != 0) FailStart("no font", TTF_GetError());
  backend.font = TTF_OpenFont(fontPath, sdl_backend::kFontSize);
  if (backend.font == nullptr) FailStart("no font", TTF_GetError());
  TTF_SetFontHinting(backend.font, TTF_HINTING_MONO);

  sdl_backend::ApplyWindowIcon();
  // Digits reach the number field as key presses; text input would only queue events nobody reads.
  SDL_StopTextInput();
  backend.closeSeen = 0;
  std::memset(backend.heldFromField, 0, sizeof backend.heldFromField);

  SetDrawTargetToBackBuffer();
  ClearDrawScreen();
  return 0;
}

void ShutdownPlatform() {
  sdl_backend::ReleaseTextCache();
  if (backend.font != nullptr) TTF_CloseFont(backend.font);
  backend.font = nullptr;
  if (TTF_WasInit()) TTF_Quit();
  if (backend.backBuffer != nullptr) SDL_DestroyTexture(backend.backBuffer);
  backend.backBuffer = nullptr;
  if (backend.renderer != nullptr) SDL_DestroyRenderer(backend.renderer);
  backend.renderer = nullptr;
  if (backend.window != nullptr) SDL_DestroyWindow(backend.window);
  backend.window = nullptr;
  SDL_Quit();
}

int ProcessMessages() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) sdl_backend::ServeEvent(event);
  return backend.closeSeen;
}

void SetDrawTargetToBackBuffer() {
  if (backend.renderer != nullptr) SDL_SetRenderTarget(backend.renderer, backend.backBuffer);
}

void ClearDrawScreen() {
  if (backend.renderer == nullptr) return;
  SDL_SetRenderDrawColor(backend.renderer, 0, 0, 0, 255);
  SDL_RenderClear(backend.renderer);
}

void PresentScreen() {
  if (backend.renderer == nullptr) return;
  SDL_SetRenderTarget(backend.renderer, nullptr);
  SDL_SetRenderDrawColor(backend.renderer, 0, 0, 0, 255);
  SDL_RenderClear(backend.renderer);
  SDL_RenderCopy(backend.renderer, backend.backBuffer, nullptr, nullptr);
  SDL_RenderPresent(backend.renderer);
  SDL_SetRenderTarget(backend.renderer, backend.backBuffer);
}

int32_t ReadMilliseconds() { return static_cast<int32_t>(SDL_GetTicks()); }

void Sleep(int milliseconds) {
  if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}
