// What the three address forms share: the fixed beginnings, the 64-character alphabet, the frame
// of an address (board part, "_", piece part, "__", condition), the pair-form board code, the
// classic pair code and the condition code. The forms' readers and writers are built from these
// steps; every step works on UrlBuffer and the codec's scratch members of Puzzle.
#pragma once

#include <array>
#include <cstdint>

// The fixed beginnings. Each holds exactly one "?" and no "_"; the only "~" is the digit form's
// last character. Readers never compare them, so an address from any host reads the same.
extern const char ClassicUrlBeginning[];
extern const char DigitUrlBeginning[];
extern const char FeverUrlBeginning[];

// The 64 characters of the address code, each standing for its index.
extern const char UrlAlphabet[];
// The other way round, per byte: the alphabet index 0-63, or -1 for a byte that is not in it.
extern const std::array<int8_t, 256> UrlAlphabetIndex;
// The classic pair code read back, per alphabet index: the axis and child codes 1-5, or 0 and 0
// for an index that is no pair code (only 25 of the 64 are).
extern const std::array<int8_t, 64> PairCodeAxis;
extern const std::array<int8_t, 64> PairCodeChild;

// Writer steps, in the order a writer takes them.
void BeginUrlWrite(const char* beginning, char startMark);  // copies the beginning, cursor after its mark
void WriteUrlCharacter(char character);                     // at urlCursor, which moves on by one
void WritePairFormBoard();                                  // rows 0-12 in the pair-form board code
void WriteClassicPieces();                                  // complete pairs of ClassicSequence
void WriteUrlCondition();                                   // type, colour and count, where they have one
void EndUrlWrite();                                         // zero byte, clipboard, back to the menu
// What both classic writers end with: "_", the pairs, "__", the condition, then EndUrlWrite.
void WriteClassicUrlTail();

// Reader steps.
void ClearBoardRows();                  // rows 0-12; rows 13-15 hold the piece waiting to drop
void ClearClassicSequence();            // all 28 pairs, as both classic readers do first
void FindUrlFrame(char startMark);      // urlCursor, urlBoardEnd, urlConditionMark
void ReadPairFormBoard();
void ReadClassicPieces();
void ReadUrlCondition();
void EndUrlRead();                      // colour name, back to the menu
