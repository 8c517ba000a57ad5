// Solves a fixed set of puzzles and prints, per puzzle, what the solver found and how fast. The
// counts are a signature: they change only when what the solver does changes, so each is checked
// against the one stored with its puzzle, and any difference makes the run fail (exit status 1).
//   morvik-bench           every puzzle
//   morvik-bench --quick   a short subset
//   morvik-bench NAME...   the puzzles named; a name of no puzzle is refused (exit status 2) with the
//                          list of the puzzles' names
#include <chrono>
#include <cstdio>
#include <cstring>

#include "bench_puzzles.h"
#include "rules/records.h"
#include "solver/solver.h"

namespace {

// Puts one puzzle into the records, clearing what an earlier one left in the board and sequences.
void LoadPuzzle(const BenchPuzzle& puzzle) {
  std::memset(Puzzle.Board, 0, sizeof Puzzle.Board);
  std::memset(Puzzle.ClassicSequence, 0, sizeof Puzzle.ClassicSequence);
  std::memset(Puzzle.FeverSequence, 0, sizeof Puzzle.FeverSequence);

  int rowCount = 0;
  while (rowCount < SavedRows && puzzle.rows[rowCount] != nullptr) ++rowCount;
  for (int i = 0; i < rowCount; ++i) {
    const int row = rowCount - 1 - i;
    for (int column = 0; column < BoardColumns; ++column) Puzzle.Board[column][row] = puzzle.rows[i][column] - '0';
  }

  int slot = 0;
  for (const char* p = puzzle.pieces; *p != '\0' && slot < SequenceLength; ++slot) {
    const int cells = puzzle.feverMode == 1 ? 4 : 2;
    for (int j = 0; j < cells; ++j) {
      if (puzzle.feverMode == 1) {
        Puzzle.FeverSequence[slot][j] = p[j] - '0';
      } else {
        Puzzle.ClassicSequence[slot][j] = p[j] - '0';
      }
    }
    p += cells;
    while (*p == ' ') ++p;
  }

  Puzzle.feverMode = puzzle.feverMode;
  Puzzle.conditionType = puzzle.conditionType;
  Puzzle.conditionCount = puzzle.conditionCount;
  Puzzle.conditionColor = puzzle.conditionColor;
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  int namedCount = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quick") == 0) {
      quick = true;
    } else {
      ++namedCount;
    }
  }
  auto isNamed = [&](const char* name) {
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], name) == 0) return true;
    }
    return false;
  };
  // A name that matches no puzzle is a mistake, not an empty run: say so before solving anything.
  int unknown = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quick") == 0) continue;
    bool known = false;
    for (int k = 0; k < BenchPuzzleCount && !known; ++k) {
      known = std::strcmp(argv[i], BenchPuzzles[k].name) == 0;
    }
    if (!known) {
      std::fprintf(stderr, "morvik-bench: no puzzle is named \"%s\"\n", argv[i]);
      ++unknown;
    }
  }
  if (unknown > 0) {
    std::fprintf(stderr, "usage: morvik-bench [--quick] [NAME...]; the puzzles:\n");
    for (int k = 0; k < BenchPuzzleCount; ++k) std::fprintf(stderr, "  %s\n", BenchPuzzles[k].name);
    return 2;
  }

  std::printf("%-26s %-7s %-26s %-12s %8s %7s %12s %9s %12s\n", "puzzle", "rules", "pieces", "condition",
              "answers", "shapes", "moves", "ms", "moves/s");
  int64_t totalMoves = 0, totalAnswers = 0, totalShapes = 0;
  double totalMs = 0.0;
  int differing = 0;
  for (int i = 0; i < BenchPuzzleCount; ++i) {
    const BenchPuzzle& puzzle = BenchPuzzles[i];
    if ((quick && !puzzle.quick) || (namedCount > 0 && !isNamed(puzzle.name))) continue;
    LoadPuzzle(puzzle);
    movesResolved = 0;
    const auto start = std::chrono::steady_clock::now();
    RunSolver(Puzzle.conditionType);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    char condition[32];
    std::snprintf(condition, sizeof condition, "%d n=%d c=%d", puzzle.conditionType, puzzle.conditionCount,
                  puzzle.conditionColor);
    std::printf("%-26s %-7s %-26s %-12s %8d %7d %12lld %9.1f %12.0f\n", puzzle.name,
                puzzle.feverMode == 1 ? "fever" : "classic", puzzle.pieces, condition, Puzzle.answerCount,
                Puzzle.shapeCount, static_cast<long long>(movesResolved), ms,
                ms > 0.0 ? static_cast<double>(movesResolved) * 1000.0 / ms : 0.0);
    totalMoves += movesResolved;
    totalAnswers += Puzzle.answerCount;
    totalShapes += Puzzle.shapeCount;
    totalMs += ms;

    const BenchSignature& expected = puzzle.expected;
    if (Puzzle.answerCount != expected.answers || Puzzle.shapeCount != expected.shapes ||
        movesResolved != expected.moves) {
      std::fflush(stdout);
      std::fprintf(stderr,
                   "signature differs: %s: expected %d answers, %d shapes, %lld moves; "
                   "got %d answers, %d shapes, %lld moves\n",
                   puzzle.name, expected.answers, expected.shapes, static_cast<long long>(expected.moves),
                   Puzzle.answerCount, Puzzle.shapeCount, static_cast<long long>(movesResolved));
      ++differing;
    }
  }
  std::printf("total: %lld moves, %lld answers, %lld shapes, %.0f ms, %.0f moves/s\n",
              static_cast<long long>(totalMoves), static_cast<long long>(totalAnswers),
              static_cast<long long>(totalShapes), totalMs,
              totalMs > 0.0 ? static_cast<double>(totalMoves) * 1000.0 / totalMs : 0.0);
  if (differing > 0) {
    std::fflush(stdout);
    std::fprintf(stderr, "FAILED: %d puzzle(s) gave another signature: the solver's search has changed\n",
                 differing);
    return 1;
  }
  return 0;
}
