/*
 * Translates the puzzle's classic and fever sequences to and from digit strings, one character per
 * cell code. It also drives the import and export screens' procedures by setting feverMode and the
 * fake clipboard, so tests can pass addresses as text.
 */
#include "exchange_support.h"

#include "exchange/address.h"
#include "fake_platform.h"
#include "rules/records.h"

void SetClassicPairs(const std::vector<std::string>& pairs) {
  for (int i = 0; i < SequenceLength; ++i) {
    for (int cell = 0; cell < 2; ++cell) {
      // Each digit minus '0' gives the cell code, so "12" sets 1 and 2. Slots past the list are
      // set to 0.
      Puzzle.ClassicSequence[i][cell] = i < static_cast<int>(pairs.size()) ? pairs[i][cell] - '0' : 0;
    }
  }
}

void SetFeverPieces(const std::vector<std::string>& pieces) {
  for (int i = 0; i < SequenceLength; ++i) {
    for (int cell = 0; cell < 4; ++cell) {
      Puzzle.FeverSequence[i][cell] = i < static_cast<int>(pieces.size()) ? pieces[i][cell] - '0' : 0;
    }
  }
}

std::vector<std::string> ClassicPairs() {
  std::vector<std::string> pairs;
  for (const auto& pair : Puzzle.ClassicSequence) {
    pairs.push_back({static_cast<char>('0' + pair[0]), static_cast<char>('0' + pair[1])});
  }
  return pairs;
}

std::vector<std::string> FeverPieces() {
  std::vector<std::string> pieces;
  for (const auto& piece : Puzzle.FeverSequence) {
    std::string text;
    for (int32_t code : piece) text += static_cast<char>('0' + code);
    pieces.push_back(text);
  }
  return pieces;
}

UrlForm ImportAddress(const std::string& text, int feverMode) {
  // feverMode is set before ImportUrl, which picks its reader by it.
  Puzzle.feverMode = static_cast<uint8_t>(feverMode);
  fake::clipboard = text;
  fake::clipboardHasText = true;
  return ImportUrl();
}

std::string ExportAddress(int feverMode) {
  Puzzle.feverMode = static_cast<uint8_t>(feverMode);
  ExportUrl();
  return fake::clipboard;
}

std::string AfterStartMark(const std::string& address) {
  size_t mark = address.find('?');
  if (mark == std::string::npos) return {};
  // Skips a "~" right after the mark so the digit form returns the same part, e.g. "x?~8___200"
  // gives "8___200".
  if (mark + 1 < address.size() && address[mark + 1] == '~') ++mark;
  return address.substr(mark + 1);
}
