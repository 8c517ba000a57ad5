// The three address forms through the procedures the address screens call: worked examples both
// ways, the board, piece and condition codes, and what each reader makes of odd characters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "exchange/address.h"
#include "exchange/address_frame.h"
#include "exchange_support.h"
#include "fake_platform.h"
#include "rules/records.h"
#include "test_support.h"

namespace {

using Rows = std::vector<std::string>;

const Rows kEmptyRows(SavedRows, "000000");
const std::vector<std::string> kNoPairs(SequenceLength, "00");
const std::vector<std::string> kNoPieces(SequenceLength, "0000");

// Rows 12..0 with the given bottom rows (last = row 0) and empty rows above.
Rows BottomRows(const Rows& bottom) {
  Rows rows(SavedRows - bottom.size(), "000000");
  rows.insert(rows.end(), bottom.begin(), bottom.end());
  return rows;
}

std::vector<std::string> Slots(std::vector<std::string> leading, const std::string& empty) {
  leading.resize(SequenceLength, empty);
  return leading;
}

void SetCondition(int type, int color, int count) {
  Puzzle.conditionType = type;
  Puzzle.conditionColor = color;
  Puzzle.conditionCount = count;
}

void ExpectCondition(int type, int color, int count) {
  EXPECT_EQ(Puzzle.conditionType, type);
  EXPECT_EQ(Puzzle.conditionColor, color);
  EXPECT_EQ(Puzzle.conditionCount, count);
}

class AddressForms : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRecords();
    fake::Reset();
  }
};

struct WorkedExample {
  const char* name;
  int feverMode;
  Rows board;                       // bottom rows, row 0 last
  std::vector<std::string> pieces;  // pairs or fever pieces as written
  int type, color, count;
  const char* afterMark;
  std::vector<std::string> piecesRead;
};


// Exports the board whose bottom rows are given (the writer chosen as the export screen chooses it),
// expects its board part, and reads the address back over a full board.
void ExpectBoardPart(const Rows& bottom, const char* boardPart) {
  SCOPED_TRACE(boardPart);
  SetBoardRows(BottomRows(bottom));
  SetCondition(0, 0, 0);
  EXPECT_EQ(AfterStartMark(ExportAddress(0)), std::string(boardPart) + "___200");
  SetBoardRows(Rows(SavedRows, "333333"));
  ImportAddress(fake::clipboard, 0);
  EXPECT_EQ(BoardText(SavedRows), BottomRows(bottom));
}

TEST_F(AddressForms, WorkedExamplesWriteAndReadBack) {
  const WorkedExample examples[] = {
      {"pair", 0, {"000560", "123004"}, {"12", "33", "00", "51", "00", "40"}, 3, 2, 35,
       "5Mao4_c1s181__v2z", {"12", "33", "51"}},
      {"digit", 0, {"009000", "000000", "112233", "807000"}, {"12", "00", "33", "51"}, 7, 1, 12,
       "009.0.112233807_c1s181__G1c", {"12", "33", "51"}},
      {"fever", 1, {"000460", "112230"}, {"1200", "3340", "2505", "4444", "0000", "5100"}, 1, 0, 5,
       "4M9io_c01s41OE1GA1801__u05", {"1200", "3340", "2505", "4444", "5100"}},
  };
  for (const WorkedExample& e : examples) {
    SCOPED_TRACE(e.name);
    ResetRecords();
    SetBoardRows(BottomRows(e.board));
    if (e.feverMode == 1) {
      SetFeverPieces(e.pieces);
    } else {
      SetClassicPairs(e.pieces);
    }
    SetCondition(e.type, e.color, e.count);
    Puzzle.editorMode = 16;
    const std::string address = ExportAddress(e.feverMode);
    EXPECT_EQ(AfterStartMark(address), e.afterMark);
    EXPECT_EQ(Puzzle.editorMode, 0);

    // Read it twice into a cleared program: the second read changes nothing.
    ResetRecords();
    for (int pass = 0; pass < 2; ++pass) {
      Puzzle.editorMode = 15;
      ImportAddress(address, e.feverMode);
      EXPECT_EQ(BoardText(SavedRows), BottomRows(e.board));
      if (e.feverMode == 1) {
        EXPECT_EQ(FeverPieces(), Slots(e.piecesRead, "0000"));
        EXPECT_EQ(ClassicPairs(), kNoPairs);
      } else {
        EXPECT_EQ(ClassicPairs(), Slots(e.piecesRead, "00"));
        EXPECT_EQ(FeverPieces(), kNoPieces);
      }
      ExpectCondition(e.type, e.color, e.count);
      EXPECT_EQ(Puzzle.editorMode, 0);
    }
  }
}

