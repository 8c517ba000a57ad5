// The fever form: board in the pair-form board code, then three characters per piece (the left
// cells as a classic pair code, the right cells, "1"), then the condition.
#include "exchange/address.h"
#include "exchange/address_frame.h"
#include "rules/records.h"

namespace {

constexpr int32_t RightCodeBase = 8;  // right-lower + 8 x right-upper, both 0-5
constexpr int32_t RightCodes = 6;

// A right cell is empty or a colour; anything else would index past the code's 36 characters.
int32_t RightCell(int32_t code) { return code >= CellEmpty && code < RightCodes ? code : CellEmpty; }

void WriteFeverPieceCharacter(char character) {
  Puzzle.UrlBuffer[Puzzle.urlPieceCursor] = character;
  ++Puzzle.urlPieceCursor;
}

}  // namespace

void WriteFeverUrl() {
  BeginUrlWrite(FeverUrlBeginning, '?');
  WritePairFormBoard();
  Puzzle.urlPieceCursor = Puzzle.urlCursor;
  WriteFeverPieceCharacter('_');
  for (int32_t i = 0; i < SequenceLength; ++i) {
    const int32_t* piece = Puzzle.FeverSequence[i];
    if (!IsColor(piece[0]) || !IsColor(piece[1])) continue;
    WriteFeverPieceCharacter(UrlAlphabet[2 * (piece[0] - 1) + 12 * (piece[1] - 1)]);
    WriteFeverPieceCharacter(UrlAlphabet[RightCell(piece[2]) + RightCodeBase * RightCell(piece[3])]);
    WriteFeverPieceCharacter('1');
  }
  Puzzle.urlCursor = Puzzle.urlPieceCursor;
  WriteUrlCharacter('_');
  WriteUrlCharacter('_');
  WriteUrlCondition();
  EndUrlWrite();
}

void ReadFeverUrl() {
  ClearBoardRows();
  for (int32_t i = 0; i < SequenceLength; ++i) {
    for (int32_t cell = 0; cell < 4; ++cell) Puzzle.FeverSequence[i][cell] = CellEmpty;
  }
  // Under fever rules any clipboard text comes here; one without "?" holds no address and gives
  // an empty board and sequence, the condition kept.
  FindUrlFrame('?');
  if (Puzzle.urlCursor >= 0) {
    ReadPairFormBoard();
    // Pieces past the 28th have no place in FeverSequence and are not read.
    for (int32_t i = 0; i < SequenceLength; ++i) {
      const int32_t first = Puzzle.urlBoardEnd + 2 + 3 * i;
      if (first >= Puzzle.urlConditionMark) break;
      const int32_t left = UrlAlphabetIndex[static_cast<unsigned char>(Puzzle.UrlBuffer[first])];
      if (left >= 0) {
        Puzzle.FeverSequence[i][0] = PairCodeAxis[left];
        Puzzle.FeverSequence[i][1] = PairCodeChild[left];
      }
      if (first + 1 >= Puzzle.urlConditionMark) break;
      const int32_t right = UrlAlphabetIndex[static_cast<unsigned char>(Puzzle.UrlBuffer[first + 1])];
      if (right >= 0 && right % RightCodeBase < RightCodes && right / RightCodeBase < RightCodes) {
        Puzzle.FeverSequence[i][2] = right % RightCodeBase;
        Puzzle.FeverSequence[i][3] = right / RightCodeBase;
      }
    }
    ReadUrlCondition();
  }
  EndUrlRead();
}
