#include "bench_puzzles.h"

// Boards are drawn top row first, from the highest row that matters down to row 0. The last braces
// hold the signature: the answers, shapes and moves resolved that the solver gives the puzzle.
const BenchPuzzle BenchPuzzles[] = {
    {"chain-3pairs", 0,
     {"000000", "004000", "443200", "312310", "231233"},
     "12 34 21", 3, 1, 0, true, {48, 48, 10098}},
    {"chain-exact-4pairs", 0,
     {"000000", "030000", "324000", "213400", "121340", "112343"},
     "24 31 14 22", 1, 3, 0, true, {7, 4, 124069}},
    {"clear-4pairs", 0,
     {"000000", "100000", "210400", "412330", "334220"},
     "13 21 43 44", 0, 0, 0, true, {0, 0, 128282}},
    {"colours-5pairs", 0,
     {"000000", "000000", "300050", "341250", "124312", "412331"},
     "21 34 15 52 43", 6, 2, 0, false, {29, 6, 5398542}},
    {"cells-5pairs", 0,
     {"000000", "000000", "200100", "321140", "123413", "112344"},
     "32 14 41 23 33", 8, 5, 7, false, {1000, 212, 88908}},
    {"places-5pairs", 0,
     {"000000", "000000", "040000", "234100", "142310", "123431"},
     "23 14 31 42 12", 14, 2, 0, false, {126, 75, 5398782}},
    {"links-6pairs", 0,
     {"000000", "000000", "400000", "233010", "121420", "311343"},
     "12 32 44 21 13 43", 16, 6, 1, false, {1000, 813, 856504}},
    {"total-cells-4pairs", 0,
     {"000000", "000000", "600600", "216630", "131246", "222316"},
     "13 31 44 12", 12, 6, 0, true, {808, 580, 122958}},
    {"colour-total-5pairs", 0,
     {"000000", "000000", "002000", "310400", "123130", "231142"},
     "23 41 32 14 22", 10, 2, 0, false, {0, 0, 2822226}},
    // No answer: the whole tree is searched.
    {"none-five-colours-5pairs", 0,
     {"000000", "000000", "100000", "213000", "132210", "321321"},
     "12 23 31 12 23", 9, 5, 0, false, {0, 0, 5398978}},
    {"none-buried-hard-5pairs", 0,
     {"000000", "000000", "020000", "131200", "823140", "984312"},
     "21 13 32 14 42", 0, 0, 0, false, {0, 0, 5398914}},
    {"none-exact-cells-4pairs", 0,
     {"000000", "000000", "010000", "242300", "312130", "231122"},
     "31 24 12 43", 11, 99, 0, true, {0, 0, 245410}},
    // Far more answers than the store holds.
    {"cap-3pairs", 0,
     {"505050", "515151"},
     "12 34 55", 1, 1, 0, true, {1000, 1000, 1914}},
    // Fever rules: pairs, three- and four-cell pieces and a one-colour piece.
    {"fever-mixed", 1,
     {"000000", "000000", "100000", "231000", "122300", "331244"},
     "1200 3340 1234 5555", 3, 2, 0, true, {1000, 929, 69197}},
    {"fever-none-4pieces", 1,
     {"000000", "000000", "000000", "230000", "124300", "412312"},
     "2100 1120 3344 2222", 9, 5, 0, false, {0, 0, 229262}},
};

const int BenchPuzzleCount = static_cast<int>(sizeof BenchPuzzles / sizeof BenchPuzzles[0]);