TEST_F(AddressForms, FixedBeginningsKeepTheStartMarksUnique) {
  const struct {
    const char* beginning;
    const char* path;
  } beginnings[] = {{ClassicUrlBeginning, "/simu/pn.html?"},
                    {DigitUrlBeginning, "/simu/pn.html?~"},
                    {FeverUrlBeginning, "/simu/fever/pfn.html?"}};
  for (const auto& b : beginnings) {
    const std::string text = b.beginning;
    SCOPED_TRACE(text);
    EXPECT_EQ(std::count(text.begin(), text.end(), '?'), 1);
    EXPECT_EQ(text.find('_'), std::string::npos);
    const size_t tilde = text.find('~');
    EXPECT_TRUE(tilde == std::string::npos || (text.back() == '~' && tilde == text.size() - 1));
    EXPECT_TRUE(text.ends_with(b.path));
  }
}

TEST_F(AddressForms, EmptyPuzzleIsThreeUnderscoresAndConditionWhateverCameBefore) {
  for (int feverMode : {0, 1}) {
    SCOPED_TRACE(feverMode);
    // A full export and an import first: nothing of them may show in the next export.
    SetBoardRows(Rows(SavedRows, "123456"));
    SetClassicPairs({"12", "34"});
    SetFeverPieces({"1234"});
    SetCondition(16, 7, 35);
    ExportAddress(feverMode);
    ImportAddress("?5Mao4_c1__v2z", feverMode);

    SetBoardRows(kEmptyRows);
    SetClassicPairs({});
    SetFeverPieces({});
    SetCondition(0, 0, 0);
    EXPECT_EQ(AfterStartMark(ExportAddress(feverMode)), "___200");
    EXPECT_EQ(Puzzle.urlTopRow, -1);

    SetBoardRows(Rows(SavedRows, "555555"));
    SetClassicPairs({"11", "22"});
    SetFeverPieces({"1111", "2200"});
    SetCondition(5, 3, 9);
    ImportAddress(fake::clipboard, feverMode);
    EXPECT_EQ(BoardText(SavedRows), kEmptyRows);
    EXPECT_EQ(feverMode == 1 ? FeverPieces() : ClassicPairs(), feverMode == 1 ? kNoPieces : kNoPairs);
    ExpectCondition(0, 0, 0);
  }
}

TEST_F(AddressForms, PairFormBoardCode) {
  const struct {
    Rows bottom;
    const char* boardPart;
  } cases[] = {
      {{"100000"}, "800"},                         // top row from column 0: three characters
      {{"010000", "000000"}, "100000"},            // column 1; an empty row below is "000"
      {{"001000", "000000"}, "80000"},             // column 2: two characters
      {{"000001"}, "1"},                           // column 5: one character
      {{"000076"}, "."},                           // (7, 6)
      {{"000070", "770000"}, "U-00"},              // (7, 0), (7, 7)
      {{"000064", "446000"}, "QAM0"},
  };
  for (const auto& c : cases) ExpectBoardPart(c.bottom, c.boardPart);

  // Thirteen full rows: 39 characters, all of rows 0-12 back.
  Rows full;
  for (int row = 12; row >= 0; --row) full.push_back(std::string(6, static_cast<char>('1' + row % 7)));
  SetBoardRows(full);
  const std::string after = AfterStartMark(ExportAddress(0));
  EXPECT_EQ(after.find('_'), 39u);
  ImportAddress(fake::clipboard, 0);
  EXPECT_EQ(BoardText(SavedRows), full);
}

TEST_F(AddressForms, PairFormBoardCharacterOutsideAlphabetKeepsItsPlace) {
  for (int feverMode : {0, 1}) {
    ImportAddress("?5!ao4___200", feverMode);
    EXPECT_EQ(BoardText(2), (Rows{"000500", "123004"}));
  }
}

TEST_F(AddressForms, ConditionCodeForEveryType) {
  const char types[] = "2uwvxEFGHabcdIJQR";
  for (int type = 0; type <= 16; ++type) {
    SetCondition(type, type % 8, type);
    const std::string after = AfterStartMark(ExportAddress(0));
    EXPECT_EQ(after, std::string("___") + types[type] + static_cast<char>('0' + type % 8) + UrlAlphabet[type]);
    SetCondition(0, 0, 0);
    ImportAddress(fake::clipboard, 0);
    ExpectCondition(type, type % 8, type);
  }
  const struct {
    int type, color, count;
    const char* code;
  } cases[] = {{0, 0, 0, "200"}, {16, 7, 35, "R7z"}, {3, 2, 35, "v2z"}, {1, 0, 40, "u0"}, {2, 6, 99, "w6"}};
  for (const auto& c : cases) {
    SetCondition(c.type, c.color, c.count);
    EXPECT_EQ(AfterStartMark(ExportAddress(1)), std::string("___") + c.code);
  }
}

