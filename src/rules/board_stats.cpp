/*
 * Recounts the board statistics from scratch, from the board and the pieces not yet placed.
 */
#include "rules/board_stats.h"

#include "rules/records.h"

// With no known piece counters given, the pieces are counted from pieceIndex on.
void PuzzleState::CountBoardStats() { StoreBoardStats(*this, CountPacked(*this)); }
