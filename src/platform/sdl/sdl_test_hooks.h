// Reading back what the backend drew; for the backend's own tests only.
#pragma once

#include <cstdint>

// Packed RGB of a back-buffer pixel, or 0xFFFFFFFF when it cannot be read.
uint32_t ReadBackBufferPixel(int x, int y);
