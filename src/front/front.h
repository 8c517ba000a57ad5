// The front end: start-up and the frame loop, the menu and the screens, drawing, editors, prompts,
// chain playback, the simulation, answer browsing and the address screens.
#pragma once

#include <cstdint>

// Key codes of the keys the program reads: indices into the 256-entry key state.
enum KeyCode : int {
  KeyEsc = 0x01,
  Key1 = 0x02,  // 1-9 are 0x02-0x0A
  Key0 = 0x0B,
  KeyI = 0x17,
  KeyO = 0x18,
  KeyEnter = 0x1C,
  KeyA = 0x1E,
  KeyS = 0x1F,
  KeyD = 0x20,
  KeyF = 0x21,
  KeyG = 0x22,
  KeyL = 0x26,
  KeyZ = 0x2C,
  KeyX = 0x2D,
  KeyC = 0x2E,
  KeyV = 0x2F,
  KeyB = 0x30,
  KeyM = 0x32,
  KeyUp = 0xC8,
  KeyLeft = 0xCB,
  KeyRight = 0xCD,
  KeyDown = 0xD0,
};

// Consecutive frames each key has been down, by key code; 0 while it is up.
extern int32_t KeyHoldFrames[256];

// A key acts once, in the first frame it is down.
inline bool Pressed(int key) { return KeyHoldFrames[key] == 1; }

// Frame-rate measure.
extern int32_t fpsStartTime;
extern int32_t fpsFrame;
extern float fpsValue;

// The ten colours, made during static initialisation.
extern uint32_t colorText;
extern uint32_t colorGrid;
extern uint32_t colorRed;
extern uint32_t colorGreen;
extern uint32_t colorBlue;
extern uint32_t colorYellow;
extern uint32_t colorPurple;
extern uint32_t colorGarbage;
extern uint32_t colorIron;
extern uint32_t colorWall;

// The static initialisers of the ten colours, run in this order before main.
void InitTextColor();
void InitGridColor();
void InitRedColor();
void InitGreenColor();
void InitBlueColor();
void InitYellowColor();
void InitPurpleColor();
void InitGarbageColor();
void InitIronColor();
void InitWallColor();

// Opens the window and runs the frame loop until Esc or the window closes; returns 0.
int RunMainLoop();

// Per-frame procedures, in the order the frame loop calls them.
void HandleMenuKeys();
void HandleScreenKeys();
void DrawScreenTexts();
void DrawFixedLines();  // the board frame, grid, 13th-row band and next-box lines; DrawScreenTexts' first step
void DrawBoardAndNext();
void EditBoard();
void EditSequence();
void MoveEditCursor();
void RunNumberPrompts();
void UpdateSimulation();

void ShiftColumnAtCursor(int32_t k);

// The branches of HandleScreenKeys and RunNumberPrompts, one per screen.
void HandleConditionListKeys();  // ModeConditionList
void RunConditionPrompts();      // ModeConditionPrompts
void HandlePlaybackKeys();       // ModeChainPlayback
void HandleAnswerKeys();         // ModeSolverResult, ModeAnswerByPlacement, ModeAnswerByShape
void RunAnswerPrompts();         // ModeAnswerPrompt, ModeShapePrompt
void HandleAddressKeys();        // ModeAddressImport, ModeAddressExport
