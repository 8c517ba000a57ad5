// Every puzzle and address of the independently worked-out address cases, both ways.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "exchange/address.h"
#include "exchange_support.h"
#include "fake_platform.h"
#include "rules/records.h"
#include "test_support.h"

namespace {

using nlohmann::json;

// Parses the case file on first use only; every later call returns the same parsed cases.
const json& AddressCases() {
  static const json cases = [] {
    std::ifstream file(MORVIK_TEST_DATA "/address_cases.json");
    return json::parse(file);
  }();
  return cases;
}

std::vector<std::string> Strings(const json& list) { return list.get<std::vector<std::string>>(); }

// Each write case builds its puzzle from the JSON, exports it and checks the form, the path, the
// text after the start mark, and that the clipboard received UrlBuffer's text in exactly one
// write.
TEST(AddressCases, EveryPuzzleWritesItsAddress) {
  // An empty list would let the loop pass with nothing checked, so the test fails first.
  ASSERT_FALSE(AddressCases()["writes"].empty());
  for (const json& c : AddressCases()["writes"]) {
    SCOPED_TRACE(c["name"].get<std::string>());
    const json& puzzle = c["puzzle"];
    // Records and the fake platform are reset per case, so the clipboard text and write count come
    // from this case alone.
    ResetRecords();
    fake::Reset();
    SetBoardRows(Strings(puzzle["board"]));
    SetClassicPairs(Strings(puzzle["classic"]));
    SetFeverPieces(Strings(puzzle["fever"]));
    Puzzle.conditionType = puzzle["conditionType"];
    Puzzle.conditionCount = puzzle["conditionCount"];
    Puzzle.conditionColor = puzzle["conditionColor"];
    Puzzle.editorMode = 16;

    Puzzle.feverMode = static_cast<uint8_t>(puzzle["feverMode"].get<int>());
    const UrlForm written = ExportUrl();
    const std::string address = fake::clipboard;

    const std::string form = c["form"];
    // Any form other than fever or digit is expected to be the classic pair form.
    const UrlForm expected = form == "fever"   ? UrlForm::Fever
                             : form == "digit" ? UrlForm::ClassicDigit
                                               : UrlForm::ClassicPair;
    EXPECT_EQ(written, expected);
    const char* path = form == "fever" ? "/simu/fever/pfn.html?" : form == "digit" ? "/simu/pn.html?~" : "/simu/pn.html?";
    EXPECT_NE(address.find(path), std::string::npos) << address;
    EXPECT_EQ(AfterStartMark(address), c["afterMark"].get<std::string>());
    EXPECT_EQ(address, std::string(Puzzle.UrlBuffer));
    EXPECT_EQ(fake::clipboardWrites, 1);
    EXPECT_EQ(Puzzle.editorMode, 0);
  }
}

// Each read case imports its text under the case's fever mode and compares the board, both
// sequences, the condition fields and editorMode with the expected puzzle.
TEST(AddressCases, EveryAddressReadsIntoItsPuzzle) {
  ASSERT_FALSE(AddressCases()["reads"].empty());
  for (const json& c : AddressCases()["reads"]) {
    SCOPED_TRACE(c["name"].get<std::string>());
    const json& expect = c["expect"];
    ResetRecords();
    Puzzle.editorMode = 15;

    ImportAddress(c["text"], c["feverMode"]);

    EXPECT_EQ(BoardText(SavedRows), Strings(expect["board"]));
    EXPECT_EQ(ClassicPairs(), Strings(expect["classic"]));
    EXPECT_EQ(FeverPieces(), Strings(expect["fever"]));
    EXPECT_EQ(Puzzle.conditionType, expect["conditionType"].get<int>());
    EXPECT_EQ(Puzzle.conditionColor, expect["conditionColor"].get<int>());
    EXPECT_EQ(Puzzle.conditionCount, expect["conditionCount"].get<int>());
    EXPECT_EQ(Puzzle.editorMode, 0);
  }
}

}  // namespace
