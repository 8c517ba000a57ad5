#include "front/front.h"
#include "platform/platform.h"
#include "rules/records.h"

int32_t KeyHoldFrames[256];
int32_t fpsStartTime;
int32_t fpsFrame;
float fpsValue;

uint32_t colorText;
uint32_t colorGrid;
uint32_t colorRed;
uint32_t colorGreen;
uint32_t colorBlue;
uint32_t colorYellow;
uint32_t colorPurple;
uint32_t colorGarbage;
uint32_t colorIron;
uint32_t colorWall;

int RunMainLoop() { return 0; }
