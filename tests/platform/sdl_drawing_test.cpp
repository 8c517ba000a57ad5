/*
 * Checks the SDL backend's drawing calls by drawing on the back buffer and reading single pixels
 * or whole areas back from it. The SdlBackend fixture starts the backend and clears the back
 * buffer to black before each test, so any pixel not drawn reads as kBlack. Shapes are checked at
 * chosen points just inside and just outside their edges, and straight thick lines are compared
 * pixel for pixel with SDL2_gfx's own thickLineRGBA. Text is checked by counting coloured pixels
 * in areas rather than by exact glyph shapes.
 */
#include <SDL2_gfxPrimitives.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "sdl_fixture.h"

namespace {

// Made during static initialisation, long before the backend starts, as the program's colours are.
const uint32_t wallColor = MakeColor(205, 133, 63);
const uint32_t gridColor = MakeColor(128, 128, 128);
const uint32_t redColor = MakeColor(255, 0, 0);
const uint32_t whiteColor = MakeColor(255, 255, 255);

// A back-buffer point and the colour it must hold after the drawing.
struct Probe {
  int x, y;
  uint32_t expected;
};

// Uses EXPECT rather than ASSERT, so every wrong probe is reported with its coordinates, not just
// the first one.
void ExpectPixels(const Probe* probes, size_t count) {
  for (size_t i = 0; i < count; ++i)
    EXPECT_EQ(ReadBackBufferPixel(probes[i].x, probes[i].y), probes[i].expected)
        << "pixel (" << probes[i].x << ", " << probes[i].y << ")";
}

// The colours were made before SetUp started the backend, yet they must still pack as 0xRRGGBB:
// 205, 133, 63 gives 0xCD853F.
TEST_F(SdlBackend, ColoursMadeBeforeStartDrawTheirExactRgb) {
  DrawBox(0, 0, 9, 9, wallColor, 1);
  DrawBox(10, 0, 19, 9, gridColor, 1);
  EXPECT_EQ(ReadBackBufferPixel(5, 5), 0xCD853Fu);
  EXPECT_EQ(ReadBackBufferPixel(15, 5), 0x808080u);
  EXPECT_EQ(wallColor, MakeColor(205, 133, 63));
}

// Corners are inclusive, so the box is 21 by 21. The probes one pixel outside each side (359, 381,
// 419, 441) must stay black.
TEST_F(SdlBackend, WallSquareFillsExactlyItsCell) {
  // Cell (0, 0): centre (370, 430), corners (360, 420) and (380, 440).
  DrawBox(360, 420, 380, 440, wallColor, 1);
  const Probe probes[] = {{370, 430, wallColor}, {360, 420, wallColor}, {380, 440, wallColor},
                          {360, 440, wallColor}, {380, 420, wallColor}, {359, 430, kBlack},
                          {381, 430, kBlack},    {370, 419, kBlack},    {370, 441, kBlack}};
  ExpectPixels(probes, std::size(probes));
}

// A last argument of 0 paints only the border: the middle pixel (110, 105) stays black.
TEST_F(SdlBackend, OutlineBoxPaintsOnlyItsBorder) {
  DrawBox(100, 100, 120, 110, whiteColor, 0);
  const Probe probes[] = {{100, 100, whiteColor}, {120, 110, whiteColor}, {110, 100, whiteColor},
                          {110, 105, kBlack},     {121, 105, kBlack}};
  ExpectPixels(probes, std::size(probes));
}

// Radius 9 about (370, 430): 361 and 379 are at distance 9 and are filled, while 360 and 380 are
// at distance 10. (362, 422) lies about 11.3 away, outside the circle.
TEST_F(SdlBackend, FilledCircleAtCellCentre) {
  DrawCircle(370, 430, 9, redColor, 1, 1);
  const Probe probes[] = {{370, 430, redColor}, {361, 430, redColor}, {379, 430, redColor},
                          {370, 421, redColor}, {370, 439, redColor}, {360, 430, kBlack},
                          {380, 430, kBlack},   {362, 422, kBlack}};
  ExpectPixels(probes, std::size(probes));
}

// A width of 1 paints only the radius, at 218. A width of 3 paints 317 to 319, which is radius 17
// to 19 and so centred on 18.
TEST_F(SdlBackend, OutlineCircleLeavesItsInsideEmpty) {
  DrawCircle(200, 200, 18, whiteColor, 0, 1);
  DrawCircle(300, 200, 18, whiteColor, 0, 3);
  const Probe probes[] = {{218, 200, whiteColor}, {200, 200, kBlack}, {210, 200, kBlack},
                          {317, 200, whiteColor}, {318, 200, whiteColor}, {319, 200, whiteColor},
                          {316, 200, kBlack},     {320, 200, kBlack},     {300, 200, kBlack}};
  ExpectPixels(probes, std::size(probes));
}

// Width 5 on x = 360 covers 358 to 362, two pixels on each side. Width-1 lines include both end
// points and nothing past them.
TEST_F(SdlBackend, ThickWallIsCentredOnItsLineAndThinLinesKeepTheirEnds) {
  DrawLine(360, 180, 360, 440, gridColor, 5);
  DrawLine(380, 180, 380, 440, gridColor, 1);
  DrawLine(360, 200, 480, 200, gridColor, 1);
  const Probe probes[] = {{358, 300, gridColor}, {362, 300, gridColor}, {357, 300, kBlack},
                          {363, 300, kBlack},    {380, 180, gridColor}, {380, 440, gridColor},
                          {380, 441, kBlack},    {381, 300, kBlack},    {480, 200, gridColor},
                          {420, 199, kBlack}};
  ExpectPixels(probes, std::size(probes));
}

// The back buffer's pixels inside a rectangle, clipped to the screen.
std::vector<uint32_t> ReadArea(int left, int top, int right, int bottom) {
  // Clamps the area to the 640 by 480 screen. For example, left -4 and right 10 give x 0 and w 11.
  // The pitch is w * 4 because ARGB8888 uses four bytes per pixel.
  SDL_Rect area = {std::max(left, 0), std::max(top, 0), 0, 0};
  area.w = std::min(right, 639) - area.x + 1;
  area.h = std::min(bottom, 479) - area.y + 1;
  std::vector<uint32_t> pixels(size_t(area.w) * size_t(area.h));
  SDL_RenderReadPixels(sdl_backend::backend.renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                       area.w * 4);
  return pixels;
}

// Horizontal and vertical thick lines are drawn as one box each: they must cover exactly the pixels of the
// library's own polygon, whose corners are truncated towards zero and round differently from one length
// to the next near the screen's edge (width 3 along the top row, leftwards: rows 0 and 1 when 252 pixels
// long, nothing at all when 253).
TEST_F(SdlBackend, StraightThickLinesCoverExactlyTheLibrarysPixels) {
  SDL_Renderer* renderer = sdl_backend::backend.renderer;
  // Widths up to 6 try every length; larger widths try every seventh length. Negative lengths
  // start at x or y 400, so they end no lower than 100. Across values 0 and 1 put lines on the
  // screen's edge rows and columns, and 240 puts them in the middle. reach adds a margin of two
  // pixels past half the width, for example 4 for width 5.
  for (int width : {2, 3, 4, 5, 6, 7, 8, 16, 255}) {
    const bool everyLength = width <= 6;
    for (int length = -300; length <= 300; length += everyLength ? 1 : 7) {
      if (length == 0) continue;
      for (int across : {0, 1, 240}) {
        for (int vertical = 0; vertical <= 1; ++vertical) {
          const int start = length < 0 ? 400 : 80;
          const int x1 = vertical ? across : start, y1 = vertical ? start : across;
          const int x2 = vertical ? across : start + length, y2 = vertical ? start + length : across;
          const int reach = width / 2 + 2;
          const int left = std::min(x1, x2) - reach, right = std::max(x1, x2) + reach;
          const int top = std::min(y1, y2) - reach, bottom = std::max(y1, y2) + reach;

          // The buffer is cleared before each drawing so the read area holds only that one line's
          // pixels.
          ClearDrawScreen();
          // Uses the same grey (128, 128, 128) as gridColor.
          thickLineRGBA(renderer, Sint16(x1), Sint16(y1), Sint16(x2), Sint16(y2), Uint8(width), 128, 128, 128,
                        255);
          const std::vector<uint32_t> library = ReadArea(left, top, right, bottom);
          ClearDrawScreen();
          DrawLine(x1, y1, x2, y2, gridColor, width);
          // ASSERT stops at the first mismatch instead of reporting one for every remaining case.
          ASSERT_EQ(ReadArea(left, top, right, bottom), library)
              << "width " << width << " from (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2 << ")";
        }
      }
    }
  }
}

