// Texts that are no complete address: what each reader takes from them, that it stays within
// UrlBuffer, and that it touches nothing but the board, its sequence and the condition.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "exchange/address.h"
#include "exchange_support.h"
#include "fake_platform.h"
#include "rules/records.h"
#include "test_support.h"

namespace {

using Rows = std::vector<std::string>;

const Rows kEmptyRows(SavedRows, "000000");

class AddressLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRecords();
    fake::Reset();
    SetBoardRows(Rows(SavedRows, "555555"));
    SetClassicPairs(std::vector<std::string>(SequenceLength, "44"));
    SetFeverPieces(std::vector<std::string>(SequenceLength, "4444"));
    Puzzle.conditionType = 4;
    Puzzle.conditionColor = 3;
    Puzzle.conditionCount = 9;
    Puzzle.editorMode = 15;
  }

  void ExpectConditionKept() {
    EXPECT_EQ(Puzzle.conditionType, 4);
    EXPECT_EQ(Puzzle.conditionColor, 3);
    EXPECT_EQ(Puzzle.conditionCount, 9);
    EXPECT_EQ(Puzzle.editorMode, 0);
  }

  // Fills all 1000 bytes of UrlBuffer, with no zero byte unless the text has one.
  static void FillBuffer(const std::string& text) {
    ASSERT_EQ(text.size(), sizeof Puzzle.UrlBuffer);
    std::memcpy(Puzzle.UrlBuffer, text.data(), text.size());
  }
};

TEST_F(AddressLimits, FeverTextWithoutQuestionMarkReadsAsEmptyPuzzle) {
  for (const std::string text : {"4M9io_c01s41__u05", ""}) {
    SCOPED_TRACE(text);
    SetUp();
    ImportAddress(text, 1);
    EXPECT_EQ(BoardText(SavedRows), kEmptyRows);
    EXPECT_EQ(FeverPieces(), std::vector<std::string>(SequenceLength, "0000"));
    EXPECT_EQ(Puzzle.urlCursor, -1);
    ExpectConditionKept();
  }
}

TEST_F(AddressLimits, ClassicTextWithoutQuestionMarkInFirstHundredIsNotRead) {
  // The last place searched is index 99, whichever form follows the mark there.
  const struct {
    size_t markIndex;
    const char* afterMark;
    UrlForm form;
    const char* row0;
  } cases[] = {
      {99, "5Mao4___v2z", UrlForm::ClassicPair, "123004"},
      {99, "~8___v2z", UrlForm::ClassicDigit, "800000"},
      {100, "5Mao4___v2z", UrlForm::None, "555555"},
      {100, "~8___v2z", UrlForm::None, "555555"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.markIndex) + " " + c.afterMark);
    SetUp();
    EXPECT_EQ(ImportAddress(std::string(c.markIndex, 'x') + "?" + c.afterMark, 0), c.form);
    EXPECT_EQ(BoardText(1), Rows{c.row0});
    EXPECT_EQ(Puzzle.editorMode, c.form == UrlForm::None ? 15 : 0);
  }
}

