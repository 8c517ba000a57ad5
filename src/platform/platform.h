// Everything the program needs from the machine: window, drawing, text, keys, clock, number input,
// clipboard and sleep. One backend is linked in: the real one (sdl/) or the test double.
#pragma once

#include <cstdint>

// Window and lifetime.
void SetWindowTitle(const char* title);
void SetWindowIcon(int resourceId);
void ChangeWindowMode(int windowed);            // 1 = windowed, 640 x 480
int InitPlatform();                             // 0 on success
void ShutdownPlatform();
int ProcessMessages();                          // 0 = go on, non-zero = the window is closing

// Drawing into the back buffer.
void SetDrawTargetToBackBuffer();
void ClearDrawScreen();                         // black
void PresentScreen();
uint32_t MakeColor(int r, int g, int b);        // packed RGB; valid before InitPlatform
void DrawLine(int x1, int y1, int x2, int y2, uint32_t color, int thickness);
void DrawBox(int x1, int y1, int x2, int y2, uint32_t color, int filled);
void DrawCircle(int x, int y, int radius, uint32_t color, int filled, int thickness);

// Text: UTF-8, 16 px gothic font, top-left corner at (x, y).
void DrawText(int x, int y, uint32_t color, const char* text);
void DrawFormattedText(int x, int y, uint32_t color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Input.
void ReadAllKeys(uint8_t keys[256]);            // non-zero byte = key down, indexed by the key codes of front.h
int32_t ReadMilliseconds();                     // monotonic millisecond clock
// Blocks until a number within [minValue, maxValue] is entered in a field at (x, y), over the
// picture drawn so far. If the window is closed meanwhile it returns minValue and the next
// ProcessMessages reports the close.
int InputNumber(int x, int y, int maxValue, int minValue, int cancelAllowed);

// Clipboard. The read copies at most bufferSize - 1 bytes and a zero byte; without text on the
// clipboard the buffer is left as it is.
void ReadClipboardText(char* buffer, int bufferSize);
void WriteClipboardText(const char* text);

void Sleep(int milliseconds);
