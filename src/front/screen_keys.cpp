#include "front/front.h"
#include "rules/records.h"

// One branch per screen, chosen by the mode as the call begins: a branch that changes the mode does
// not bring another branch into play in the same call.
void HandleScreenKeys() {
  switch (Puzzle.editorMode) {
    case 3:
      HandleConditionListKeys();
      break;
    case 7:
      HandlePlaybackKeys();
      break;
    case 10:
    case 12:
    case 14:
      HandleAnswerKeys();
      break;
    case 15:
    case 16:
      HandleAddressKeys();
      break;
    default:
      break;
  }
}

void RunNumberPrompts() {
  switch (Puzzle.editorMode) {
    case 4:
      RunConditionPrompts();
      break;
    case 11:
    case 13:
      RunAnswerPrompts();
      break;
    default:
      break;
  }
}
