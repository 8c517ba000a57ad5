// The classic digit form: one decimal digit per cell, so iron and hard cells travel too; the
// pieces and the condition are those of the pair form.
#include "exchange/address.h"
#include "exchange/address_frame.h"
#include "rules/records.h"

namespace {

constexpr int32_t MaxCellPlaces = BoardColumns * SavedRows;

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Cell places taken by the board part, raised to whole rows: "." ends its row.
void CountCellPlaces() {
  Puzzle.urlCellCount = 0;
  for (int32_t i = Puzzle.urlCursor + 1; i <= Puzzle.urlBoardEnd; ++i) {
    if (Puzzle.UrlBuffer[i] == '.') {
      Puzzle.urlCellCount = BoardColumns * (Puzzle.urlCellCount / BoardColumns + 1);
    } else {
      ++Puzzle.urlCellCount;
    }
  }
  if (Puzzle.urlCellCount % BoardColumns != 0) {
    Puzzle.urlCellCount = BoardColumns * (Puzzle.urlCellCount / BoardColumns + 1);
  }
}

}  // namespace

void WriteClassicDigitUrl() {
  BeginUrlWrite(DigitUrlBeginning, '~');
  Puzzle.urlTopRow = -1;
  for (int32_t row = SavedRows - 1; row >= 0 && Puzzle.urlTopRow < 0; --row) {
    for (int32_t column = 0; column < BoardColumns; ++column) {
      if (Puzzle.Board[column][row] != CellEmpty) {
        Puzzle.urlTopRow = row;
        break;
      }
    }
  }
  for (int32_t row = Puzzle.urlTopRow; row >= 0; --row) {
    int32_t last = 0;
    for (int32_t column = BoardColumns - 1; column > 0; --column) {
      if (Puzzle.Board[column][row] != CellEmpty) {
        last = column;
        break;
      }
    }
    for (int32_t column = 0; column <= last; ++column) {
      WriteUrlCharacter(static_cast<char>('0' + Puzzle.Board[column][row]));
    }
    if (last != BoardColumns - 1 && row != 0) WriteUrlCharacter('.');
  }
  WriteClassicUrlTail();
}

void ReadClassicDigitUrl() {
  ClearBoardRows();
  ClearClassicSequence();
  Puzzle.urlCellCount = 0;
  Puzzle.urlTopRow = -1;
  FindUrlFrame('~');
  if (Puzzle.urlCursor >= 0) {
    CountCellPlaces();
    // A board part of more than 13 rows loses its top rows: row 0 stays the last row written.
    const int32_t topRow = Puzzle.urlCellCount / BoardColumns - 1;
    if (Puzzle.urlCellCount > MaxCellPlaces) Puzzle.urlCellCount = MaxCellPlaces;
    Puzzle.urlTopRow = Puzzle.urlCellCount / BoardColumns - 1;

    int32_t place = 0;
    for (int32_t i = Puzzle.urlCursor + 1; i <= Puzzle.urlBoardEnd; ++i) {
      Puzzle.urlCursor = i;
      const char character = Puzzle.UrlBuffer[i];
      if (character == '.') {
        place = BoardColumns * (place / BoardColumns + 1);
        continue;
      }
      const int32_t row = topRow - place / BoardColumns;
      if (IsDigit(character) && row < SavedRows) {
        Puzzle.Board[place % BoardColumns][row] = character - '0';
      }
      ++place;
    }
    ReadClassicPieces();
    ReadUrlCondition();
  }
  EndUrlRead();
}
