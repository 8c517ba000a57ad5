// A started backend for each test, under the dummy video driver that ctest selects.
#pragma once

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/sdl/sdl_test_hooks.h"

class SdlBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    ChangeWindowMode(1);
    ASSERT_EQ(InitPlatform(), 0);
    SetDrawTargetToBackBuffer();
    ClearDrawScreen();
  }
  void TearDown() override { ShutdownPlatform(); }
};

constexpr uint32_t kBlack = 0x000000;
