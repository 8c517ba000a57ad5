/*
 * Writes the on-screen words for the current editor mode after DrawFixedLines has drawn the grid,
 * so the text lands over it. Each mode's lines are picked by a separate test on the mode read at
 * the start, and the goal line for the chosen condition is drawn on every screen. The Conditions
 * table, indexed by condition type, supplies both the list shown on the condition screen and the
 * formats for the goal line, so its row order must follow the condition type numbers.
 */
#include "front/front.h"
#include "platform/platform.h"
#include "rules/records.h"

namespace {

// Which arguments a condition line's format takes, in order.
enum class Args { None, Count, Name, CountName, NameCount };

// Each row carries two formats, and each format's Args value says which of the count and the
// colour name it consumes and in what order. A mismatch would hand DrawFormattedText arguments of
// the wrong types.
struct Condition {
  const char* listLine;
  const char* line;           // conditionColor 0
  Args lineArgs;
  const char* colorLine;      // conditionColor not 0
  Args colorLineArgs;
};

const Condition Conditions[ConditionTypeCount] = {
    {"cぷよ全て消すべし", "ぷよ全て消すべし", Args::None, "%sぷよ全て消すべし", Args::Name},
    {"n連鎖するべし", "%d連鎖するべし", Args::Count, "%d連鎖するべし", Args::Count},
    {"n連鎖＆cぷよ全て消すべし", "%d連鎖＆ぷよ全て消すべし", Args::Count, "%d連鎖＆%sぷよ全て消すべし",
     Args::CountName},
    {"n連鎖以上するべし", "%d連鎖以上するべし", Args::Count, "%d連鎖以上するべし", Args::Count},
    {"n連鎖以上＆cぷよ全て消すべし", "%d連鎖以上＆ぷよ全て消すべし", Args::Count,
     "%d連鎖以上＆%sぷよ全て消すべし", Args::CountName},
    {"n色同時に消すべし", "%d色同時に消すべし", Args::Count, "%d色同時に消すべし", Args::Count},
    {"n色以上同時に消すべし", "%d色以上同時に消すべし", Args::Count, "%d色以上同時に消すべし", Args::Count},
    {"cぷよn個同時に消すべし", "ぷよ%d個同時に消すべし", Args::Count, "%sぷよ%d個同時に消すべし",
     Args::NameCount},
    {"cぷよn個以上同時に消すべし", "ぷよ%d個以上同時に消すべし", Args::Count, "%sぷよ%d個以上同時に消すべし",
     Args::NameCount},
    {"n色消すべし", "%d色消すべし", Args::Count, "%d色消すべし", Args::Count},
    {"n色以上消すべし", "%d色以上消すべし", Args::Count, "%d色以上消すべし", Args::Count},
    {"cぷよn個消すべし", "ぷよ%d個消すべし", Args::Count, "%sぷよ%d個消すべし", Args::NameCount},
    {"cぷよn個以上消すべし", "ぷよ%d個以上消すべし", Args::Count, "%sぷよ%d個以上消すべし", Args::NameCount},
    {"cぷよn箇所同時に消すべし", "ぷよ%d箇所同時に消すべし", Args::Count, "%sぷよ%d箇所同時に消すべし",
     Args::NameCount},
    {"cぷよn箇所以上同時に消すべし", "ぷよ%d箇所以上同時に消すべし", Args::Count,
     "%sぷよ%d箇所以上同時に消すべし", Args::NameCount},
    {"cぷよn連結で消すべし", "ぷよ%d連結で消すべし", Args::Count, "%sぷよ%d連結で消すべし", Args::NameCount},
    {"cぷよn連結以上で消すべし", "ぷよ%d連結以上で消すべし", Args::Count, "%sぷよ%d連結以上で消すべし",
     Args::NameCount},
};

void Text(int x, int y, const char* text) { DrawText(x, y, colorText, text); }

void DrawConditionLine() {
  const int32_t type = Puzzle.conditionType;
  // A type outside the list has no words; nothing is drawn rather than reading past the table.
  if (type < 0 || type >= ConditionTypeCount) return;
  const Condition& condition = Conditions[type];
  const bool withColor = Puzzle.conditionColor != 0;
  const char* format = withColor ? condition.colorLine : condition.line;
  const int n = Puzzle.conditionCount;
  // The name buffer always ends in a zero byte at its last place, whatever was written before it.
  char name[ConditionColorNameSize];
  // The name is copied locally so that the terminator can be forced without touching
  // Puzzle.conditionColorName.
  for (int i = 0; i < ConditionColorNameSize; ++i) name[i] = Puzzle.conditionColorName[i];
  name[ConditionColorNameSize - 1] = '\0';

  // For example, type 2 with a colour uses colorLine, which takes %d then %s (CountName), so the
  // call passes n then name. Without a colour the same type uses Count and passes only n.
  switch (withColor ? condition.colorLineArgs : condition.lineArgs) {
    case Args::None: DrawText(360, 85, colorText, format); break;
    case Args::Count: DrawFormattedText(360, 85, colorText, format, n); break;
    case Args::Name: DrawFormattedText(360, 85, colorText, format, name); break;
    case Args::CountName: DrawFormattedText(360, 85, colorText, format, n, name); break;
    case Args::NameCount: DrawFormattedText(360, 85, colorText, format, name, n); break;
  }
}

}  // namespace

