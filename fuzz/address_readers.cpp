// Arbitrary clipboard text through the import screen's own choice of address reader, under both
// rule sets. Each reader must stay within UrlBuffer (the sanitizers watch), change nothing but
// rows 0-12 of the board, its rule set's sequence, the condition and the codec's scratch values,
// leave each of those within what a well-formed address can give, and read the same text the
// same way twice.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "exchange/address.h"
#include "rules/records.h"

namespace {

// Everything of Puzzle but the answer store (too large to copy per input; no reader comes near it).
constexpr size_t HeadSize = offsetof(PuzzleState, SolutionStore);
constexpr size_t TailStart = offsetof(PuzzleState, shownAnswer);
constexpr size_t TailSize = sizeof(PuzzleState) - TailStart;

struct Image {
  unsigned char head[HeadSize];
  unsigned char tail[TailSize];
};

Image before, after, again, rest;

void Capture(Image& image) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&Puzzle);
  std::memcpy(image.head, bytes, HeadSize);
  std::memcpy(image.tail, bytes + TailStart, TailSize);
}

// Copies a member's bytes from one image to another, so that a comparison skips it.
void CopyMember(Image& to, const Image& from, size_t offset, size_t size) {
  if (offset >= TailStart) {
    std::memcpy(to.tail + (offset - TailStart), from.tail + (offset - TailStart), size);
  } else {
    std::memcpy(to.head + offset, from.head + offset, size);
  }
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "broken invariant: %s (feverMode %d)\n", what, Puzzle.feverMode);
  std::abort();
}

void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

const char* const ColorNames[] = {"赤", "緑", "青", "黄", "紫", "おじゃま", "色"};

constexpr int32_t CountBefore = 50;  // a count the editor can hold and no address can carry

void PrepareState(int feverMode) {
  Puzzle.feverMode = static_cast<uint8_t>(feverMode);
  for (int column = 0; column < BoardColumns; ++column) {
    for (int row = 0; row < BoardRows; ++row) Puzzle.Board[column][row] = (column + row) % 10;
  }
  for (int i = 0; i < SequenceLength; ++i) {
    for (int cell = 0; cell < 2; ++cell) Puzzle.ClassicSequence[i][cell] = 1 + (i + cell) % 5;
    for (int cell = 0; cell < 4; ++cell) Puzzle.FeverSequence[i][cell] = 1 + (i + cell) % 5;
  }
  Puzzle.conditionType = 9;
  Puzzle.conditionColor = 0;
  Puzzle.conditionCount = CountBefore;
  std::snprintf(Puzzle.conditionColorName, sizeof Puzzle.conditionColorName, "none");
  Puzzle.editorMode = 15;
}

void CheckReadState(UrlForm form) {
  const int32_t highestCell = form == UrlForm::ClassicDigit ? CellHard : CellWall;
  for (int column = 0; column < BoardColumns; ++column) {
    for (int row = 0; row < SavedRows; ++row) {
      Check(Puzzle.Board[column][row] >= 0 && Puzzle.Board[column][row] <= highestCell, "board cell code");
    }
  }
  for (int i = 0; i < SequenceLength; ++i) {
    const int32_t* slot = form == UrlForm::Fever ? Puzzle.FeverSequence[i] : Puzzle.ClassicSequence[i];
    const bool empty = slot[0] == 0 && slot[1] == 0;
    const bool complete = slot[0] >= 1 && slot[0] <= 5 && slot[1] >= 1 && slot[1] <= 5;
    Check(empty || complete, "piece left or pair cells");
    if (form == UrlForm::Fever) {
      Check(slot[2] >= 0 && slot[2] <= 5 && slot[3] >= 0 && slot[3] <= 5, "piece right cells");
    }
  }
  Check(Puzzle.conditionType >= 0 && Puzzle.conditionType <= 16, "conditionType");
  Check(Puzzle.conditionColor >= 0 && Puzzle.conditionColor <= 7, "conditionColor");
  Check((Puzzle.conditionCount >= 0 && Puzzle.conditionCount <= 35) || Puzzle.conditionCount == CountBefore,
        "conditionCount");
  const char* name = Puzzle.conditionColor == 0 ? "none" : ColorNames[Puzzle.conditionColor - 1];
  Check(std::strcmp(Puzzle.conditionColorName, name) == 0, "conditionColorName");
  Check(Puzzle.editorMode == 0, "editorMode");
  Check(Puzzle.urlCursor >= -1 && Puzzle.urlCursor < UrlBufferSize, "urlCursor");
  Check(Puzzle.urlBoardEnd >= 0 && Puzzle.urlBoardEnd < UrlBufferSize, "urlBoardEnd");
  Check(Puzzle.urlConditionMark >= -1 && Puzzle.urlConditionMark < UrlBufferSize - 1, "urlConditionMark");
  if (form == UrlForm::ClassicDigit) {
    Check(Puzzle.urlCellCount >= 0 && Puzzle.urlCellCount <= BoardColumns * SavedRows &&
              Puzzle.urlCellCount % BoardColumns == 0,
          "urlCellCount");
    Check(Puzzle.urlTopRow == Puzzle.urlCellCount / BoardColumns - 1, "urlTopRow");
  }
}

