// Helpers of the address tests: the puzzle's sequences as text, and the address screens' Enter, so
// that a test runs an address exactly as the program would.
#pragma once

#include <string>
#include <vector>

#include "exchange/address.h"

// Sequences as text, one string per slot: "ac" (axis, child) or "abcd" (left-lower, left-upper,
// right-lower, right-upper), one digit per cell code. Slots past the ones given are emptied.
void SetClassicPairs(const std::vector<std::string>& pairs);
void SetFeverPieces(const std::vector<std::string>& pieces);
std::vector<std::string> ClassicPairs();  // all 28 slots
std::vector<std::string> FeverPieces();

// Puts the text on the clipboard (embedded zero bytes kept) and runs the import screen's Enter
// under `feverMode`: the reader it chose, or None when the text has no "?" among its first 100
// characters under classic rules.
UrlForm ImportAddress(const std::string& text, int feverMode);

// Runs the export screen's Enter under `feverMode` for the puzzle as it stands; returns the text put
// on the clipboard.
std::string ExportAddress(int feverMode);

// The text after the first start mark ("?", or "~" right after it for the digit form).
std::string AfterStartMark(const std::string& address);
