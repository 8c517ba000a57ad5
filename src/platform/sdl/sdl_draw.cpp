// Lines, boxes and circles into the current draw target, with SDL2_gfx where it has the shape.
#include <SDL2_gfxPrimitives.h>

#include <cmath>
#include <initializer_list>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

Uint8 Red(uint32_t color) { return static_cast<Uint8>(color >> 16); }
Uint8 Green(uint32_t color) { return static_cast<Uint8>(color >> 8); }
Uint8 Blue(uint32_t color) { return static_cast<Uint8>(color); }
Sint16 Coordinate(int value) { return static_cast<Sint16>(value < -32768 ? -32768 : value > 32767 ? 32767 : value); }

// A ring from the spans of two circles, so that no gaps open between rings of adjacent radii.
void DrawRing(SDL_Renderer* renderer, int cx, int cy, int outer, int inner) {
  for (int dy = -outer; dy <= outer; ++dy) {
    const double o = (outer + 0.5) * (outer + 0.5) - double(dy) * dy;
    const int xo = static_cast<int>(std::sqrt(o > 0 ? o : 0));
    if (inner >= 0 && dy >= -inner && dy <= inner) {
      const double i = (inner + 0.5) * (inner + 0.5) - double(dy) * dy;
      const int xi = static_cast<int>(std::sqrt(i > 0 ? i : 0));
      if (xi + 1 <= xo) {
        SDL_RenderDrawLine(renderer, cx - xo, cy + dy, cx - xi - 1, cy + dy);
        SDL_RenderDrawLine(renderer, cx + xi + 1, cy + dy, cx + xo, cy + dy);
      }
    } else {
      SDL_RenderDrawLine(renderer, cx - xo, cy + dy, cx + xo, cy + dy);
    }
  }
}

// SDL2_gfx draws a thick line as a four-cornered polygon filled one scan line at a time, one draw call
// per line. A horizontal or vertical line's polygon is a rectangle: worked out here with the same
// arithmetic as the library (its angle correction is exactly 1 for these lines), it is filled in one
// call, pixel for pixel the same. False when the line is of any other kind.
bool DrawStraightThickLine(SDL_Renderer* renderer, int x1, int y1, int x2, int y2, uint32_t color,
                           int width) {
  if ((x1 != x2) == (y1 != y2)) return false;  // slanted, or a single point
  // Far enough inside the library's 16-bit coordinates that no corner can leave them.
  constexpr int kMargin = 16384;
  for (int value : {x1, y1, x2, y2})
    if (value < -kMargin || value >= kMargin) return false;
  const int length = x1 != x2 ? x2 - x1 : y2 - y1;
  const double along = length;
  const double halfWidthPerLength = (double(width) - 1.0) / (2.0 * std::sqrt(along * along));
  const double offset = along * halfWidthPerLength;
  Sint16 left, top, right, bottom;
  if (x1 == x2) {
    const Sint16 a = static_cast<Sint16>(double(x1) + offset), b = static_cast<Sint16>(double(x1) - offset);
    left = a < b ? a : b;
    right = a < b ? b : a;
    top = static_cast<Sint16>(y1 < y2 ? y1 : y2);
    bottom = static_cast<Sint16>(y1 < y2 ? y2 : y1);
  } else {
    const Sint16 a = static_cast<Sint16>(double(y1) - offset), b = static_cast<Sint16>(double(y1) + offset);
    top = a < b ? a : b;
    bottom = a < b ? b : a;
    left = static_cast<Sint16>(x1 < x2 ? x1 : x2);
    right = static_cast<Sint16>(x1 < x2 ? x2 : x1);
    // Corners rounded onto one row leave the polygon no edge to fill between: the library draws nothing.
    if (top == bottom) return true;
  }
  boxRGBA(renderer, left, top, right, bottom, Red(color), Green(color), Blue(color), 255);
  return true;
}

}  // namespace

uint32_t MakeColor(int r, int g, int b) {
  return (uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | uint32_t(b & 0xFF);
}

void DrawLine(int x1, int y1, int x2, int y2, uint32_t color, int thickness) {
  SDL_Renderer* renderer = sdl_backend::backend.renderer;
  if (renderer == nullptr || thickness < 1) return;
  if (thickness == 1)
    lineRGBA(renderer, Coordinate(x1), Coordinate(y1), Coordinate(x2), Coordinate(y2), Red(color), Green(color),
             Blue(color), 255);
  else if (!DrawStraightThickLine(renderer, x1, y1, x2, y2, color, thickness > 255 ? 255 : thickness))
    thickLineRGBA(renderer, Coordinate(x1), Coordinate(y1), Coordinate(x2), Coordinate(y2),
                  static_cast<Uint8>(thickness > 255 ? 255 : thickness), Red(color), Green(color), Blue(color), 255);
}

void DrawBox(int x1, int y1, int x2, int y2, uint32_t color, int filled) {
  SDL_Renderer* renderer = sdl_backend::backend.renderer;
  if (renderer == nullptr) return;
  const Sint16 left = Coordinate(x1), top = Coordinate(y1), right = Coordinate(x2), bottom = Coordinate(y2);
  if (filled) {
    boxRGBA(renderer, left, top, right, bottom, Red(color), Green(color), Blue(color), 255);
    return;
  }
  // rectangleRGBA stops one pixel short of the far corner; four one-pixel boxes include both corners,
  // as the filled box does.
  boxRGBA(renderer, left, top, right, top, Red(color), Green(color), Blue(color), 255);
  boxRGBA(renderer, left, bottom, right, bottom, Red(color), Green(color), Blue(color), 255);
  boxRGBA(renderer, left, top, left, bottom, Red(color), Green(color), Blue(color), 255);
  boxRGBA(renderer, right, top, right, bottom, Red(color), Green(color), Blue(color), 255);
}

void DrawCircle(int x, int y, int radius, uint32_t color, int filled, int thickness) {
  SDL_Renderer* renderer = sdl_backend::backend.renderer;
  if (renderer == nullptr || radius < 0) return;
  if (filled) {
    filledCircleRGBA(renderer, Coordinate(x), Coordinate(y), Coordinate(radius), Red(color), Green(color),
                     Blue(color), 255);
  } else if (thickness <= 1) {
    circleRGBA(renderer, Coordinate(x), Coordinate(y), Coordinate(radius), Red(color), Green(color), Blue(color),
               255);
  } else {
    // SDL2_gfx has no thick circle: a ring centred on the radius.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Red(color), Green(color), Blue(color), 255);
    const int outer = radius + (thickness - 1) / 2;
    DrawRing(renderer, x, y, outer, outer - thickness);
  }
}
