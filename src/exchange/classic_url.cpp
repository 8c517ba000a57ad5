// The classic pair form: board in the pair-form board code, then the complete pairs, then the
// condition.
#include "exchange/address.h"
#include "exchange/address_frame.h"
#include "rules/records.h"

void WriteClassicUrl() {
  BeginUrlWrite(ClassicUrlBeginning, '?');
  WritePairFormBoard();
  WriteUrlCharacter('_');
  WriteClassicPieces();
  WriteUrlCharacter('_');
  WriteUrlCharacter('_');
  WriteUrlCondition();
  EndUrlWrite();
}

void ReadClassicUrl() {
  ClearBoardRows();
  for (int32_t pair = 0; pair < SequenceLength; ++pair) {
    Puzzle.ClassicSequence[pair][0] = CellEmpty;
    Puzzle.ClassicSequence[pair][1] = CellEmpty;
  }
  FindUrlFrame('?');
  if (Puzzle.urlCursor >= 0) {
    ReadPairFormBoard();
    ReadClassicPieces();
    ReadUrlCondition();
  }
  EndUrlRead();
}
