#include <cstring>

#include "rules/records.h"
#include "solver/solver.h"

int64_t movesResolved = 0;

void RunSolver(int32_t conditionType) {
  Puzzle.answerCount = 0;
  Puzzle.shapeCount = 0;
  CountSequencePieces();

  Puzzle.dropPending = 1;
  Puzzle.ApplyGravity();
  ResetChainState();
  Chain.historySavePending = 1;
  SaveBoardToHistory();

  Puzzle.MoveHistoryStep[0] = 0;
  Chain.targetPoppedInMove = 0;
  Chain.largestTargetGroup = 0;
  Chain.groupsPoppedInStep = 0;
  std::memset(Puzzle.TargetPoppedByDepth, 0, sizeof Puzzle.TargetPoppedByDepth);
  std::memset(Chain.ColorsPoppedInMove, 0, sizeof Chain.ColorsPoppedInMove);
  std::memset(Puzzle.ColorPoppedByDepth, 0, sizeof Puzzle.ColorPoppedByDepth);
  std::memset(Puzzle.RaisedDropUsed, 0, sizeof Puzzle.RaisedDropUsed);
  std::memset(Puzzle.RaisedDropStep, 0, sizeof Puzzle.RaisedDropStep);

  if (Puzzle.feverMode == 0) {
    if (Puzzle.Board[2][11] == CellEmpty) Puzzle.SearchPairPlacements(conditionType, 0);
  } else if (Puzzle.Board[2][11] == CellEmpty && Puzzle.Board[3][11] == CellEmpty) {
    Puzzle.SearchFeverPlacements(conditionType, 0);
  }

  RewindHistory();
  Puzzle.editorMode = ModeSolverResult;
  Puzzle.pieceIndex = 0;
}

void CountSequencePieces() {
  Puzzle.pieceCount = 0;
  for (int32_t i = 0; i < SequenceLength; ++i) {
    const bool isPiece = Puzzle.feverMode == 0
                             ? Puzzle.ClassicSequence[i][0] != 0 && Puzzle.ClassicSequence[i][1] != 0
                             : Puzzle.FeverSequence[i][0] != 0 && Puzzle.FeverSequence[i][1] != 0;
    if (!isPiece) break;
    Puzzle.pieceCount = i + 1;
  }
}

namespace {

// The board that stands for an answer's final shape. A line that met the condition before it had
// pieceCount boards has no board of its own there: its last board stands in, so the shape never
// depends on what an earlier solve left in the store.
int32_t ShapeBoardIndex(int32_t answer) {
  const int32_t last = Puzzle.AnswerLastStep[answer];
  return last < Puzzle.pieceCount ? last : Puzzle.pieceCount;
}

}  // namespace

void PuzzleState::RecordAnswer() {
  answerFoundHere = 1;
  if (answerCount >= AnswerCapacity) return;

  const int32_t boards = Chain.historyStep;
  std::memcpy(SolutionStore[answerCount], Chain.BoardHistory, sizeof(SavedBoard) * static_cast<size_t>(boards));
  AnswerLastStep[answerCount] = boards - 1;

  const int32_t(*shape)[SavedRows] = SolutionStore[answerCount][ShapeBoardIndex(answerCount)];
  shapeIsNew = 1;
  for (int32_t i = 0; i < shapeCount; ++i) {
    const int32_t(*known)[SavedRows] = SolutionStore[ShapeAnswers[i]][ShapeBoardIndex(ShapeAnswers[i])];
    // Only whether all 78 cells are equal matters, so the boards are compared whole.
    equalCells = std::memcmp(shape, known, sizeof(SavedBoard)) == 0 ? BoardColumns * SavedRows : 0;
    if (equalCells == BoardColumns * SavedRows) {
      shapeIsNew = 0;
      break;
    }
  }
  if (shapeIsNew == 1) {
    ShapeAnswers[shapeCount] = answerCount;
    ++shapeCount;
  }
  ++answerCount;
}
