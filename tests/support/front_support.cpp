#include <cstring>

#include "front/front.h"
#include "test_support.h"

void ResetFrontGlobals() {
  std::memset(KeyHoldFrames, 0, sizeof KeyHoldFrames);
  fpsStartTime = 0;
  fpsFrame = 0;
  fpsValue = 0.0f;
}
