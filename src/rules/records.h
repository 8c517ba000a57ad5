// The two global records that hold all of the program's state, the cell codes and the board layout.
// Both records are static, exist once for the whole run and are never copied: PuzzleState holds a
// 31 MB answer store, so a local or temporary of it would overflow the stack.
#pragma once

#include <cstdint>

// Cell codes: one signed 32-bit value per cell.
enum CellCode : int32_t {
  CellEmpty = 0,
  CellRed = 1,
  CellGreen = 2,
  CellBlue = 3,
  CellYellow = 4,
  CellPurple = 5,
  CellGarbage = 6,
  CellWall = 7,
  CellIron = 8,
  CellHard = 9,
};

// Codes 1-5: the five colours, the only cells that form groups.
constexpr bool IsColor(int32_t code) { return code >= CellRed && code <= CellPurple; }

// A fever piece of one colour: four equal codes. Four empty codes (an empty slot) pass too.
constexpr bool IsOneColorPiece(const int32_t* codes) {
  return codes[0] == codes[1] && codes[1] == codes[2] && codes[2] == codes[3];
}

// Editor modes, the values of editorMode: one screen each. Modes 4, 11 and 13 last only while their
// prompt runs inside one frame; 9 is never set.
enum EditorMode : int32_t {
  ModeMenu = 0,
  ModeBoardEditor = 1,
  ModeSequenceEditor = 2,
  ModeConditionList = 3,
  ModeConditionPrompts = 4,
  ModeDrop = 5,
  ModeSolving = 6,
  ModeChainPlayback = 7,
  ModeSimulation = 8,
  ModeSolverResult = 10,
  ModeAnswerPrompt = 11,
  ModeAnswerByPlacement = 12,
  ModeShapePrompt = 13,
  ModeAnswerByShape = 14,
  ModeAddressImport = 15,
  ModeAddressExport = 16,
};

// Clear conditions, the values of conditionType: the position in the condition list. c is the
// condition colour, n the count. "At once" counts within one chain step, "total" over the whole line
// of moves; "or more" conditions ask for at least n, the others for exactly n.
enum ConditionType : int32_t {
  ConditionClearAll = 0,              // no c cell left in the field
  ConditionChain = 1,                 // an n-step chain
  ConditionChainClearAll = 2,
  ConditionChainOrMore = 3,
  ConditionChainOrMoreClearAll = 4,
  ConditionColorsAtOnce = 5,          // n colours popped in one step
  ConditionColorsAtOnceOrMore = 6,
  ConditionBlobsAtOnce = 7,           // n c cells popped in one step
  ConditionBlobsAtOnceOrMore = 8,
  ConditionColorsTotal = 9,           // n colours popped over the line
  ConditionColorsTotalOrMore = 10,
  ConditionBlobsTotal = 11,           // n c cells popped over the line
  ConditionBlobsTotalOrMore = 12,
  ConditionGroupsAtOnce = 13,         // n groups popped in one step
  ConditionGroupsAtOnceOrMore = 14,
  ConditionGroupSize = 15,            // the largest group popped in a step holds n c cells
  ConditionGroupSizeOrMore = 16,
};
constexpr int ConditionTypeCount = 17;

constexpr int BoardColumns = 6;
constexpr int BoardRows = 16;        // rows 13-15 hold a piece before it drops
constexpr int FieldRows = 12;        // rows 0-11: groups form and pop only here
constexpr int SavedRows = 13;        // rows 0-12: what the history, the answers and the addresses hold
constexpr int SequenceLength = 28;
constexpr int HistoryCapacity = 1000;
constexpr int AnswerCapacity = 1000;
constexpr int AnswerBoards = 100;
constexpr int UrlBufferSize = 1000;  // at most 999 characters and a zero byte
constexpr int ColorCount = 5;

// Longest colour name, "おじゃま", is 12 bytes in UTF-8; 16 holds it with its zero byte.
constexpr int ConditionColorNameSize = 16;

using SavedBoard = int32_t[BoardColumns][SavedRows];

