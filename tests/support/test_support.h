// Helpers shared by the tests: putting the records back to their start state and boards as text.
#pragma once

#include <string>
#include <vector>

// Clears both records in place (never through a temporary: PuzzleState is 31 MB) and sets the two
// non-zero start values, pieceColumn 2 and pieceRotation 1000.
void ResetRecords();
// The same for all but the answer store, for tests that reset many times: no procedure reads the
// store before writing it, and clearing its 31 MB each time costs seconds.
void ResetRecordsButAnswerStore();

// Clears the front end's globals: key hold counts and the frame-rate measure (colours stay).
void ResetFrontGlobals();

// Writes board rows as text, top row first, one digit (cell code) per column 0-5: the last string
// is row 0. Rows above the ones given are left as they are.
void SetBoardRows(const std::vector<std::string>& rowsTopFirst);
// (Named apart from the BoardRows constant.) Reads rows count-1 .. 0 of Board as text, top row first.
std::vector<std::string> BoardText(int count);
// The same for a saved board of 13 rows (history slot or answer board), rows 12 .. 0.
std::vector<std::string> SavedBoardText(const int32_t (*board)[13]);