void DrawScreenTexts() {
  DrawFixedLines();

  const int32_t mode = Puzzle.editorMode;
  if (mode == ModeMenu) {
    Text(20, 20, "Z:ぷよ図作成   X:ぷよ譜作成   C:条件設定   L:ぷよ落下");
    Text(20, 40, "F:解探索実行   D:連鎖開始     S:シミュレーション");
    // The V label depends on feverMode and names the rule set that V would switch to.
    Text(20, 60, Puzzle.feverMode == 0 ? "I:URL読み込み  O:URL出力  V:フィーバーモード"
                                       : "I:URL読み込み  O:URL出力  V:通モード");
    Text(20, 80, "Esc:終了");
  }
  if (mode == ModeBoardEditor) {
    Text(20, 40, "1:赤  2:緑  3:青  4:黄  5:紫");
    Text(20, 60, "6:おじゃま  7:壁  8:鉄  9:固  0:無");
    Text(120, 20, "M:図面クリア");
    if (Puzzle.insertMode == 0) {
      Text(280, 20, "I:挿入モードON");
    } else {
      Text(280, 20, "I:挿入モードOFF");
      Text(40, 450, "挿入モード");
    }
  }
  if (mode == ModeSequenceEditor) {
    Text(120, 20, "M:譜面クリア");
    Text(20, 40, "1:赤  2:緑  3:青  4:黄  5:紫  0:無");
  }
  if (mode == ModeConditionList) {
    Text(20, 40, "条件を選んで下さい(エンターキー:決定)");
    for (int i = 0; i < ConditionTypeCount; ++i) Text(50, 70 + 20 * i, Conditions[i].listLine);
    // The arrow uses the same 70 + 20 x i rows as the list, so it sits beside the entry at
    // conditionCursor.
    Text(20, 70 + 20 * Puzzle.conditionCursor, "→");
  }

  DrawConditionLine();

  if (mode == ModeSolving) Text(20, 50, "解探索中...");
  if (mode == ModeChainPlayback) Text(20, 40, "↓:進む   ↑:戻る");
  if (mode == ModeSimulation) {
    if (Puzzle.feverMode == 0) {
      // The arrow sits 8 pixels above the piece's blob centre: 242 against 250 for pairs, and 252
      // against 260 for fever pieces. It steps by the same 20 or 40 pixels as DrawBoardAndNext.
      Text(520, 242 + 20 * Puzzle.pieceIndex, "→");
    } else {
      Text(520, 252 + 40 * Puzzle.pieceIndex, "→");
    }
    Text(20, 40, "←,→:移動  Z,X:回転  ↓:落下or進む  ↑:戻る");
  }
  if (mode == ModeSolverResult) {
    // Below 1000 the exact count and the F hint are shown; from 1000 on neither is. This matches
    // HandleAnswerKeys, which opens the answer prompt only for 1 to 999 answers.
    if (Puzzle.answerCount < 1000) {
      DrawFormattedText(20, 50, colorText, "置き方 = %d通り", Puzzle.answerCount);
      Text(100, 20, "F:解答表示(置き方)");
    } else {
      Text(20, 50, "置き方 = 1000通り以上");
      Text(20, 70, "やり直してください");
    }
  }
  if (mode == ModeAnswerPrompt) DrawFormattedText(20, 50, colorText, "置き方 = %d通り", Puzzle.answerCount);
  if (mode == ModeAnswerByPlacement) Text(100, 20, "↓:進む  ↑:戻る  B:解答番号選択  G:解答表示(形違い)");
  if (mode == ModeShapePrompt) DrawFormattedText(20, 50, colorText, "最終形 = %d通り", Puzzle.shapeCount);
  if (mode == ModeAnswerByShape) Text(100, 20, "↓:進む  ↑:戻る  B:解答番号選択  F:解答表示(置き方)");
  if (mode == ModeAddressImport) {
    Text(20, 50, "URLをクリップボードにコピーして");
    Text(20, 70, "エンターキーを押してください");
  }
  if (mode == ModeAddressExport) {
    Text(20, 50, "URLをクリップボードにコピーします");
    Text(20, 70, "エンターキーを押してください");
  }
  // Every screen but the menu offers A, which HandleMenuKeys handles for all of them.
  if (mode != ModeMenu) Text(20, 20, "A:完了");
}
