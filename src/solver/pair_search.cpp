#include "rules/records.h"
#include "solver/solver.h"

namespace {

enum PlacementKind { ChildUp, ChildDown, RaisedDrop, ChildLeft, ChildRight };

struct Placement {
  int8_t column;
  int8_t kind;
};

// The tests on rows 10-12 of the move's start board that decide which placements a pair can reach.
struct ReachTests {
  bool row10[BoardColumns];
  bool row11[BoardColumns];
  bool row12[BoardColumns];

  bool Row10Filled(int c) const { return row10[c]; }
  bool Row11Filled(int c) const { return row11[c]; }
  bool Row12Filled(int c) const { return row12[c]; }
  bool StepAt(int c) const { return row10[c] && !row11[c]; }

  bool ClimbCol1() const {
    return Row10Filled(2) || Row10Filled(3) || StepAt(4) || (StepAt(5) && !Row11Filled(4));
  }
  bool ClimbCol0() const {
    return Row10Filled(1) || Row10Filled(2) || StepAt(3) || (!Row11Filled(3) && StepAt(4)) ||
           (!Row11Filled(3) && !Row11Filled(4) && StepAt(5));
  }
  bool ClimbCol3() const { return Row10Filled(2) || Row10Filled(1) || StepAt(0); }
  bool ClimbCol4() const { return Row10Filled(3) || ClimbCol4NoCol3(); }
  bool ClimbCol4NoCol3() const { return Row10Filled(2) || StepAt(1) || (StepAt(0) && !Row11Filled(1)); }
  bool ClimbCol5() const { return ClimbCol4() || Row10Filled(4); }

  bool ReachCol0() const { return !Row12Filled(0) && !Row12Filled(1) && (!Row11Filled(1) || ClimbCol1()); }
  bool ReachCol4() const { return !Row12Filled(3) && !Row12Filled(4) && (!Row11Filled(3) || ClimbCol3()); }
  bool ReachCol5(bool climbCol4) const {
    return ReachCol4() && !Row12Filled(5) && (!Row11Filled(4) || Row11Filled(3) || climbCol4);
  }
};

// Placements of a pair, in the order they are tried: columns 0 to 5, and within a column child up,
// child down, raised drop, child left, child right. A pair of one colour tries no child down or child
// left, which would repeat child up and the right placement of the column to the left, and reaches
// column 5 by ClimbCol4NoCol3 in place of ClimbCol4. One colour or two is a template argument, so each
// list is compiled with only its own tests.
template <bool oneColour>
int ListPlacements(const ReachTests& b, const uint8_t* raisedUsed, Placement* list) {
  int count = 0;
  auto add = [&](int column, PlacementKind kind) {
    if (oneColour && (kind == ChildDown || kind == ChildLeft)) return;
    list[count++] = {static_cast<int8_t>(column), static_cast<int8_t>(kind)};
  };

  if (b.ReachCol0()) {
    if (!b.Row11Filled(0)) {
      add(0, ChildUp);
      add(0, ChildDown);
      add(0, ChildRight);
    } else if (b.Row11Filled(1) || b.ClimbCol0()) {
      if (!raisedUsed[0]) add(0, RaisedDrop);
      add(0, ChildRight);
    }
  }
  if (!b.Row12Filled(1)) {
    if (!b.Row11Filled(1)) {
      add(1, ChildUp);
      add(1, ChildDown);
      if (!b.Row11Filled(0) || (!b.Row12Filled(0) && b.ClimbCol0())) add(1, ChildLeft);
      add(1, ChildRight);
    } else if (b.ClimbCol1()) {
      if (!raisedUsed[1]) add(1, RaisedDrop);
      if (!b.Row12Filled(0)) add(1, ChildLeft);
      add(1, ChildRight);
    }
  }
  if (!b.Row12Filled(2)) {
    add(2, ChildUp);
    add(2, ChildDown);
    if (!b.Row12Filled(1) && (!b.Row11Filled(1) || b.ClimbCol1())) add(2, ChildLeft);
    if (!b.Row12Filled(3) && (!b.Row11Filled(3) || b.ClimbCol3())) add(2, ChildRight);
  }
  if (!b.Row12Filled(3)) {
    if (!b.Row11Filled(3)) {
      add(3, ChildUp);
      add(3, ChildDown);
      add(3, ChildLeft);
      if (!b.Row11Filled(4) || (!b.Row12Filled(4) && b.ClimbCol4NoCol3())) add(3, ChildRight);
    } else if (b.ClimbCol3()) {
      if (!raisedUsed[3]) add(3, RaisedDrop);
      add(3, ChildLeft);
      if (!b.Row12Filled(4)) add(3, ChildRight);
    }
  }
  if (b.ReachCol4()) {
    if (!b.Row11Filled(4)) {
      add(4, ChildUp);
      add(4, ChildDown);
      add(4, ChildLeft);
      if ((b.Row11Filled(3) && !b.Row12Filled(5)) ||
          (!b.Row11Filled(3) && (!b.Row11Filled(5) || (!b.Row12Filled(5) && b.ClimbCol5())))) {
        add(4, ChildRight);
      }
    } else if (b.Row11Filled(3) || b.ClimbCol4()) {
      if (!raisedUsed[4]) add(4, RaisedDrop);
      add(4, ChildLeft);
      if (!b.Row12Filled(5)) add(4, ChildRight);
    }
  }
  if (b.ReachCol5(oneColour ? b.ClimbCol4NoCol3() : b.ClimbCol4())) {
    if (!b.Row11Filled(5)) {
      add(5, ChildUp);
      add(5, ChildDown);
      add(5, ChildLeft);
    } else if (b.Row11Filled(3) || b.Row11Filled(4) || b.ClimbCol5()) {
      if (!raisedUsed[5]) add(5, RaisedDrop);
      add(5, ChildLeft);
    }
  }
  return count;
}

}  // namespace

void PuzzleState::SearchPairPlacements(int32_t t, int32_t depth) {
  const int32_t axis = ClassicSequence[depth][0];
  const int32_t child = ClassicSequence[depth][1];
  if (axis == 0 || child == 0) return;

  // Every placement is decided on the start board and the marks as they stand after the restore.
  const int32_t start = MoveHistoryStep[depth];
  RestoreHistoryStep(start);
  ReachTests tests;
  for (int c = 0; c < BoardColumns; ++c) {
    tests.row10[c] = Board[c][10] != CellEmpty;
    tests.row11[c] = Board[c][11] != CellEmpty;
    tests.row12[c] = Board[c][12] != CellEmpty;
  }
  Placement list[22];
  const int count = axis == child ? ListPlacements<true>(tests, RaisedDropUsed, list)
                                  : ListPlacements<false>(tests, RaisedDropUsed, list);

  for (int i = 0; i < count; ++i) {
    if (i > 0) RestoreHistoryStep(start);
    const int c = list[i].column;
    Board[c][14] = axis;
    switch (list[i].kind) {
      case ChildUp:
      case RaisedDrop: Board[c][15] = child; break;
      case ChildDown: Board[c][13] = child; break;
      case ChildLeft: Board[c - 1][14] = child; break;
      default: Board[c + 1][14] = child; break;
    }
    if (list[i].kind == RaisedDrop) MarkRaisedDrop(c, depth);
    ResolveMove(t, depth);
  }
}

void PuzzleState::MarkRaisedDrop(int32_t column, int32_t depth) {
  RaisedDropUsed[column] = 1;
  RaisedDropStep[column] = MoveHistoryStep[depth];
}
