// Browsing the answers: the result screen, the two number prompts and stepping through an answer's
// boards, run frame by frame through the loop on the fake platform over a store filled by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_platform.h"
#include "front/front.h"
#include "rules/records.h"
#include "front_support.h"
#include "test_support.h"

namespace {

const char* const kPromptText = "表示したい解答番号を入力してください";

using AnswersTest = FrontTest;

// Board s of answer a has a + 1 in cell (0, 0) and s + 1 in cell (1, 0), so the bottom row reads
// which board is shown.
std::string BoardMark(int answer, int step) {
  return std::string{static_cast<char>('1' + answer), static_cast<char>('1' + step)} + "0000";
}

// The result screen after a solve with the given answers (their last board indices) and shapes
// (their first answers).
void SolvedWith(const std::vector<int>& lastSteps, const std::vector<int>& shapeAnswers) {
  Puzzle.editorMode = 10;
  Puzzle.answerCount = static_cast<int32_t>(lastSteps.size());
  for (size_t a = 0; a < lastSteps.size(); ++a) {
    Puzzle.AnswerLastStep[a] = lastSteps[a];
    for (int s = 0; s <= lastSteps[a]; ++s) {
      Puzzle.SolutionStore[a][s][0][0] = static_cast<int32_t>(a) + 1;
      Puzzle.SolutionStore[a][s][1][0] = s + 1;
    }
  }
  Puzzle.shapeCount = static_cast<int32_t>(shapeAnswers.size());
  for (size_t k = 0; k < shapeAnswers.size(); ++k) Puzzle.ShapeAnswers[k] = shapeAnswers[k];
}

std::string ShownRow() { return BoardText(1)[0]; }

TEST_F(AnswersTest, FOpensTheAnswerPromptOnlyForOneTo999Answers) {
  struct Case {
    int answers;
    bool opens;
  };
  for (const Case c : {Case{0, false}, Case{1, true}, Case{999, true}, Case{1000, false}}) {
    SCOPED_TRACE(c.answers);
    ResetRecords();
    fake::Reset();
    Puzzle.editorMode = 10;
    Puzzle.answerCount = c.answers;
    Puzzle.shapeCount = c.answers;
    fake::QueueNumber(1);
    PlayTaps({{KeyF}});
    if (c.opens) {
      ASSERT_EQ(fake::NumberRequests().size(), 1u);
      const fake::NumberRequest& request = fake::NumberRequests()[0];
      EXPECT_EQ(request.x, 20);
      EXPECT_EQ(request.y, 120);
      EXPECT_EQ(request.maxValue, c.answers);
      EXPECT_EQ(request.minValue, 1);
      EXPECT_EQ(request.cancelAllowed, 0);
      EXPECT_TRUE(fake::HasText(fake::Draws(), 20, 100, kPromptText));
      EXPECT_TRUE(fake::HasText(fake::Draws(), 100, 20, "解答表示(置き方)"));
      EXPECT_EQ(Puzzle.editorMode, 12);
      EXPECT_EQ(Puzzle.shownAnswer, 1);
    } else {
      EXPECT_TRUE(fake::NumberRequests().empty());
      EXPECT_EQ(Puzzle.editorMode, 10);
      EXPECT_EQ(Puzzle.shownAnswer, 0);
    }
  }
}

TEST_F(AnswersTest, DownAndUpStayWithinTheChosenAnswer) {
  SolvedWith({2, 3, 1}, {0, 2});
  fake::QueueNumber(2);
  PlayTaps({{KeyF}});
  EXPECT_EQ(Puzzle.editorMode, 12);
  EXPECT_EQ(ShownRow(), BoardMark(1, 0));

  PlayTaps({{KeyUp}});  // on the first board
  EXPECT_EQ(ShownRow(), BoardMark(1, 0));
  PlayTaps({{KeyDown}, {KeyDown}});
  EXPECT_EQ(ShownRow(), BoardMark(1, 2));
  PlayTaps({{KeyDown, KeyUp}});  // together: no change before the last board
  EXPECT_EQ(ShownRow(), BoardMark(1, 2));
  PlayTaps({{KeyDown}, {KeyDown}});  // the second is on the last board
  EXPECT_EQ(ShownRow(), BoardMark(1, 3));
  EXPECT_EQ(Puzzle.shownStep, 3);
  PlayTaps({{KeyDown, KeyUp}});  // together on the last board: one back
  EXPECT_EQ(ShownRow(), BoardMark(1, 2));
  PlayTaps({{KeyUp}, {KeyUp}, {KeyUp}});
  EXPECT_EQ(ShownRow(), BoardMark(1, 0));

  // Choosing the same answer again starts it over at its first board.
  PlayTaps({{KeyDown}});
  fake::QueueNumber(2);
  PlayTaps({{KeyB}});
  EXPECT_EQ(Puzzle.shownStep, 0);
  EXPECT_EQ(ShownRow(), BoardMark(1, 0));
}

TEST_F(AnswersTest, GChoosesAnAnswerByItsShape) {
  SolvedWith({2, 3, 1}, {0, 2});
  fake::QueueNumber(1);
  fake::QueueNumber(2);
  PlayTaps({{KeyF}, {KeyG}});

  ASSERT_EQ(fake::NumberRequests().size(), 2u);
  EXPECT_EQ(fake::NumberRequests()[1].maxValue, 2);
  EXPECT_EQ(fake::NumberRequests()[1].minValue, 1);
  EXPECT_TRUE(fake::HasText(fake::Draws(), 100, 20, "解答表示(形違い)"));
  EXPECT_EQ(Puzzle.editorMode, 14);
  EXPECT_EQ(Puzzle.shownAnswer, 3);  // shape 2 was first found with the third answer
  EXPECT_EQ(ShownRow(), BoardMark(2, 0));

  // Browsing by shape stops at the answer's last board too.
  PlayTaps({{KeyDown}, {KeyDown}});
  EXPECT_EQ(ShownRow(), BoardMark(2, 1));
  PlayTaps({{KeyUp}, {KeyUp}});
  EXPECT_EQ(ShownRow(), BoardMark(2, 0));
}

TEST_F(AnswersTest, OfTwoPromptKeysInOneFrameTheSecondWins) {
  SolvedWith({2, 3, 1}, {0, 2});
  fake::QueueNumber(1);
  PlayTaps({{KeyF}});
  ASSERT_EQ(Puzzle.editorMode, 12);

  // B and G in mode 12: the shape prompt.
  fake::QueueNumber(1);
  PlayTaps({{KeyB, KeyG}});
  ASSERT_EQ(fake::NumberRequests().size(), 2u);
  EXPECT_EQ(fake::NumberRequests()[1].maxValue, 2);
  EXPECT_EQ(Puzzle.editorMode, 14);
  EXPECT_EQ(Puzzle.shownAnswer, 1);

  // B and F in mode 14: the answer prompt.
  PlayTaps({{KeyDown}});
  fake::QueueNumber(3);
  PlayTaps({{KeyB, KeyF}});
  ASSERT_EQ(fake::NumberRequests().size(), 3u);
  EXPECT_EQ(fake::NumberRequests()[2].maxValue, 3);
  EXPECT_EQ(Puzzle.editorMode, 12);
  EXPECT_EQ(Puzzle.shownAnswer, 3);
  EXPECT_EQ(ShownRow(), BoardMark(2, 0));

  // B alone in mode 14 reopens the shape prompt.
  fake::QueueNumber(1);
  PlayTaps({{KeyG}});
  fake::QueueNumber(2);
  PlayTaps({{KeyB}});
  EXPECT_EQ(fake::NumberRequests().back().maxValue, 2);
  EXPECT_EQ(Puzzle.editorMode, 14);
  EXPECT_EQ(Puzzle.shownAnswer, 3);
}

TEST_F(AnswersTest, APromptEndedWithoutANumberTakesTheSmallest) {
  // With nothing typed (the window closing), the fake input ends with the smallest value.
  SolvedWith({2, 3, 1}, {1, 2});
  PlayTaps({{KeyF}});
  EXPECT_EQ(Puzzle.editorMode, 12);
  EXPECT_EQ(Puzzle.shownAnswer, 1);
  PlayTaps({{KeyG}});
  EXPECT_EQ(Puzzle.editorMode, 14);
  EXPECT_EQ(Puzzle.shownAnswer, 2);
  EXPECT_EQ(ShownRow(), BoardMark(1, 0));
}

TEST_F(AnswersTest, AFromBrowsingPutsTheFirstBoardBack) {
  SolvedWith({2, 3, 1}, {0, 2});
  SetBoardRows({"300000"});
  Chain.historySavePending = 1;
  SaveBoardToHistory();  // the solver leaves its start board as the history's first
  fake::QueueNumber(2);
  PlayTaps({{KeyF}, {KeyDown}, {KeyA}});
  EXPECT_EQ(Puzzle.editorMode, 0);
  EXPECT_EQ(ShownRow(), "300000");
}

}  // namespace
