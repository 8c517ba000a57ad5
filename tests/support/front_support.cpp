/*
 * Test helpers for the frame loop: SetUp resets the records, the front end's globals and the fake;
 * PlayTaps scripts the taps, ends them with Esc and runs the loop; DrawnFrames splits the recorded
 * draws at each Present.
 */
#include "front_support.h"

#include <cstring>

#include "front/front.h"
#include "rules/records.h"
#include "test_support.h"

void ResetFrontGlobals() {
  std::memset(KeyHoldFrames, 0, sizeof KeyHoldFrames);
  fpsStartTime = 0;
  fpsFrame = 0;
  fpsValue = 0.0f;
}

void FrontTest::SetUp() {
  ResetRecords();
  ResetFrontGlobals();
  fake::Reset();
}

void PlayTaps(const std::vector<std::vector<int>>& taps) {
  ResetFrontGlobals();
  for (const std::vector<int>& keys : taps) {
    fake::PushFrameKeys(keys);
    fake::PushIdleFrames(1);
  }
  fake::PushFrameKeys({KeyEsc});
  RunMainLoop();
  ResetFrontGlobals();
}

std::vector<std::vector<fake::DrawCall>> DrawnFrames() {
  std::vector<std::vector<fake::DrawCall>> frames(1);
  for (const fake::DrawCall& call : fake::Draws()) {
    if (call.kind == fake::Call::Present) {
      frames.emplace_back();
    } else {
      frames.back().push_back(call);
    }
  }
  // Drops the calls after the last Present, since no Present ends them; with no Present at all the
  // result is empty.
  frames.pop_back();
  return frames;
}
