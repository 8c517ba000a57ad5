// The address screens, run frame by frame through the real loop on the fake platform: which reader
// or writer Enter runs, what reaches UrlBuffer from the clipboard, and what reaches the clipboard.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "front/front.h"
#include "rules/records.h"
#include "test_support.h"

namespace {

class AddressScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRecords();
    ResetFrontGlobals();
    fake::Reset();
  }

  // Opens the screen with its menu key, then presses Enter in the last frame, which also holds Esc,
  // so that the last frame drawn is the one in which Enter acted.
  static void OpenAndEnter(int screenKey) {
    fake::PushFrameKeys({screenKey});
    fake::PushFrameKeys({KeyEnter, KeyEsc});
    ASSERT_EQ(RunMainLoop(), 0);
  }
  static void Import(const std::string& clipboard) {
    fake::clipboard = clipboard;
    fake::clipboardHasText = true;
    OpenAndEnter(KeyI);
  }
  static void Export() { OpenAndEnter(KeyO); }

  // The clipboard text after its first "?".
  static std::string AfterQuestionMark() {
    const size_t mark = fake::clipboard.find('?');
    return mark == std::string::npos ? "(no ?)" : fake::clipboard.substr(mark + 1);
  }
};

// Rows count-1 .. 0 of Board as text, top row first. (The support helper of the same name is hidden
// by the board's row-count constant.)
std::vector<std::string> Rows(int count) {
  std::vector<std::string> rows;
  for (int row = count - 1; row >= 0; --row) {
    std::string text;
    for (int column = 0; column < BoardColumns; ++column) text += std::to_string(Puzzle.Board[column][row]);
    rows.push_back(text);
  }
  return rows;
}

std::vector<std::string> ClassicPairs(int count) {
  std::vector<std::string> pairs;
  for (int i = 0; i < count; ++i) {
    pairs.push_back(std::to_string(Puzzle.ClassicSequence[i][0]) + std::to_string(Puzzle.ClassicSequence[i][1]));
  }
  return pairs;
}

std::vector<std::string> FeverPieces(int count) {
  std::vector<std::string> pieces;
  for (int i = 0; i < count; ++i) {
    std::string piece;
    for (int cell = 0; cell < 4; ++cell) piece += std::to_string(Puzzle.FeverSequence[i][cell]);
    pieces.push_back(piece);
  }
  return pieces;
}

const std::string ClassicBeginning = "http://host.invalid/simu/pn.html?";
const std::string FeverBeginning = "http://host.invalid/simu/fever/pfn.html?";

TEST_F(AddressScreensTest, ClassicImportLooksForTheStartMarkOnlyInTheFirst100Characters) {
  struct Case {
    int padding;
    bool read;
  };
  for (const Case c : {Case{0, true}, Case{99, true}, Case{100, false}, Case{400, false}}) {
    SCOPED_TRACE(c.padding);
    SetUp();
    SetBoardRows({"777777"});
    Import(std::string(static_cast<size_t>(c.padding), 'x') + "?5Mao4_c1s181__v2z");
    if (c.read) {
      EXPECT_EQ(Puzzle.editorMode, 0);
      EXPECT_EQ(Rows(2), (std::vector<std::string>{"000560", "123004"}));
    } else {
      EXPECT_EQ(Puzzle.editorMode, 15);
      EXPECT_EQ(Rows(1), std::vector<std::string>{"777777"});
    }
  }
}

TEST_F(AddressScreensTest, ClassicImportChoosesTheReaderByTheCharacterAfterTheFirstQuestionMark) {
  // The same characters read as a digit-form board after "?~" and as pair-form board code after "?".
  Import(ClassicBeginning + "~8___200");
  EXPECT_EQ(Puzzle.editorMode, 0);
  EXPECT_EQ(Rows(1), std::vector<std::string>{"800000"});

  SetUp();
  Import(ClassicBeginning + "8___200");
  EXPECT_EQ(Puzzle.editorMode, 0);
  EXPECT_EQ(Rows(1), std::vector<std::string>{"000010"});

  // Only the character after the first "?" counts: a later "?~" does not make it the digit form,
  // and a "?" at index 99 is still followed by the character at index 100.
  SetUp();
  Import(ClassicBeginning + "8___200&back=?~9");
  EXPECT_EQ(Rows(1), std::vector<std::string>{"000010"});

  SetUp();
  Import(std::string(99, 'x') + "?~8___200");
  EXPECT_EQ(Puzzle.editorMode, 0);
  EXPECT_EQ(Rows(1), std::vector<std::string>{"800000"});

  SetUp();
  Import(ClassicBeginning + "~009.0.112233807_c1s181__G1c");
  EXPECT_EQ(Rows(4), (std::vector<std::string>{"009000", "000000", "112233", "807000"}));
  EXPECT_EQ(ClassicPairs(4), (std::vector<std::string>{"12", "33", "51", "00"}));
  EXPECT_EQ(Puzzle.conditionType, 7);
  EXPECT_EQ(Puzzle.conditionColor, 1);
  EXPECT_EQ(Puzzle.conditionCount, 12);
}