// Both corners are inclusive.
int CountPixels(int x0, int y0, int x1, int y1, uint32_t color) {
  int count = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) count += ReadBackBufferPixel(x, y) == color;
  return count;
}

// Four 16 px glyphs end at x 163, so the Latin letters run from 164 to 187. The black areas are x
// 90 to 200 (111 columns) by 10 rows above, 10 columns by 18 rows to the left, and 111 by 8 rows
// below, starting at y 118.
TEST_F(SdlBackend, TextStaysInsideItsBoxFromTheTopLeftCorner) {
  // Four kana and kanji at 16 px and three Latin letters at 8 px: 88 px wide, at most 17 tall.
  DrawText(100, 100, whiteColor, "漢字かなMen");
  EXPECT_GT(CountPixels(100, 100, 115, 116, whiteColor), 20) << "the first kanji";
  EXPECT_GT(CountPixels(164, 100, 187, 116, whiteColor), 10) << "the Latin letters";
  EXPECT_EQ(CountPixels(90, 90, 200, 99, kBlack), 111 * 10) << "nothing above the top edge";
  EXPECT_EQ(CountPixels(90, 100, 99, 117, kBlack), 10 * 18) << "nothing left of the left edge";
  EXPECT_EQ(CountPixels(90, 118, 200, 125, kBlack), 111 * 8) << "nothing below the font's height";
}