TEST_F(AddressForms, CountAboveThirtyFiveIsWrittenWithoutCharacterAndKeptOnImport) {
  for (int feverMode : {0, 1}) {
    for (int count : {36, 40, 99}) {
      SetCondition(1, 0, count);
      const std::string address = ExportAddress(feverMode);
      EXPECT_TRUE(address.ends_with("__u0")) << address;
      SetCondition(9, 5, 7);
      ImportAddress(address, feverMode);
      ExpectCondition(1, 0, 7);
    }
  }
}

TEST_F(AddressForms, ConditionCharactersOutsideTheTablesLeaveTheirMembers) {
  const struct {
    const char* text;
    int type, color, count;
  } cases[] = {
      {"?___zz!", 4, 3, 9},   // none in its table
      {"?___x9Z", 4, 3, 9},   // "x" is type 4 already; colour 9 and count "Z" (61) are outside
      {"?___b8", 10, 3, 9},   // type only; the text ends early
      {"?___", 4, 3, 9},      // nothing after the last "__"
      {"?___R7z", 16, 7, 35},
      {"?___U8A", 4, 3, 9},   // the table is case-sensitive; count "A" (36) is the first past "z"
      {"?___y7-", 4, 7, 9},   // "-" and "." stand for 62 and 63, no count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SetCondition(4, 3, 9);
    std::strcpy(Puzzle.conditionColorName, "");
    Puzzle.editorMode = 15;
    ImportAddress(c.text, 0);
    ExpectCondition(c.type, c.color, c.count);
    // The colour name always follows the colour the import leaves.
    EXPECT_STREQ(Puzzle.conditionColorName, c.color == 7 ? "色" : "青");
    EXPECT_EQ(Puzzle.editorMode, 0);
  }
}

TEST_F(AddressForms, ColorNameFollowsTheColorReadAndKeepsItsTextForNone) {
  const char* names[] = {"", "赤", "緑", "青", "黄", "紫", "おじゃま", "色"};
  for (int color = 1; color <= 7; ++color) {
    ImportAddress(std::string("?___2") + static_cast<char>('0' + color), 1);
    EXPECT_STREQ(Puzzle.conditionColorName, names[color]);
  }
  ImportAddress("?___20", 1);
  EXPECT_EQ(Puzzle.conditionColor, 0);
  EXPECT_STREQ(Puzzle.conditionColorName, "色");
  // Values no table gives keep the text too.
  for (int color : {-1, 8, 99}) {
    Puzzle.conditionColor = color;
    SetConditionColorName();
    EXPECT_STREQ(Puzzle.conditionColorName, "色");
  }
}

TEST_F(AddressForms, ClassicPairCodes) {
  // Every complete pair has its own code and comes back; incomplete pairs are left out.
  std::vector<std::string> pairs;
  for (int axis = 1; axis <= 5; ++axis) {
    for (int child = 1; child <= 5; ++child) pairs.push_back({static_cast<char>('0' + axis), static_cast<char>('0' + child)});
  }
  pairs.insert(pairs.begin() + 3, "10");
  pairs.insert(pairs.begin() + 7, "05");
  pairs.insert(pairs.begin() + 11, "00");
  pairs.push_back("21");
  ASSERT_EQ(pairs.size(), 29u);
  pairs.pop_back();  // 28 places
  SetClassicPairs(pairs);
  SetCondition(0, 0, 0);
  const std::string after = AfterStartMark(ExportAddress(0));
  EXPECT_EQ(after, "_01c1o1A1M121e1q1C1O141g1s1E1Q161i1u1G1S181k1w1I1U1__200");

  ImportAddress(fake::clipboard, 0);
  std::vector<std::string> complete;
  for (const std::string& pair : pairs) {
    if (pair[0] != '0' && pair[1] != '0') complete.push_back(pair);
  }
  EXPECT_EQ(ClassicPairs(), Slots(complete, "00"));
}

TEST_F(AddressForms, TwentyEightPairsAndPiecesBothWays) {
  std::vector<std::string> pairs, pieces;
  for (int i = 0; i < SequenceLength; ++i) {
    pairs.push_back({static_cast<char>('1' + i % 5), static_cast<char>('1' + i / 5 % 5)});
    pieces.push_back({static_cast<char>('1' + i % 5), static_cast<char>('1' + i / 5 % 5),
                      static_cast<char>('0' + i % 6), static_cast<char>('0' + i / 6 % 6)});
  }
  SetClassicPairs(pairs);
  SetFeverPieces(pieces);
  SetCondition(0, 0, 0);
  std::string after = AfterStartMark(ExportAddress(0));
  EXPECT_EQ(after.size(), 3u + 56u + 3u);
  SetClassicPairs({});
  ImportAddress(fake::clipboard, 0);
  EXPECT_EQ(ClassicPairs(), pairs);

  after = AfterStartMark(ExportAddress(1));
  EXPECT_EQ(after.size(), 3u + 84u + 3u);
  SetFeverPieces({});
  ImportAddress(fake::clipboard, 1);
  EXPECT_EQ(FeverPieces(), pieces);
}