struct ChainState {
  int32_t groupSize;
  uint8_t chainStepRequested;
  int32_t groupColor;
  int32_t popColor;
  int32_t poppedCells;
  int32_t chainCount;
  uint8_t PopMarks[BoardColumns][SavedRows];
  int32_t BoardHistory[HistoryCapacity][BoardColumns][SavedRows];
  int32_t historyStep;
  uint8_t historySavePending;
  uint8_t stepPopped;
  uint8_t chainPending;
  uint8_t groupPresent;
  uint8_t VisitedCells[BoardColumns][SavedRows];
  int32_t ColorsPoppedInStep[ColorCount];
  int32_t ColorsPoppedInMove[ColorCount];
  int32_t targetPoppedInStep;
  int32_t targetPoppedInMove;
  int32_t largestTargetGroup;
  int32_t groupTargetCells;
  int32_t groupsPoppedInStep;

  void MeasureGroup(int32_t column, int32_t row);
  void PopGroup(int32_t column, int32_t row);
};

struct PuzzleState {
  int32_t Board[BoardColumns][BoardRows];  // [column][row], row 0 at the bottom
  int32_t ClassicSequence[SequenceLength][2];  // axis, child
  int32_t FeverSequence[SequenceLength][4];    // left-lower, left-upper, right-lower, right-upper
  int32_t conditionType;
  int32_t conditionCount;
  char conditionColorName[ConditionColorNameSize];
  int32_t conditionColor;
  int32_t conditionCursor;
  uint8_t insertMode;
  int32_t insertTopRow;
  uint8_t dropPending;
  int32_t pieceIndex;
  int32_t pieceColumn;
  int32_t pieceRotation;
  uint8_t pieceAdvance;
  int32_t pieceCount;
  int32_t editCursorX;
  int32_t editCursorY;
  int32_t editorMode;
  int32_t shapeCount;
  int32_t ShapeAnswers[AnswerCapacity];
  int32_t answerCount;
  int32_t SolutionStore[AnswerCapacity][AnswerBoards][BoardColumns][SavedRows];
  int32_t shownAnswer;
  int32_t shownStep;
  int32_t AnswerLastStep[AnswerCapacity];
  uint8_t answerFoundHere;
  int32_t equalCells;
  uint8_t shapeIsNew;
  char UrlBuffer[UrlBufferSize];
  int32_t urlCursor;
  int32_t urlBoardEnd;
  int32_t urlPieceCursor;
  int32_t urlConditionMark;
  int32_t urlCellCount;
  int32_t urlTopPair;
  int32_t urlTopRow;
  int32_t targetOnBoard;
  int32_t targetVisible;
  int32_t pieceColorCells;
  double ColorTotals[ColorCount];
  int32_t ironCount;
  int32_t hardCount;
  double possibleClears;
  int32_t colorsAvailable;
  uint8_t RaisedDropUsed[BoardColumns];
  int32_t RaisedDropStep[BoardColumns];
  uint8_t colorsMet;
  uint8_t targetStepMet;
  uint8_t colorTotalMet;
  uint8_t targetTotalMet;
  uint8_t largestGroupMet;
  uint8_t groupsMet;
  int32_t targetTotal;
  int32_t colorsCleared;
  int32_t TargetPoppedByDepth[SequenceLength];
  int32_t ColorPoppedByDepth[ColorCount][SequenceLength];
  int32_t MoveHistoryStep[30];
  uint8_t feverMode;

  // Board rules.
  void ApplyGravity();
  void DropCell(int32_t column, int32_t row);

  // Board statistics (board_stats.h): sets targetOnBoard, targetVisible, pieceColorCells, ColorTotals,
  // ironCount and hardCount from the board and the pieces from pieceIndex on.
  void CountBoardStats();

  // Solver.
  void EstimateClearBounds();
  void MarkRaisedDrop(int32_t column, int32_t depth);
  void RecordAnswer();
  void ResolveMove(int32_t conditionType, int32_t depth);
  void SearchPairPlacements(int32_t conditionType, int32_t depth);
  void SearchFeverPlacements(int32_t conditionType, int32_t depth);
};

// The one instance of each record. Everything but pieceColumn (2) and pieceRotation (1000) starts at zero.
extern PuzzleState Puzzle;
extern ChainState Chain;

// Chain step and group test.
void CheckForGroups();
void RunChainStep();

// Board history.
void ResetChainState();
void SaveBoardToHistory();
void StepBackHistory();
void RestoreHistoryStep(int32_t step);
void RewindHistory();
// Starts the history of chain playback or the simulation at the current board (see history.cpp).
void BeginHistory();

// Refreshes conditionColorName from conditionColor (1-7; any other value keeps the text).
void SetConditionColorName();
