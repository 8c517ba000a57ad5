#include "exchange/address_frame.h"

#include <cstdio>

#include "platform/platform.h"
#include "rules/records.h"

// A neutral host of our own: no real site is guessed at. The page paths are the simulators' own.
const char ClassicUrlBeginning[] = "https://sim.example/simu/pn.html?";
const char DigitUrlBeginning[] = "https://sim.example/simu/pn.html?~";
const char FeverUrlBeginning[] = "https://sim.example/simu/fever/pfn.html?";

// The longest address after its start mark: the digit form's 78 board, 1, 56 piece, 2 and 3
// condition characters; the fever form's is 129 (39 + 1 + 84 + 2 + 3).
static_assert(sizeof DigitUrlBeginning - 1 + 140 < UrlBufferSize, "an address must fit UrlBuffer");
static_assert(sizeof FeverUrlBeginning - 1 + 129 < UrlBufferSize, "an address must fit UrlBuffer");

const char UrlAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-";

namespace {

constexpr int AlphabetSize = 64;
constexpr int CountCharacters = 36;  // a count is written as "0"-"9" or "a"-"z"
constexpr int CodesPerBoardCell = 8;  // a board character holds two cell codes 0-7
constexpr int PairsPerRow = 3;

// Condition type characters, by conditionType 0-16.
constexpr char ConditionTypeCharacters[] = "2uwvxEFGHabcdIJQR";
constexpr int ConditionTypes = sizeof ConditionTypeCharacters - 1;
static_assert(ConditionTypes == ConditionTypeCount, "one character for each condition type");
constexpr int ConditionColors = 8;  // one digit: 0 none, 1-5 a colour, 6 garbage, 7 any colour

constexpr std::array<int8_t, 256> MakeAlphabetIndex() {
  std::array<int8_t, 256> index{};
  for (int8_t& value : index) value = -1;
  for (int i = 0; i < AlphabetSize; ++i) {
    index[static_cast<unsigned char>(UrlAlphabet[i])] = static_cast<int8_t>(i);
  }
  return index;
}

// Pair code of axis a and child c (both 1-5): index 2 (a - 1) + 12 (c - 1).
constexpr std::array<int8_t, 64> MakePairCodeCells(bool child) {
  std::array<int8_t, 64> cells{};
  for (int axis = 1; axis <= ColorCount; ++axis) {
    for (int childCode = 1; childCode <= ColorCount; ++childCode) {
      cells[2 * (axis - 1) + 12 * (childCode - 1)] = static_cast<int8_t>(child ? childCode : axis);
    }
  }
  return cells;
}

// Cells the pair-form board code cannot carry (iron, hard) are written as empty cells.
int32_t PairFormCell(int32_t code) { return code >= 0 && code < CodesPerBoardCell ? code : CellEmpty; }

// The condition characters may lie past the buffer's end when the last "__" is at its very end;
// such a place counts as the end of the text.
char ConditionCharacter(int32_t index) { return index < UrlBufferSize ? Puzzle.UrlBuffer[index] : '\0'; }

}  // namespace

extern const std::array<int8_t, 256> UrlAlphabetIndex = MakeAlphabetIndex();
extern const std::array<int8_t, 64> PairCodeAxis = MakePairCodeCells(false);
extern const std::array<int8_t, 64> PairCodeChild = MakePairCodeCells(true);

void BeginUrlWrite(const char* beginning, char startMark) {
  std::snprintf(Puzzle.UrlBuffer, UrlBufferSize, "%s", beginning);
  for (int32_t i = 0; i < UrlBufferSize; ++i) {
    if (Puzzle.UrlBuffer[i] == startMark) {
      Puzzle.urlCursor = i + 1;
      break;
    }
  }
}

void WriteUrlCharacter(char character) {
  Puzzle.UrlBuffer[Puzzle.urlCursor] = character;
  ++Puzzle.urlCursor;
}

void WritePairFormBoard() {
  Puzzle.urlTopRow = -1;
  for (int32_t row = SavedRows - 1; row >= 0 && Puzzle.urlTopRow < 0; --row) {
    for (int32_t column = 0; column < BoardColumns; ++column) {
      if (Puzzle.Board[column][row] != CellEmpty) {
        Puzzle.urlTopRow = row;
        Puzzle.urlTopPair = column / 2;
        break;
      }
    }
  }
  for (int32_t row = Puzzle.urlTopRow; row >= 0; --row) {
    const int32_t firstPair = row == Puzzle.urlTopRow ? Puzzle.urlTopPair : 0;
    for (int32_t pair = firstPair; pair < PairsPerRow; ++pair) {
      const int32_t even = PairFormCell(Puzzle.Board[2 * pair][row]);
      const int32_t odd = PairFormCell(Puzzle.Board[2 * pair + 1][row]);
      WriteUrlCharacter(UrlAlphabet[CodesPerBoardCell * even + odd]);
    }
  }
}

void WriteClassicPieces() {
  for (int32_t i = 0; i < SequenceLength; ++i) {
    const int32_t axis = Puzzle.ClassicSequence[i][0];
    const int32_t child = Puzzle.ClassicSequence[i][1];
    if (!IsColor(axis) || !IsColor(child)) continue;
    WriteUrlCharacter(UrlAlphabet[2 * (axis - 1) + 12 * (child - 1)]);
    WriteUrlCharacter('1');
  }
}