TEST_F(AddressScreensTest, ImportWithoutTextOnTheClipboard) {
  // A stale address left in the buffer must not be read again: the buffer is emptied first.
  for (int fever : {0, 1}) {
    SCOPED_TRACE(fever);
    SetUp();
    Puzzle.feverMode = static_cast<uint8_t>(fever);
    SetBoardRows({"123450"});
    Puzzle.FeverSequence[0][0] = 1;
    Puzzle.FeverSequence[0][1] = 2;
    std::strcpy(Puzzle.UrlBuffer, "http://host.invalid/simu/pn.html?5Mao4_c1s181__v2z");
    fake::clipboardHasText = false;
    OpenAndEnter(KeyI);

    EXPECT_EQ(std::string(Puzzle.UrlBuffer), "");
    if (fever == 0) {
      // Nothing to read: the screen stays open and the puzzle is kept.
      EXPECT_EQ(Puzzle.editorMode, 15);
      EXPECT_EQ(Rows(1), std::vector<std::string>{"123450"});
    } else {
      // The fever reader runs on the empty text and empties the board and the pieces.
      EXPECT_EQ(Puzzle.editorMode, 0);
      EXPECT_EQ(Rows(1), std::vector<std::string>{"000000"});
      EXPECT_EQ(FeverPieces(1), std::vector<std::string>{"0000"});
    }
  }
}

TEST_F(AddressScreensTest, FeverImportRunsTheFeverReader) {
  Puzzle.feverMode = 1;
  Import(FeverBeginning + "4M9io_c01s41OE1GA1801__u05");
  EXPECT_EQ(Puzzle.editorMode, 0);
  EXPECT_EQ(Rows(2), (std::vector<std::string>{"000460", "112230"}));
  EXPECT_EQ(FeverPieces(6), (std::vector<std::string>{"1200", "3340", "2505", "4444", "5100", "0000"}));
  EXPECT_EQ(Puzzle.conditionType, 1);
  EXPECT_EQ(Puzzle.conditionColor, 0);
  EXPECT_EQ(Puzzle.conditionCount, 5);
}

TEST_F(AddressScreensTest, ClipboardTextLongerThanTheBufferIsCut) {
  Import(std::string(5000, 'x'));
  EXPECT_EQ(Puzzle.editorMode, 15);
  EXPECT_EQ(std::strlen(Puzzle.UrlBuffer), 999u);

  // An address followed by a long tail still reads from what fits.
  SetUp();
  Import(ClassicBeginning + "5Mao4_c1s181__v2z" + std::string(3000, 'x'));
  EXPECT_EQ(Puzzle.editorMode, 0);
  EXPECT_EQ(Rows(2), (std::vector<std::string>{"000560", "123004"}));
}

TEST_F(AddressScreensTest, ClassicExportTakesTheDigitFormOnlyForIronOrHardInRows0To12) {
  struct Case {
    int column, row, code;
    std::string afterMark;
  };
  std::string emptyRows11;  // rows 11 to 1, each empty
  for (int row = 11; row >= 1; --row) emptyRows11 += "0.";
  for (const Case& c : {
           Case{0, 0, CellIron, "~8___200"},
           Case{5, 12, CellHard, "~000009" + emptyRows11 + "0___200"},
           Case{2, 12, CellIron, "~008." + emptyRows11 + "0___200"},
           Case{0, 0, CellHard, "~9___200"},
           Case{2, 13, CellIron, "___200"},
           Case{5, 15, CellHard, "___200"},
           Case{0, 0, CellWall, "U00___200"},
       }) {
    SCOPED_TRACE(std::to_string(c.code) + " at " + std::to_string(c.column) + "," + std::to_string(c.row));
    SetUp();
    // Counts left over from before must not decide the form: the statistics are run afresh.
    Puzzle.ironCount = 1;
    Puzzle.hardCount = 1;
    std::memset(Puzzle.UrlBuffer, 'x', sizeof Puzzle.UrlBuffer);
    Puzzle.Board[c.column][c.row] = c.code;
    Export();

    EXPECT_EQ(Puzzle.editorMode, 0);
    EXPECT_EQ(fake::clipboardWrites, 1);
    EXPECT_NE(fake::clipboard.find("/simu/pn.html?"), std::string::npos) << fake::clipboard;
    EXPECT_EQ(AfterQuestionMark(), c.afterMark);
    // The buffer was emptied before the writer ran: nothing stale follows the address.
    const size_t end = std::strlen(Puzzle.UrlBuffer);
    EXPECT_EQ(std::string(Puzzle.UrlBuffer), fake::clipboard);
    for (size_t i = end; i < sizeof Puzzle.UrlBuffer; ++i) ASSERT_EQ(Puzzle.UrlBuffer[i], 0) << i;
  }
}

