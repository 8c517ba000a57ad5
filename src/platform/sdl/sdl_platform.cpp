/*
 * A backend that does nothing: drawing, clipboard and sleep are no-ops, no key is ever down and
 * the clock stays at zero.
 */
#include <cstdarg>

#include "platform/platform.h"

void SetWindowTitle(const char*) {}
void SetWindowIcon(int) {}
void ChangeWindowMode(int) {}
// Returns -1, which the header's 0-on-success rule makes a failed start.
int InitPlatform() { return -1; }
void ShutdownPlatform() {}
// Always reports the window closing, so any loop polling it stops on its first check.
int ProcessMessages() { return 1; }
void SetDrawTargetToBackBuffer() {}
void ClearDrawScreen() {}
void PresentScreen() {}
uint32_t MakeColor(int r, int g, int b) { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }
void DrawLine(int, int, int, int, uint32_t, int) {}
void DrawBox(int, int, int, int, uint32_t, int) {}
void DrawCircle(int, int, int, uint32_t, int, int) {}
void DrawText(int, int, uint32_t, const char*) {}
void DrawFormattedText(int, int, uint32_t, const char*, ...) {}
void ReadAllKeys(uint8_t keys[256]) { for (int i = 0; i < 256; ++i) keys[i] = 0; }
int32_t ReadMilliseconds() { return 0; }
int InputNumber(int, int, int, int minValue, int) { return minValue; }
void ReadClipboardText(char*, int) {}
void WriteClipboardText(const char*) {}
void Sleep(int) {}