void WriteClassicUrlTail() {
  WriteUrlCharacter('_');
  WriteClassicPieces();
  WriteUrlCharacter('_');
  WriteUrlCharacter('_');
  WriteUrlCondition();
  EndUrlWrite();
}

void ClearClassicSequence() {
  for (int32_t pair = 0; pair < SequenceLength; ++pair) {
    Puzzle.ClassicSequence[pair][0] = CellEmpty;
    Puzzle.ClassicSequence[pair][1] = CellEmpty;
  }
}

void WriteUrlCondition() {
  if (Puzzle.conditionType >= 0 && Puzzle.conditionType < ConditionTypes) {
    WriteUrlCharacter(ConditionTypeCharacters[Puzzle.conditionType]);
  }
  if (Puzzle.conditionColor >= 0 && Puzzle.conditionColor < ConditionColors) {
    WriteUrlCharacter(static_cast<char>('0' + Puzzle.conditionColor));
  }
  // The simulators have no character for a count above 35: such an address ends with the colour.
  if (Puzzle.conditionCount >= 0 && Puzzle.conditionCount < CountCharacters) {
    WriteUrlCharacter(UrlAlphabet[Puzzle.conditionCount]);
  }
}

void EndUrlWrite() {
  Puzzle.UrlBuffer[Puzzle.urlCursor] = '\0';
  WriteClipboardText(Puzzle.UrlBuffer);
  Puzzle.editorMode = ModeMenu;
}

void ClearBoardRows() {
  for (int32_t column = 0; column < BoardColumns; ++column) {
    for (int32_t row = 0; row < SavedRows; ++row) Puzzle.Board[column][row] = CellEmpty;
  }
}

void FindUrlFrame(char startMark) {
  // -1: the text has no start mark, and so no address to read.
  Puzzle.urlCursor = -1;
  for (int32_t i = 0; i < UrlBufferSize; ++i) {
    if (Puzzle.UrlBuffer[i] == startMark) {
      Puzzle.urlCursor = i;
      break;
    }
  }
  // The search starts at index 1, past any start mark at 0: the beginnings hold no "_". A buffer
  // without "_" or zero byte has its board part run to the buffer's last character.
  Puzzle.urlBoardEnd = UrlBufferSize - 1;
  for (int32_t i = 1; i < UrlBufferSize; ++i) {
    if (Puzzle.UrlBuffer[i] == '_' || Puzzle.UrlBuffer[i] == '\0') {
      Puzzle.urlBoardEnd = i - 1;
      break;
    }
  }
  // The last "__": with no piece written the three underscores give the middle one. -1: none, so
  // the text has no end of its piece part and no condition.
  Puzzle.urlConditionMark = -1;
  for (int32_t i = UrlBufferSize - 2; i >= 0; --i) {
    if (Puzzle.UrlBuffer[i] == '_' && Puzzle.UrlBuffer[i + 1] == '_') {
      Puzzle.urlConditionMark = i;
      break;
    }
  }
}

void ReadPairFormBoard() {
  // Read from its end: the k-th character from the last is row k / 3, pair 2 - k mod 3. A board
  // part longer than rows 0-12 loses its first characters, the rows above the 13th.
  const int32_t length = Puzzle.urlBoardEnd - Puzzle.urlCursor;
  for (int32_t k = 0; k < length && k / PairsPerRow < SavedRows; ++k) {
    const int32_t value = UrlAlphabetIndex[static_cast<unsigned char>(Puzzle.UrlBuffer[Puzzle.urlBoardEnd - k])];
    if (value < 0) continue;  // keeps its place, leaves its pair empty
    const int32_t row = k / PairsPerRow;
    const int32_t pair = PairsPerRow - 1 - k % PairsPerRow;
    Puzzle.Board[2 * pair][row] = value / CodesPerBoardCell;
    Puzzle.Board[2 * pair + 1][row] = value % CodesPerBoardCell;
  }
}

void ReadClassicPieces() {
  // Pairs past the 28th have no place in ClassicSequence and are not read.
  for (int32_t pair = 0; pair < SequenceLength; ++pair) {
    const int32_t index = Puzzle.urlBoardEnd + 2 + 2 * pair;
    if (index >= Puzzle.urlConditionMark) break;
    const int32_t value = UrlAlphabetIndex[static_cast<unsigned char>(Puzzle.UrlBuffer[index])];
    if (value < 0) continue;
    Puzzle.ClassicSequence[pair][0] = PairCodeAxis[value];
    Puzzle.ClassicSequence[pair][1] = PairCodeChild[value];
  }
}

void ReadUrlCondition() {
  if (Puzzle.urlConditionMark < 0) return;
  const char type = ConditionCharacter(Puzzle.urlConditionMark + 2);
  for (int32_t i = 0; i < ConditionTypes; ++i) {
    if (type == ConditionTypeCharacters[i]) Puzzle.conditionType = i;
  }
  const char color = ConditionCharacter(Puzzle.urlConditionMark + 3);
  if (color >= '0' && color < '0' + ConditionColors) Puzzle.conditionColor = color - '0';
  const int32_t count = UrlAlphabetIndex[static_cast<unsigned char>(ConditionCharacter(Puzzle.urlConditionMark + 4))];
  if (count >= 0 && count < CountCharacters) Puzzle.conditionCount = count;
}

void EndUrlRead() {
  SetConditionColorName();
  Puzzle.editorMode = ModeMenu;
}
