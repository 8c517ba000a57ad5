// Helpers for the tests that run whole frames of the frame loop on the fake platform.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "fake_platform.h"

// Puts the records, the front end's globals and the fake platform back to their start.
class FrontTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

// Runs each tap as one frame with its keys down and one frame with none, then an Esc frame that ends
// the loop. The records carry over from one call to the next; the key counts start afresh.
void PlayTaps(const std::vector<std::vector<int>>& taps);

// The draw calls of every frame so far, split at each present.
std::vector<std::vector<fake::DrawCall>> DrawnFrames();
