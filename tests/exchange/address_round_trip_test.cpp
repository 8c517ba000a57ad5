// Round trips over many generated puzzles: whatever the board, the sequence and the condition,
// each form's reader gives back what its writer carries.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exchange/address.h"
#include "exchange_support.h"
#include "fake_platform.h"
#include "rules/records.h"
#include "test_support.h"

namespace {

// Every form gets 400 generated puzzles, and the fixed seed below makes each run draw the same
// ones, so the puzzle number that SCOPED_TRACE reports names a failing puzzle again on the next
// run.
constexpr int kPuzzles = 400;

enum class Form { Pair, Digit, Fever };

class AddressRoundTrip : public ::testing::TestWithParam<Form> {
 protected:
  void SetUp() override {
    ResetRecords();
    fake::Reset();
  }
  std::mt19937 random_{20240611};

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Rows 0-12 with a random top row (or none) and a random density; rows 13-15 hold a piece.
  void MakeBoard(int highestCode) {
    // A top row of -1 leaves rows 0-12 empty. Otherwise only cells at or below the top row may be
    // filled, each with chance (100 - emptyPercent)%.
    const int topRow = Uniform(-1, SavedRows - 1);
    const int emptyPercent = Uniform(0, 90);
    for (int column = 0; column < BoardColumns; ++column) {
      for (int row = 0; row < BoardRows; ++row) {
        const bool filled = row <= topRow && Uniform(1, 100) > emptyPercent;
        Puzzle.Board[column][row] = filled ? Uniform(1, highestCode) : 0;
        // Rows 13 and up always get a code 0-5. The reader never writes there, so comparing all
        // BoardRows checks that those rows survive the import.
        if (row >= SavedRows) Puzzle.Board[column][row] = Uniform(0, 5);
      }
    }
  }

  // Slots are complete, incomplete or empty, with a random number of leading complete ones.
  int MakeCell(bool left) { return Uniform(0, 9) == 0 ? 0 : left ? Uniform(1, 5) : Uniform(0, 5); }
};

TEST_P(AddressRoundTrip, ReaderGivesBackWhatTheWriterCarries) {
  const Form form = GetParam();
  for (int n = 0; n < kPuzzles; ++n) {
    SCOPED_TRACE(n);
    MakeBoard(form == Form::Digit ? 9 : 7);
    std::vector<std::string> expectedPieces;
    for (int i = 0; i < SequenceLength; ++i) {
      // One slot in four is empty outright. The others draw each cell through MakeCell, so one
      // cell in ten may still be 0 and leave the slot incomplete.
      const bool empty = Uniform(0, 3) == 0;
      for (int cell = 0; cell < 4; ++cell) {
        Puzzle.FeverSequence[i][cell] = empty ? 0 : MakeCell(cell < 2);
        if (cell < 2) Puzzle.ClassicSequence[i][cell] = empty ? 0 : MakeCell(true);
      }
      const int32_t* slot = form == Form::Fever ? Puzzle.FeverSequence[i] : Puzzle.ClassicSequence[i];
      // Only slots whose first two cells are both nonzero are expected back, packed to the front
      // in their order. For example, slots "12", "10", "33" give "12", "33", then empty slots.
      if (slot[0] != 0 && slot[1] != 0) {
        std::string text;
        for (int cell = 0; cell < (form == Form::Fever ? 4 : 2); ++cell) text += static_cast<char>('0' + slot[cell]);
        expectedPieces.push_back(text);
      }
    }
    expectedPieces.resize(SequenceLength, form == Form::Fever ? "0000" : "00");
    // Counts go up to 99 so that counts above 35, which have no count character, are drawn too.
    const int type = Uniform(0, 16), color = Uniform(0, 7), count = Uniform(0, 99);
    Puzzle.conditionType = type;
    Puzzle.conditionColor = color;
    Puzzle.conditionCount = count;
    const std::vector<std::string> board = BoardText(BoardRows);

    switch (form) {
      case Form::Pair: WriteClassicUrl(); break;
      case Form::Digit: WriteClassicDigitUrl(); break;
      case Form::Fever: WriteFeverUrl(); break;
    }
    const std::string address = fake::clipboard;

    // Scramble what the reader fills; the count is kept only where the address carries none.
    for (int column = 0; column < BoardColumns; ++column) {
      for (int row = 0; row < SavedRows; ++row) Puzzle.Board[column][row] = Uniform(0, 9);
    }
    SetClassicPairs(std::vector<std::string>(SequenceLength, "35"));
    SetFeverPieces(std::vector<std::string>(SequenceLength, "3535"));
    Puzzle.conditionType = 5;
    Puzzle.conditionColor = 5;
    Puzzle.conditionCount = 50;
    // Pair and Digit both import with feverMode 0; the reader is then chosen by whether "~"
    // follows the "?".
    ImportAddress(address, form == Form::Fever ? 1 : 0);

    EXPECT_EQ(BoardText(BoardRows), board) << address;
    EXPECT_EQ(form == Form::Fever ? FeverPieces() : ClassicPairs(), expectedPieces) << address;
    EXPECT_EQ(Puzzle.conditionType, type);
    EXPECT_EQ(Puzzle.conditionColor, color);
    // A count above 35 is not written, so the reader leaves the scrambled 50. A count of 40, for
    // example, is expected back as 50.
    EXPECT_EQ(Puzzle.conditionCount, count <= 35 ? count : 50);
    // Stops at the first failing puzzle so that one fault does not repeat its failures 400 times.
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, AddressRoundTrip, ::testing::Values(Form::Pair, Form::Digit, Form::Fever),
                         [](const auto& info) {
                           return info.param == Form::Pair ? "Pair" : info.param == Form::Digit ? "Digit" : "Fever";
                         });

}  // namespace
