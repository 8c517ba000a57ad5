// Helpers of the address tests: the puzzle's sequences as text, and the import screen's choice of
// reader, so that a test can run an address exactly as the program would.
#pragma once

#include <string>
#include <vector>

// Sequences as text, one string per slot: "ac" (axis, child) or "abcd" (left-lower, left-upper,
// right-lower, right-upper), one digit per cell code. Slots past the ones given are emptied.
void SetClassicPairs(const std::vector<std::string>& pairs);
void SetFeverPieces(const std::vector<std::string>& pieces);
std::vector<std::string> ClassicPairs();  // all 28 slots
std::vector<std::string> FeverPieces();

// Empties UrlBuffer, puts the text into it (cut at 999 bytes, embedded zero bytes kept) and runs
// the reader that the import screen would choose under `feverMode`. A classic text without "?"
// among its first 100 characters runs nothing.
void ImportAddress(const std::string& text, int feverMode);

// Empties UrlBuffer and runs the writer that the export screen would choose under `feverMode` for
// the board as it stands; returns the text put on the clipboard.
std::string ExportAddress(int feverMode);

// The text after the first start mark ("?", or "~" right after it for the digit form).
std::string AfterStartMark(const std::string& address);
