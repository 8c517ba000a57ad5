#include "front/front.h"
#include "rules/records.h"

// The menu keys act only in the menu, and only the first of them in this order; V only when none did.
// A acts on the mode the menu keys left, so a menu key and A together enter that mode and leave it.
void HandleMenuKeys() {
  const bool openedEarlier = Puzzle.editorMode != ModeMenu;
  if (Pressed(KeyZ) && Puzzle.editorMode == ModeMenu) {
    Puzzle.editorMode = ModeBoardEditor;
    Puzzle.insertMode = 0;
  }
  if (Pressed(KeyX) && Puzzle.editorMode == ModeMenu) Puzzle.editorMode = ModeSequenceEditor;
  if (Pressed(KeyC) && Puzzle.editorMode == ModeMenu) Puzzle.editorMode = ModeConditionList;
  if (Pressed(KeyL) && Puzzle.editorMode == ModeMenu) {
    Puzzle.editorMode = ModeDrop;
    Puzzle.dropPending = 1;
  }
  if (Pressed(KeyF) && Puzzle.editorMode == ModeMenu) Puzzle.editorMode = ModeSolving;
  if (Pressed(KeyD) && Puzzle.editorMode == ModeMenu) {
    Puzzle.editorMode = ModeChainPlayback;
    BeginHistory();
    Puzzle.dropPending = 1;
  }
  if (Pressed(KeyS) && Puzzle.editorMode == ModeMenu) {
    Puzzle.editorMode = ModeSimulation;
    BeginHistory();
  }
  if (Pressed(KeyI) && Puzzle.editorMode == ModeMenu) Puzzle.editorMode = ModeAddressImport;
  if (Pressed(KeyO) && Puzzle.editorMode == ModeMenu) Puzzle.editorMode = ModeAddressExport;
  if (Pressed(KeyV) && Puzzle.editorMode == ModeMenu) Puzzle.feverMode = Puzzle.feverMode == 0 ? 1 : 0;

  if (Pressed(KeyA) && Puzzle.editorMode != ModeMenu) {
    // Screens that step through the history leave the board as it was when they began.
    const int32_t m = Puzzle.editorMode;
    if (m == ModeChainPlayback || m == ModeSimulation || m == ModeSolverResult || m == ModeAnswerByPlacement ||
        m == ModeAnswerByShape) {
      RewindHistory();
      // A drop that chain playback or the simulation asked for in an earlier frame (a piece's, or a
      // chain step's pops) waits for this frame's gravity pass: it must not act on the board put back.
      // The drop that D asks for in this very frame is still served, as with L.
      if (openedEarlier && (m == ModeChainPlayback || m == ModeSimulation)) Puzzle.dropPending = 0;
    }
    Puzzle.editorMode = ModeMenu;
    Puzzle.editCursorX = 0;
    Puzzle.editCursorY = 0;
    Puzzle.pieceIndex = 0;
    Puzzle.pieceColumn = 2;
    Puzzle.pieceRotation = 1000;
    Puzzle.pieceAdvance = 0;
    for (int column = 0; column < BoardColumns; ++column) {
      for (int row = SavedRows; row < BoardRows; ++row) Puzzle.Board[column][row] = CellEmpty;
    }
  }
}