// The second drawing must contain no red, so it cannot reuse the first drawing's red pixels.
TEST_F(SdlBackend, TextKeepsItsColourWhenTheSameWordsWereDrawnInAnother) {
  DrawText(10, 10, redColor, "Menu");
  DrawText(10, 40, wallColor, "Menu");
  EXPECT_GT(CountPixels(10, 10, 45, 27, redColor), 10);
  EXPECT_GT(CountPixels(10, 40, 45, 57, wallColor), 10);
  EXPECT_EQ(CountPixels(10, 40, 45, 57, redColor), 0);
}

// "%.1f" turns 59.94 into "59.9", so the two 40 by 18 areas must match. The count afterwards rules
// out both areas being blank.
TEST_F(SdlBackend, FormattedTextDrawsWhatItsFormatGives) {
  DrawFormattedText(10, 10, whiteColor, "%.1f", 59.94);
  DrawText(10, 40, whiteColor, "59.9");
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(ReadBackBufferPixel(10 + x, 10 + y), ReadBackBufferPixel(10 + x, 40 + y)) << x << "," << y;
  EXPECT_GT(CountPixels(10, 10, 50, 27, whiteColor), 10);
}

TEST_F(SdlBackend, EmptyTextDrawsNothing) {
  DrawText(10, 10, whiteColor, "");
  DrawFormattedText(10, 10, whiteColor, "%s", "");
  // Covers x and y 0 to 40 inclusive, which is 41 * 41 pixels.
  EXPECT_EQ(CountPixels(0, 0, 40, 40, kBlack), 41 * 41);
}

// Presenting must not clear the back buffer; only ClearDrawScreen turns it black.
TEST_F(SdlBackend, PresentKeepsTheBackBufferAndClearMakesItBlack) {
  DrawBox(10, 10, 20, 20, wallColor, 1);
  PresentScreen();
  EXPECT_EQ(ReadBackBufferPixel(15, 15), wallColor);
  ClearDrawScreen();
  EXPECT_EQ(ReadBackBufferPixel(15, 15), kBlack);
}

}  // namespace