TEST_F(AddressForms, PieceCharactersThatAreNoCodesLeaveTheirPlaceEmpty) {
  // Pair form: "1", "a", "Z" are no pair codes; the second character of a pair is never looked at.
  ImportAddress("?_c11xaxZ-s!__200", 0);
  EXPECT_EQ(ClassicPairs(), Slots({"12", "00", "00", "00", "33"}, "00"));

  // Fever: a bad first character empties the left cells, a bad second character ("6", "e", "Z")
  // the right cells; the third is never looked at.
  ImportAddress("?_c9xs6xGe1UZ1Oe!0E-__200", 1);
  EXPECT_EQ(FeverPieces(), Slots({"1211", "3300", "4400", "5500", "2500", "1105"}, "0000"));
}

TEST_F(AddressForms, FeverRightCellCodes) {
  const struct {
    const char* piece;
    const char* code;
  } cases[] = {
      {"1200", "c01"}, {"1205", "cE1"}, {"1250", "c51"},
      {"1111", "091"}, {"2222", "ei1"}, {"3333", "sr1"}, {"4444", "GA1"}, {"5555", "UJ1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piece);
    SetFeverPieces({c.piece});
    SetCondition(0, 0, 0);
    EXPECT_EQ(AfterStartMark(ExportAddress(1)), std::string("_") + c.code + "__200");
    ImportAddress(fake::clipboard, 1);
    EXPECT_EQ(FeverPieces()[0], c.piece);
  }
  // A piece with one left cell is left out, whatever its right cells hold.
  SetFeverPieces({"1055", "0255", "3300"});
  EXPECT_EQ(AfterStartMark(ExportAddress(1)), "_s01__200");
}

TEST_F(AddressForms, FeverWriterWritesIronAndHardAsEmptyCells) {
  // They still make the top row: the board part keeps its shape, the cells read back empty.
  SetBoardRows(BottomRows({"800000", "000000", "190000"}));
  SetCondition(0, 0, 0);
  EXPECT_EQ(AfterStartMark(ExportAddress(1)), "000000800___200");
  ImportAddress(fake::clipboard, 1);
  EXPECT_EQ(BoardText(SavedRows), BottomRows({"100000"}));
}

TEST_F(AddressForms, DigitFormBoardWriting) {
  const struct {
    Rows bottom;
    const char* boardPart;
  } cases[] = {
      {{"800000"}, "8"},
      {{"900000", "000000", "000008"}, "9.0.000008"},  // empty row between: "0."
      {{"000009", "000000"}, "0000090"},               // last cell in column 5: no "."; empty row 0: "0"
      {{"123456", "789000"}, "123456789"},
  };
  for (const auto& c : cases) ExpectBoardPart(c.bottom, c.boardPart);

  // Thirteen full rows, 28 pairs and a count character: 140 characters after the "~".
  SetBoardRows(Rows(SavedRows, "989898"));
  SetClassicPairs(std::vector<std::string>(SequenceLength, "35"));
  SetCondition(16, 7, 35);
  EXPECT_EQ(AfterStartMark(ExportAddress(0)).size(), 140u);
}

TEST_F(AddressForms, DigitFormBoardReading) {
  const struct {
    const char* boardPart;
    Rows bottom;
    int topRow;
  } cases[] = {
      {"", {}, -1},
      {".123", {"000000", "123000"}, 1},                  // "." first: an empty top row
      {"123456.8", {"123456", "000000", "800000"}, 2},    // "." after a full row: a whole empty row
      {"12", {"120000"}, 0},                              // short last row
      {"1a3", {"103000"}, 0},                             // a letter takes a place, left empty
      {"12.34x6789", {"120000", "340678", "900000"}, 2},
      {"...", {"000000", "000000", "000000"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boardPart);
    SetBoardRows(Rows(SavedRows, "333333"));
    Puzzle.Board[1][13] = 4;
    ImportAddress(std::string("?~") + c.boardPart + "_c1__G1c", 0);
    EXPECT_EQ(BoardText(SavedRows), BottomRows(c.bottom));
    EXPECT_EQ(Puzzle.urlTopRow, c.topRow);
    EXPECT_EQ(Puzzle.urlCellCount, 6 * (c.topRow + 1));
    EXPECT_EQ(Puzzle.Board[1][13], 4);  // the piece waiting above the board stays
    EXPECT_EQ(ClassicPairs()[0], "12");
    ExpectCondition(7, 1, 12);
  }
}

}  // namespace
