#include "front/front.h"
#include "rules/records.h"

// One branch per screen, chosen by the mode as the call begins: a branch that changes the mode does
// not bring another branch into play in the same call.
void HandleScreenKeys() {
  switch (Puzzle.editorMode) {
    case ModeConditionList:
      HandleConditionListKeys();
      break;
    case ModeChainPlayback:
      HandlePlaybackKeys();
      break;
    case ModeSolverResult:
    case ModeAnswerByPlacement:
    case ModeAnswerByShape:
      HandleAnswerKeys();
      break;
    case ModeAddressImport:
    case ModeAddressExport:
      HandleAddressKeys();
      break;
    default:
      break;
  }
}

void RunNumberPrompts() {
  switch (Puzzle.editorMode) {
    case ModeConditionPrompts:
      RunConditionPrompts();
      break;
    case ModeAnswerPrompt:
    case ModeShapePrompt:
      RunAnswerPrompts();
      break;
    default:
      break;
  }
}
