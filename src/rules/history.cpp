#include <cstring>

#include "rules/records.h"

namespace {

void CopyBoardToSlot(int32_t slot) {
  for (int32_t column = 0; column < BoardColumns; ++column) {
    std::memcpy(Chain.BoardHistory[slot][column], Puzzle.Board[column], sizeof(int32_t) * SavedRows);
  }
}

// Rows 13-15 are never touched: a piece waiting there stays.
void CopySlotToBoard(int32_t slot) {
  for (int32_t column = 0; column < BoardColumns; ++column) {
    std::memcpy(Puzzle.Board[column], Chain.BoardHistory[slot][column], sizeof(int32_t) * SavedRows);
  }
}

}  // namespace

void ResetChainState() {
  Chain.chainStepRequested = 0;
  Chain.historySavePending = 0;
  Chain.groupSize = 0;
  Chain.historyStep = 0;
  Chain.poppedCells = -1;
  Chain.chainCount = 0;
  std::memset(Chain.ColorsPoppedInStep, 0, sizeof Chain.ColorsPoppedInStep);
  std::memset(Chain.ColorsPoppedInMove, 0, sizeof Chain.ColorsPoppedInMove);
  Chain.targetPoppedInStep = 0;
  Chain.chainPending = 0;
  Chain.groupPresent = 0;
}

void SaveBoardToHistory() {
  if (Chain.historySavePending != 1) return;
  Chain.historySavePending = 0;
  // A full history refuses the append: nothing is ever written past the table.
  if (Chain.historyStep >= HistoryCapacity) return;
  CopyBoardToSlot(Chain.historyStep);
  ++Chain.historyStep;
}

void StepBackHistory() {
  if (Chain.historyStep > 0) --Chain.historyStep;
  CopySlotToBoard(Chain.historyStep);
}

void RestoreHistoryStep(int32_t step) {
  if (step >= 0 && step < HistoryCapacity && step <= Chain.historyStep) {
    CopySlotToBoard(step);
    Chain.historyStep = step + 1;
  }
  // Without a branch per column: this runs before every placement the solver tries.
  for (int32_t column = 0; column < BoardColumns; ++column) {
    Puzzle.RaisedDropUsed[column] = Puzzle.RaisedDropStep[column] >= step ? 0 : Puzzle.RaisedDropUsed[column];
  }
}

// Chain playback and the simulation begin their history at the board as it stands. The append that
// the opening key requests saves the screen's first board later in the frame (after D's drop); until
// then slot 0 already holds the user's board, so a rewind or step back served before that append (A
// or Up pressed in the same frame) brings back this board, never one left from an earlier visit.
void BeginHistory() {
  Chain.historyStep = 0;
  CopyBoardToSlot(0);
  Chain.historySavePending = 1;
}

void RewindHistory() {
  Chain.historyStep = 0;
  CopySlotToBoard(0);
}