// Puts back, in `image`, the members the reader may set, so that what is left must be unchanged.
void SkipReaderMembers(Image& image, const Image& from, UrlForm form) {
  for (int column = 0; column < BoardColumns; ++column) {
    CopyMember(image, from, offsetof(PuzzleState, Board) + column * sizeof Puzzle.Board[0], SavedRows * sizeof(int32_t));
  }
  if (form == UrlForm::Fever) {
    CopyMember(image, from, offsetof(PuzzleState, FeverSequence), sizeof Puzzle.FeverSequence);
  } else {
    CopyMember(image, from, offsetof(PuzzleState, ClassicSequence), sizeof Puzzle.ClassicSequence);
  }
  CopyMember(image, from, offsetof(PuzzleState, conditionType), sizeof Puzzle.conditionType);
  CopyMember(image, from, offsetof(PuzzleState, conditionCount), sizeof Puzzle.conditionCount);
  CopyMember(image, from, offsetof(PuzzleState, conditionColor), sizeof Puzzle.conditionColor);
  CopyMember(image, from, offsetof(PuzzleState, conditionColorName), sizeof Puzzle.conditionColorName);
  CopyMember(image, from, offsetof(PuzzleState, editorMode), sizeof Puzzle.editorMode);
  CopyMember(image, from, offsetof(PuzzleState, urlCursor), sizeof Puzzle.urlCursor);
  CopyMember(image, from, offsetof(PuzzleState, urlBoardEnd), sizeof Puzzle.urlBoardEnd);
  CopyMember(image, from, offsetof(PuzzleState, urlConditionMark), sizeof Puzzle.urlConditionMark);
  if (form == UrlForm::ClassicDigit) {
    CopyMember(image, from, offsetof(PuzzleState, urlCellCount), sizeof Puzzle.urlCellCount);
    CopyMember(image, from, offsetof(PuzzleState, urlTopRow), sizeof Puzzle.urlTopRow);
  }
}

bool Same(const Image& a, const Image& b) {
  return std::memcmp(a.head, b.head, HeadSize) == 0 && std::memcmp(a.tail, b.tail, TailSize) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (int feverMode = 0; feverMode <= 1; ++feverMode) {
    PrepareState(feverMode);
    // As the import screen leaves it: zero bytes, then at most 999 bytes of text.
    std::memset(Puzzle.UrlBuffer, 0, sizeof Puzzle.UrlBuffer);
    std::memcpy(Puzzle.UrlBuffer, data, size < UrlBufferSize - 1 ? size : UrlBufferSize - 1);
    Capture(before);

    const UrlForm form = ReadUrlBuffer();
    Capture(after);
    if (form == UrlForm::None) {
      Check(Same(before, after), "no reader ran, yet the state changed");
      continue;
    }
    CheckReadState(form);
    rest = after;
    SkipReaderMembers(rest, before, form);
    Check(Same(rest, before), "a member the reader does not own changed");

    // Reading is repeatable: the same text over the state it left gives that state again.
    Puzzle.editorMode = 15;
    ReadUrlBuffer();
    Capture(again);
    Check(Same(again, after), "a second read of the same text gave another state");
  }
  return 0;
}
