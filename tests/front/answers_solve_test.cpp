// Browsing the answers of a real solve, run frame by frame through the loop: the puzzles and their
// answers' boards come from the independently worked-out solver cases.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "front/front.h"
#include "rules/records.h"
#include "front_support.h"
#include "test_support.h"

namespace {

using Rows = std::vector<std::string>;
using nlohmann::json;

using AnswersSolveTest = FrontTest;

const json& SolverCase(const std::string& name) {
  static const json cases = [] {
    std::ifstream in(std::string(MORVIK_TEST_DATA) + "/solver_cases.json");
    return json::parse(in)["cases"];
  }();
  for (const json& c : cases) {
    if (c["name"] == name) return c;
  }
  ADD_FAILURE() << "no solver case " << name;
  return cases[0];
}

void SetPieces(const json& puzzle) {
  for (int i = 0; i < SequenceLength; ++i) {
    const std::string pair = puzzle["classic"][static_cast<size_t>(i)];
    const std::string piece = puzzle["fever"][static_cast<size_t>(i)];
    for (int k = 0; k < 2; ++k) Puzzle.ClassicSequence[i][k] = pair[static_cast<size_t>(k)] - '0';
    for (int k = 0; k < 4; ++k) Puzzle.FeverSequence[i][k] = piece[static_cast<size_t>(k)] - '0';
  }
}

// Enters the puzzle and solves it with F from the menu.
void Solve(const json& puzzle) {
  SetBoardRows(puzzle["board"].get<Rows>());
  SetPieces(puzzle);
  Puzzle.conditionType = puzzle["conditionType"];
  Puzzle.conditionCount = puzzle["conditionCount"];
  Puzzle.conditionColor = puzzle["conditionColor"];
  Puzzle.feverMode = puzzle["feverMode"];
  PlayTaps({{KeyF}});
  ASSERT_EQ(Puzzle.editorMode, 10);
}

// Steps through the shown answer with Down to its last board and one Down beyond, checking each
// board, then back with Up to the first board and one Up beyond.
void WalkShownAnswer(const json& boards) {
  const size_t last = boards.size() - 1;
  for (size_t step = 0; step <= last; ++step) {
    ASSERT_EQ(BoardText(SavedRows), boards[step].get<Rows>()) << "board " << step;
    PlayTaps({{KeyDown}});
  }
  EXPECT_EQ(BoardText(SavedRows), boards[last].get<Rows>()) << "Down on the last board";
  for (size_t step = last; step-- > 0;) PlayTaps({{KeyUp}});
  EXPECT_EQ(BoardText(SavedRows), boards[0].get<Rows>());
  PlayTaps({{KeyUp}});
  EXPECT_EQ(BoardText(SavedRows), boards[0].get<Rows>()) << "Up on the first board";
}

TEST_F(AnswersSolveTest, AnswersChosenByNumberAndByShapeShowTheirBoards) {
  struct Case {
    const char* name;
    int answer;  // 1-based, as typed
    int shape;   // 1-based, as typed
  };
  // The fever case has fewer shapes than answers: its 29th shape is first found with the 44th answer.
  for (const Case& c : {Case{"t03-classic-1017", 7, 16}, Case{"t03-fever-1019", 41, 29}}) {
    SCOPED_TRACE(c.name);
    ResetRecords();
    fake::Reset();
    const json& solverCase = SolverCase(c.name);
    const json& expect = solverCase["expect"];
    Solve(solverCase["puzzle"]);
    ASSERT_EQ(Puzzle.answerCount, expect["answerCount"].get<int>());

    fake::QueueNumber(c.answer);
    PlayTaps({{KeyF}});
    EXPECT_EQ(fake::NumberRequests().back().maxValue, expect["answerCount"].get<int>());
    EXPECT_EQ(Puzzle.editorMode, 12);
    WalkShownAnswer(expect["answers"][std::to_string(c.answer - 1)]);

    fake::QueueNumber(c.shape);
    PlayTaps({{KeyG}});
    EXPECT_EQ(fake::NumberRequests().back().maxValue, expect["shapeCount"].get<int>());
    EXPECT_EQ(Puzzle.editorMode, 14);
    const int first = expect["ShapeAnswers"][static_cast<size_t>(c.shape - 1)];
    EXPECT_EQ(Puzzle.shownAnswer, first + 1);
    WalkShownAnswer(expect["answers"][std::to_string(first)]);

    // B and F together in mode 14: the answer prompt, then B and G together: the shape prompt.
    fake::QueueNumber(1);
    PlayTaps({{KeyDown}, {KeyB, KeyF}});
    EXPECT_EQ(Puzzle.editorMode, 12);
    EXPECT_EQ(fake::NumberRequests().back().maxValue, expect["answerCount"].get<int>());
    EXPECT_EQ(BoardText(SavedRows), expect["answers"]["0"][0].get<Rows>());
    fake::QueueNumber(1);
    PlayTaps({{KeyB, KeyG}});
    EXPECT_EQ(Puzzle.editorMode, 14);
    EXPECT_EQ(fake::NumberRequests().back().maxValue, expect["shapeCount"].get<int>());
    EXPECT_EQ(Puzzle.shownAnswer, expect["ShapeAnswers"][0].get<int>() + 1);

    // A goes back to the menu with the solver's start board.
    PlayTaps({{KeyA}});
    EXPECT_EQ(Puzzle.editorMode, 0);
    EXPECT_EQ(BoardText(SavedRows), expect["answers"]["0"][0].get<Rows>());
  }
}

TEST_F(AnswersSolveTest, NoAnswerAndAFullStoreOpenNoPrompt) {
  // No answer.
  Solve(SolverCase("t00-classic-1001")["puzzle"]);
  ASSERT_EQ(Puzzle.answerCount, 0);
  PlayTaps({{KeyF}});
  EXPECT_EQ(Puzzle.editorMode, 10);

  // More answers than the store holds: purple pairs pop against the purple columns in many ways.
  ResetRecords();
  SetBoardRows({"505050", "515151"});
  const int pairs[3][2] = {{1, 2}, {3, 4}, {5, 5}};
  for (int i = 0; i < 3; ++i) {
    Puzzle.ClassicSequence[i][0] = pairs[i][0];
    Puzzle.ClassicSequence[i][1] = pairs[i][1];
  }
  Puzzle.conditionType = 1;
  Puzzle.conditionCount = 1;
  PlayTaps({{KeyF}});
  ASSERT_EQ(Puzzle.editorMode, 10);
  ASSERT_EQ(Puzzle.answerCount, AnswerCapacity);
  PlayTaps({{KeyF}});
  EXPECT_EQ(Puzzle.editorMode, 10);
  EXPECT_TRUE(fake::NumberRequests().empty());
}

}  // namespace