TEST_F(AddressScreensTest, FeverExportAlwaysTakesTheFeverForm) {
  Puzzle.feverMode = 1;
  SetBoardRows({"800000", "123459"});
  Puzzle.FeverSequence[0][0] = 1;
  Puzzle.FeverSequence[0][1] = 2;
  Puzzle.conditionType = 1;
  Puzzle.conditionCount = 5;
  Export();

  EXPECT_EQ(Puzzle.editorMode, 0);
  EXPECT_EQ(fake::clipboard.find("/simu/pn.html"), std::string::npos) << fake::clipboard;
  const size_t mark = fake::clipboard.find("/simu/fever/pfn.html?");
  ASSERT_NE(mark, std::string::npos) << fake::clipboard;
  const std::string afterMark = AfterQuestionMark();
  EXPECT_NE(afterMark.substr(0, 1), "~");
  // Six board characters (rows 1 and 0), then the one piece and the condition.
  ASSERT_GE(afterMark.size(), 6u);
  EXPECT_EQ(afterMark.substr(6), "_c01__u05");
}

TEST_F(AddressScreensTest, EnterActsOnlyOnTheAddressScreensAndTheirFrameShowsTheMenu) {
  // Enter in the menu reads nothing.
  fake::clipboard = ClassicBeginning + "5Mao4_c1s181__v2z";
  fake::clipboardHasText = true;
  fake::PushFrameKeys({KeyEnter, KeyEsc});
  RunMainLoop();
  EXPECT_EQ(Rows(1), std::vector<std::string>{"000000"});
  EXPECT_EQ(fake::clipboardWrites, 0);

  // The frame in which Enter reads the address is drawn as the menu, with the new board.
  SetUp();
  Import(ClassicBeginning + "5Mao4_c1s181__v2z");
  const std::vector<fake::DrawCall> frame = fake::LastFrameDraws();
  EXPECT_TRUE(fake::HasText(frame, 20, 80, "Esc:終了"));
  EXPECT_FALSE(fake::HasText(frame, 20, 70, "エンターキーを押してください"));
}

// The independently worked-out cases: every puzzle exported through the screen gives the expected
// form and text, and every address imported through it leaves the expected puzzle.
nlohmann::json AddressCases() {
  std::ifstream in(MORVIK_TEST_DATA "/address_cases.json");
  return nlohmann::json::parse(in);
}

TEST_F(AddressScreensTest, ExportsOfTheWorkedOutCases) {
  const nlohmann::json cases = AddressCases();
  ASSERT_FALSE(cases["writes"].empty());
  for (const auto& c : cases["writes"]) {
    SCOPED_TRACE(c["name"].get<std::string>());
    SetUp();
    const auto& puzzle = c["puzzle"];
    SetBoardRows(puzzle["board"].get<std::vector<std::string>>());
    for (int i = 0; i < SequenceLength; ++i) {
      const std::string pair = puzzle["classic"][i];
      const std::string piece = puzzle["fever"][i];
      for (int k = 0; k < 2; ++k) Puzzle.ClassicSequence[i][k] = pair[k] - '0';
      for (int k = 0; k < 4; ++k) Puzzle.FeverSequence[i][k] = piece[k] - '0';
    }
    Puzzle.conditionType = puzzle["conditionType"];
    Puzzle.conditionCount = puzzle["conditionCount"];
    Puzzle.conditionColor = puzzle["conditionColor"];
    Puzzle.feverMode = static_cast<uint8_t>(puzzle["feverMode"].get<int>());
    Export();

    const std::string form = c["form"];
    const std::string page = form == "fever" ? "/simu/fever/pfn.html?" : "/simu/pn.html?";
    const std::string mark = form == "digit" ? "~" : "";
    EXPECT_NE(fake::clipboard.find(page), std::string::npos) << fake::clipboard;
    EXPECT_EQ(AfterQuestionMark(), mark + c["afterMark"].get<std::string>());
    EXPECT_EQ(Puzzle.editorMode, 0);
  }
}

TEST_F(AddressScreensTest, ImportsOfTheWorkedOutCases) {
  const nlohmann::json cases = AddressCases();
  ASSERT_FALSE(cases["reads"].empty());
  for (const auto& c : cases["reads"]) {
    SCOPED_TRACE(c["name"].get<std::string>());
    SetUp();
    Puzzle.feverMode = static_cast<uint8_t>(c["feverMode"].get<int>());
    Import(c["text"]);

    const auto& expect = c["expect"];
    EXPECT_EQ(Puzzle.editorMode, 0);
    EXPECT_EQ(Rows(SavedRows), expect["board"].get<std::vector<std::string>>());
    EXPECT_EQ(ClassicPairs(SequenceLength), expect["classic"].get<std::vector<std::string>>());
    EXPECT_EQ(FeverPieces(SequenceLength), expect["fever"].get<std::vector<std::string>>());
    EXPECT_EQ(Puzzle.conditionType, expect["conditionType"].get<int>());
    EXPECT_EQ(Puzzle.conditionColor, expect["conditionColor"].get<int>());
    EXPECT_EQ(Puzzle.conditionCount, expect["conditionCount"].get<int>());
  }
}

}  // namespace
