// Browsing the solver's answers: the result screen, the answer-number and shape-number prompts and
// browsing an answer by placement or by distinct final shape.
// Answer and shape numbers are 1-based for the user; the tables are indexed from 0.
#include "front/front.h"
#include "platform/platform.h"
#include "rules/records.h"

namespace {

void OpenPrompt(EditorMode mode) {
  Puzzle.shownAnswer = 0;
  Puzzle.shownStep = 0;
  Puzzle.editorMode = mode;
}

// Copies the shown board into the field and lets Down and Up walk the answer's boards.
void BrowseShownAnswer() {
  const int32_t a = Puzzle.shownAnswer - 1;
  // Only the filled part of the store is ever read.
  if (a < 0 || a >= Puzzle.answerCount || a >= AnswerCapacity) return;
  int32_t last = Puzzle.AnswerLastStep[a];
  if (last > AnswerBoards - 1) last = AnswerBoards - 1;
  if (Puzzle.shownStep < 0 || Puzzle.shownStep > last) return;

  const auto& shown = Puzzle.SolutionStore[a][Puzzle.shownStep];
  for (int32_t column = 0; column < BoardColumns; ++column) {
    for (int32_t row = 0; row < SavedRows; ++row) Puzzle.Board[column][row] = shown[column][row];
  }
  if (Pressed(KeyDown) && Puzzle.shownStep < last) ++Puzzle.shownStep;
  if (Pressed(KeyUp) && Puzzle.shownStep >= 1) --Puzzle.shownStep;
}

// The blocking number input, kept within [1, largest] whatever the kit hands back (a window
// closed during the prompt ends it with the smallest value).
int32_t AskNumber(const char* title, int32_t largest) {
  DrawText(20, 100, colorText, "表示したい解答番号を入力してください");
  DrawText(100, 20, colorText, title);
  int32_t number = InputNumber(20, 120, largest, 1, 0);
  if (number > largest) number = largest;
  if (number < 1) number = 1;
  return number;
}

}  // namespace

void HandleAnswerKeys() {
  switch (Puzzle.editorMode) {
    case ModeSolverResult:
      if (Pressed(KeyF) && Puzzle.answerCount >= 1 && Puzzle.answerCount <= 999) OpenPrompt(ModeAnswerPrompt);
      return;
    case ModeAnswerByPlacement:
      if (Pressed(KeyB)) OpenPrompt(ModeAnswerPrompt);
      if (Pressed(KeyG)) {
        OpenPrompt(ModeShapePrompt);
        return;
      }
      BrowseShownAnswer();
      return;
    case ModeAnswerByShape:
      if (Pressed(KeyB)) OpenPrompt(ModeShapePrompt);
      if (Pressed(KeyF)) {
        OpenPrompt(ModeAnswerPrompt);
        return;
      }
      BrowseShownAnswer();
      return;
    default:
      return;
  }
}

void RunAnswerPrompts() {
  if (Puzzle.editorMode == ModeAnswerPrompt) {
    const int32_t number = AskNumber("解答表示(置き方)", Puzzle.answerCount);
    Puzzle.editorMode = ModeAnswerByPlacement;
    // An empty store (never reached from the result screen) shows nothing.
    Puzzle.shownAnswer = Puzzle.answerCount >= 1 ? number : 0;
  } else if (Puzzle.editorMode == ModeShapePrompt) {
    const int32_t shape = AskNumber("解答表示(形違い)", Puzzle.shapeCount);
    Puzzle.editorMode = ModeAnswerByShape;
    Puzzle.shownAnswer = Puzzle.shapeCount >= 1 ? Puzzle.ShapeAnswers[shape - 1] + 1 : 0;
  }
}
