// State shared by the pieces of the SDL backend. Everything is static: the backend allocates nothing
// itself beyond what SDL hands out.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdint>

namespace sdl_backend {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kFontSize = 16;

struct Backend {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* backBuffer = nullptr;  // the frame's picture; survives presents
  TTF_Font* font = nullptr;
  int windowed = 1;
  int closeSeen = 0;  // sticky once the window was asked to close
  char title[256] = "";
  // Keys that were down when a number field returned: reported up until released once, so that a
  // key pressed into the field does not reach the frame loop as a fresh press.
  uint8_t heldFromField[SDL_NUM_SCANCODES] = {};
};

extern Backend backend;

void SetDrawColor(uint32_t color);
void DrawTextTo(int x, int y, uint32_t color, const char* text);
void ReleaseTextCache();
void ApplyWindowIcon();
void NoteHeldKeys();
void ServeEvent(const SDL_Event& event);

}  // namespace sdl_backend
