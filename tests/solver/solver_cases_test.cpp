// Every puzzle of the independently worked-out solver cases, checked exactly: moves resolved, answers,
// shapes, every listed answer board, and the board and classic sequence after the solve.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rules/records.h"
#include "solver/solver.h"
#include "test_support.h"

namespace {

using nlohmann::json;
using Rows = std::vector<std::string>;

const json& Cases() {
  static const json cases = [] {
    std::ifstream file(MORVIK_TEST_DATA "/solver_cases.json");
    return json::parse(file)["cases"];
  }();
  return cases;
}

// Writes a case's puzzle into the records, over whatever they hold.
void LoadPuzzle(const json& puzzle) {
  SetBoardRows(puzzle["board"].get<Rows>());
  for (int i = 0; i < SequenceLength; ++i) {
    const std::string pair = puzzle["classic"][i];
    const std::string piece = puzzle["fever"][i];
    for (int j = 0; j < 2; ++j) Puzzle.ClassicSequence[i][j] = pair[j] - '0';
    for (int j = 0; j < 4; ++j) Puzzle.FeverSequence[i][j] = piece[j] - '0';
  }
  Puzzle.conditionType = puzzle["conditionType"];
  Puzzle.conditionCount = puzzle["conditionCount"];
  Puzzle.conditionColor = puzzle["conditionColor"];
  Puzzle.feverMode = static_cast<uint8_t>(puzzle["feverMode"].get<int>());
}

void Solve() {
  movesResolved = 0;
  RunSolver(Puzzle.conditionType);
}

Rows ClassicText() {
  Rows pairs;
  for (const auto& pair : Puzzle.ClassicSequence) {
    pairs.push_back(std::string{static_cast<char>('0' + pair[0]), static_cast<char>('0' + pair[1])});
  }
  return pairs;
}

void ExpectResults(const json& expect) {
  EXPECT_EQ(movesResolved, expect["moves"].get<int64_t>());
  ASSERT_EQ(Puzzle.answerCount, expect["answerCount"].get<int>());
  ASSERT_EQ(Puzzle.shapeCount, expect["shapeCount"].get<int>());
  EXPECT_EQ(std::vector<int>(Puzzle.ShapeAnswers, Puzzle.ShapeAnswers + Puzzle.shapeCount),
            expect["ShapeAnswers"].get<std::vector<int>>());
  EXPECT_EQ(std::vector<int>(Puzzle.AnswerLastStep, Puzzle.AnswerLastStep + Puzzle.answerCount),
            expect["AnswerLastStep"].get<std::vector<int>>());
  for (const auto& [key, boards] : expect["answers"].items()) {
    const int answer = std::stoi(key);
    SCOPED_TRACE("answer " + key);
    ASSERT_EQ(static_cast<int>(boards.size()), Puzzle.AnswerLastStep[answer] + 1);
    for (int step = 0; step <= Puzzle.AnswerLastStep[answer]; ++step) {
      EXPECT_EQ(SavedBoardText(Puzzle.SolutionStore[answer][step]), boards[step].get<Rows>()) << "board " << step;
    }
  }
  EXPECT_EQ(BoardText(BoardRows), expect["boardAfter"].get<Rows>());
  EXPECT_EQ(ClassicText(), expect["classicAfter"].get<Rows>());
  EXPECT_EQ(Puzzle.editorMode, 10);
  EXPECT_EQ(Puzzle.pieceIndex, 0);
  EXPECT_EQ(Chain.historyStep, 0);
}

class SolverCase : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ResetRecords(); }
  const json& Case() const { return Cases()[static_cast<size_t>(GetParam())]; }
};

TEST_P(SolverCase, GivesTheExpectedResults) {
  LoadPuzzle(Case()["puzzle"]);
  Solve();
  ExpectResults(Case()["expect"]);
}

// A second solve of the same puzzle starts from the board and sequence the first one left.
TEST_P(SolverCase, GivesTheSameResultsWhenSolvedAgain) {
  LoadPuzzle(Case()["puzzle"]);
  Solve();
  Solve();
  ExpectResults(Case()["expect"]);
}

INSTANTIATE_TEST_SUITE_P(AllCases, SolverCase, ::testing::Range(0, static_cast<int>(Cases().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string name = Cases()[static_cast<size_t>(info.param)]["name"];
                           for (char& ch : name) {
                             if (ch == '-') ch = '_';
                           }
                           return name;
                         });

const json& CaseNamed(const std::string& name) {
  for (const json& entry : Cases()) {
    if (entry["name"] == name) return entry;
  }
  static const json none;
  ADD_FAILURE() << "no case " << name;
  return none;
}

// Answers that meet the condition before their board count reaches the piece count take their own
// last board as their final shape, so what an earlier solve left in the store plays no part.
TEST(SolverStore, ShortAnswersDoNotReadBoardsOfAnEarlierSolve) {
  ResetRecords();
  for (const char* earlier : {"t01-classic-1008", "t03-fever-1019"}) {
    LoadPuzzle(CaseNamed(earlier)["puzzle"]);
    Solve();
  }
  for (const char* name : {"t09-classic-1046", "t00-fever-1007"}) {
    SCOPED_TRACE(name);
    LoadPuzzle(CaseNamed(name)["puzzle"]);
    Solve();
    ExpectResults(CaseNamed(name)["expect"]);
  }
}

}  // namespace
