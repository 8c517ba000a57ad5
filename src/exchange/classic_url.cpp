// The classic pair form: board in the pair-form board code, then the complete pairs, then the
// condition.
#include "exchange/address.h"
#include "exchange/address_frame.h"
#include "rules/records.h"

void WriteClassicUrl() {
  BeginUrlWrite(ClassicUrlBeginning, '?');
  WritePairFormBoard();
  WriteClassicUrlTail();
}

void ReadClassicUrl() {
  ClearBoardRows();
  ClearClassicSequence();
  FindUrlFrame('?');
  if (Puzzle.urlCursor >= 0) {
    ReadPairFormBoard();
    ReadClassicPieces();
    ReadUrlCondition();
  }
  EndUrlRead();
}
