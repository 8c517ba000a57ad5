/*
 * Resets the two records and converts between board cells and text rows. SetBoardRows and
 * BoardText share one layout: string i holds row count-1-i, with one digit per column.
 */
#include "test_support.h"

#include <cstddef>
#include <cstring>

#include "rules/records.h"

void ResetRecords() {
  std::memset(static_cast<void*>(&Puzzle), 0, sizeof Puzzle);
  std::memset(static_cast<void*>(&Chain), 0, sizeof Chain);
  Puzzle.pieceColumn = 2;
  Puzzle.pieceRotation = 1000;
}

void ResetRecordsButAnswerStore() {
  std::memset(static_cast<void*>(&Chain), 0, sizeof Chain);
  auto* bytes = reinterpret_cast<unsigned char*>(&Puzzle);
  // Clears the bytes before SolutionStore and those from shownAnswer to the end, so the store and
  // any members between it and shownAnswer keep their values.
  std::memset(bytes, 0, offsetof(PuzzleState, SolutionStore));
  const size_t rest = offsetof(PuzzleState, shownAnswer);
  std::memset(bytes + rest, 0, sizeof Puzzle - rest);
  Puzzle.pieceColumn = 2;
  Puzzle.pieceRotation = 1000;
}

void SetBoardRows(const std::vector<std::string>& rowsTopFirst) {
  const int count = static_cast<int>(rowsTopFirst.size());
  for (int i = 0; i < count; ++i) {
    // With three strings, string 0 goes to row 2 and string 2 to row 0.
    const int row = count - 1 - i;
    for (int column = 0; column < BoardColumns; ++column) {
      Puzzle.Board[column][row] = rowsTopFirst[static_cast<size_t>(i)][static_cast<size_t>(column)] - '0';
    }
  }
}

std::vector<std::string> BoardText(int count) {
  std::vector<std::string> rows;
  for (int row = count - 1; row >= 0; --row) {
    std::string text;
    for (int column = 0; column < BoardColumns; ++column) {
      text += static_cast<char>('0' + Puzzle.Board[column][row]);
    }
    rows.push_back(text);
  }
  return rows;
}

std::vector<std::string> SavedBoardText(const int32_t (*board)[13]) {
  std::vector<std::string> rows;
  for (int row = SavedRows - 1; row >= 0; --row) {
    std::string text;
    for (int column = 0; column < BoardColumns; ++column) {
      text += static_cast<char>('0' + board[column][row]);
    }
    rows.push_back(text);
  }
  return rows;
}