TEST_F(AddressLimits, TextWithoutDoubleUnderscoreGivesBoardOnly) {
  const struct {
    const char* text;
    int feverMode;
  } cases[] = {{"?5Mao4_c1s181v2z", 0}, {"?~112233807_c1s1_v2z", 0}, {"?5Mao4_c01s41", 1}, {"?5Mao4", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    ImportAddress(c.text, c.feverMode);
    EXPECT_NE(BoardText(1), Rows{"000000"});
    EXPECT_EQ(c.feverMode == 1 ? FeverPieces()[0] : ClassicPairs()[0], c.feverMode == 1 ? "0000" : "00");
    EXPECT_EQ(Puzzle.urlConditionMark, -1);
    ExpectConditionKept();
  }
}

TEST_F(AddressLimits, BufferWithoutUnderscoreOrZeroByteEndsTheBoardAtTheBufferEnd) {
  // "9" is the pair (1, 1): the last 39 characters fill rows 0-12, the rest lies above them.
  FillBuffer("?" + std::string(999, '9'));
  ReadClassicUrl();
  EXPECT_EQ(Puzzle.urlBoardEnd, 999);
  EXPECT_EQ(BoardText(SavedRows), Rows(SavedRows, "111111"));
  EXPECT_EQ(ClassicPairs()[0], "00");
  ExpectConditionKept();

  // Digit form: 998 places make 167 rows; the top ones are dropped, row 0 keeps its 2 places.
  SetUp();
  FillBuffer("?~" + std::string(998, '1'));
  ReadClassicDigitUrl();
  Rows expected(SavedRows - 1, "111111");
  expected.push_back("110000");
  EXPECT_EQ(BoardText(SavedRows), expected);
  EXPECT_EQ(Puzzle.urlTopRow, 12);
  EXPECT_EQ(Puzzle.urlCellCount, 78);

  SetUp();
  FillBuffer("?" + std::string(999, '9'));
  ReadFeverUrl();
  EXPECT_EQ(BoardText(SavedRows), Rows(SavedRows, "111111"));
}

TEST_F(AddressLimits, BoardPartLongerThanThirteenRowsKeepsRowsZeroToTwelve) {
  // Pair form: three extra characters before the 39 of rows 0-12 are dropped. Character "v"
  // (1-7) is the cell pair (0, v).
  std::string part = "---";
  Rows expected;
  for (int row = 12; row >= 0; --row) {
    const char v = static_cast<char>('1' + row % 7);
    part += std::string(3, v);
    expected.push_back(std::string("0") + v + "0" + v + "0" + v);
  }
  ImportAddress("?" + part + "___200", 0);
  EXPECT_EQ(BoardText(SavedRows), expected);
  EXPECT_EQ(Puzzle.Board[0][13], 0);

  // Digit form: a 14th row on top is dropped; the others keep their rows.
  SetUp();
  Puzzle.Board[0][13] = 2;
  ImportAddress("?~9.1.2.3.4.5.6.7.8.1.2.3.4.5_11__200", 0);
  EXPECT_EQ(BoardText(SavedRows), (Rows{"100000", "200000", "300000", "400000", "500000", "600000", "700000",
                                        "800000", "100000", "200000", "300000", "400000", "500000"}));
  EXPECT_EQ(Puzzle.Board[0][13], 2);
  EXPECT_EQ(Puzzle.urlTopRow, 12);
  EXPECT_EQ(Puzzle.urlCellCount, 78);
}

TEST_F(AddressLimits, PiecesPastTheTwentyEighthAreNotRead) {
  std::string pairs, pieces;
  for (int i = 0; i < 30; ++i) {
    pairs += i < 28 ? "c1" : "s1";
    pieces += i < 28 ? "cE1" : "s91";
  }
  ImportAddress("?_" + pairs + "__200", 0);
  EXPECT_EQ(ClassicPairs(), std::vector<std::string>(SequenceLength, "12"));
  EXPECT_EQ(Puzzle.conditionType, 0);
  ImportAddress("?_" + pieces + "__200", 1);
  EXPECT_EQ(FeverPieces(), std::vector<std::string>(SequenceLength, "1205"));
}

TEST_F(AddressLimits, ConditionPastTheBufferEndIsAbsent) {
  // The last "__" at 997: its type character is the zero byte at 999.
  ImportAddress("?" + std::string(996, 'x') + "__", 0);
  EXPECT_EQ(Puzzle.urlConditionMark, 997);
  ExpectConditionKept();

  // Without a zero byte: "__" at 997 with the type at 999, and "__" at 998 with nothing after it.
  for (int feverMode : {0, 1}) {
    SetUp();
    FillBuffer("?" + std::string(996, 'x') + "__u");
    feverMode == 1 ? ReadFeverUrl() : ReadClassicUrl();
    EXPECT_EQ(Puzzle.conditionType, 1);
    EXPECT_EQ(Puzzle.conditionColor, 3);
    EXPECT_EQ(Puzzle.conditionCount, 9);

    SetUp();
    FillBuffer("?" + std::string(997, 'x') + "__");
    feverMode == 1 ? ReadFeverUrl() : ReadClassicUrl();
    EXPECT_EQ(Puzzle.urlConditionMark, 998);
    ExpectConditionKept();
  }
  SetUp();
  FillBuffer("?~" + std::string(996, '1') + "__");
  ReadClassicDigitUrl();
  ExpectConditionKept();
}

TEST_F(AddressLimits, ReadersTouchNothingButBoardSequenceAndCondition) {
  const struct {
    const char* text;
    int feverMode;
  } cases[] = {{"?5Mao4_c1s181__v2z", 0}, {"?~009.0.112233807_c1s181__G1c", 0}, {"?4M9io_c01s41OE1__u05", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    for (int column = 0; column < BoardColumns; ++column) {
      for (int row = SavedRows; row < BoardRows; ++row) Puzzle.Board[column][row] = 1 + (column + row) % 5;
    }
    Puzzle.conditionCursor = 7;
    Puzzle.pieceIndex = 3;
    Puzzle.pieceCount = 5;
    Puzzle.urlPieceCursor = 77;
    Puzzle.answerCount = 12;
    Puzzle.ironCount = 2;
    ImportAddress(c.text, c.feverMode);
    for (int column = 0; column < BoardColumns; ++column) {
      for (int row = SavedRows; row < BoardRows; ++row) EXPECT_EQ(Puzzle.Board[column][row], 1 + (column + row) % 5);
    }
    if (c.feverMode == 1) {
      EXPECT_EQ(ClassicPairs(), std::vector<std::string>(SequenceLength, "44"));
    } else {
      EXPECT_EQ(FeverPieces(), std::vector<std::string>(SequenceLength, "4444"));
    }
    EXPECT_EQ(Puzzle.conditionCursor, 7);
    EXPECT_EQ(Puzzle.pieceIndex, 3);
    EXPECT_EQ(Puzzle.pieceCount, 5);
    EXPECT_EQ(Puzzle.urlPieceCursor, 77);
    EXPECT_EQ(Puzzle.answerCount, 12);
    EXPECT_EQ(Puzzle.ironCount, 2);
    EXPECT_EQ(fake::clipboardWrites, 0);
  }
}

}  // namespace
