// The texts of every mode and the condition line.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "front/front.h"
#include "rules/records.h"
#include "front_support.h"
#include "test_support.h"

namespace {

using TextsTest = FrontTest;

// The texts DrawScreenTexts draws, as "x,y text", in order.
std::vector<std::string> ScreenTexts() {
  // The draws are cleared first so only this call's output is collected; draws of other kinds are
  // skipped, and the colour check runs per text so that a failure names the string at fault.
  fake::ClearDraws();
  DrawScreenTexts();
  std::vector<std::string> texts;
  for (const fake::DrawCall& c : fake::Draws()) {
    if (c.kind != fake::Call::Text) continue;
    EXPECT_EQ(c.color, colorText) << c.text;
    std::ostringstream out;
    out << c.x1 << "," << c.y1 << " " << c.text;
    texts.push_back(out.str());
  }
  return texts;
}

void SetColorName(const char* name) {
  // strncpy writes at most size - 1 bytes and never touches the last byte; a shorter name is
  // padded with zeros, so no tail of a longer name from an earlier case is left behind.
  std::strncpy(Puzzle.conditionColorName, name, sizeof Puzzle.conditionColorName - 1);
}

// Line is the type-0 condition with no colour name, drawn at 360,85 in every mode below; Done is
// the finishing hint at 20,20, drawn in each mode but the menu.
const std::string Line = "360,85 ぷよ全て消すべし";  // the condition line at the start
const std::string Done = "20,20 A:完了";

TEST_F(TextsTest, EveryModeDrawsItsTexts) {
  struct Case {
    int mode;
    std::vector<std::string> texts;
  };
  // Texts are listed in draw order per mode, so a change in drawing order fails here as well as a
  // changed string.
  const std::vector<Case> cases = {
      {0,
       {"20,20 Z:ぷよ図作成   X:ぷよ譜作成   C:条件設定   L:ぷよ落下",
        "20,40 F:解探索実行   D:連鎖開始     S:シミュレーション",
        "20,60 I:URL読み込み  O:URL出力  V:フィーバーモード", "20,80 Esc:終了", Line}},
      {1,
       {"20,40 1:赤  2:緑  3:青  4:黄  5:紫", "20,60 6:おじゃま  7:壁  8:鉄  9:固  0:無",
        "120,20 M:図面クリア", "280,20 I:挿入モードON", Line, Done}},
      {2, {"120,20 M:譜面クリア", "20,40 1:赤  2:緑  3:青  4:黄  5:紫  0:無", Line, Done}},
      {4, {Line, Done}},
      {5, {Line, Done}},
      {6, {Line, "20,50 解探索中...", Done}},
      {7, {Line, "20,40 ↓:進む   ↑:戻る", Done}},
      {8, {Line, "520,242 →", "20,40 ←,→:移動  Z,X:回転  ↓:落下or進む  ↑:戻る", Done}},
      {10, {Line, "20,50 置き方 = 0通り", "100,20 F:解答表示(置き方)", Done}},
      {11, {Line, "20,50 置き方 = 0通り", Done}},
      {12, {Line, "100,20 ↓:進む  ↑:戻る  B:解答番号選択  G:解答表示(形違い)", Done}},
      {13, {Line, "20,50 最終形 = 0通り", Done}},
      {14, {Line, "100,20 ↓:進む  ↑:戻る  B:解答番号選択  F:解答表示(置き方)", Done}},
      {15, {Line, "20,50 URLをクリップボードにコピーして", "20,70 エンターキーを押してください", Done}},
      {16, {Line, "20,50 URLをクリップボードにコピーします", "20,70 エンターキーを押してください", Done}},
  };
  // The cases run one after another with no reset, so each one changes only editorMode.
  for (const Case& c : cases) {
    Puzzle.editorMode = c.mode;
    EXPECT_EQ(ScreenTexts(), c.texts) << "mode " << c.mode;
  }
}

TEST_F(TextsTest, ConditionListWithItsArrow) {
  // The entries start at y = 70 and step by 20, so cursor 16 puts the arrow on the seventeenth
  // entry at 70 + 16 × 20 = 390.
  Puzzle.editorMode = 3;
  Puzzle.conditionCursor = 16;
  const std::vector<std::string> expected = {
      "20,40 条件を選んで下さい(エンターキー:決定)",
      "50,70 cぷよ全て消すべし",
      "50,90 n連鎖するべし",
      "50,110 n連鎖＆cぷよ全て消すべし",
      "50,130 n連鎖以上するべし",
      "50,150 n連鎖以上＆cぷよ全て消すべし",
      "50,170 n色同時に消すべし",
      "50,190 n色以上同時に消すべし",
      "50,210 cぷよn個同時に消すべし",
      "50,230 cぷよn個以上同時に消すべし",
      "50,250 n色消すべし",
      "50,270 n色以上消すべし",
      "50,290 cぷよn個消すべし",
      "50,310 cぷよn個以上消すべし",
      "50,330 cぷよn箇所同時に消すべし",
      "50,350 cぷよn箇所以上同時に消すべし",
      "50,370 cぷよn連結で消すべし",
      "50,390 cぷよn連結以上で消すべし",
      "20,390 →",
      Line,
      Done,
  };
  EXPECT_EQ(ScreenTexts(), expected);
}

TEST_F(TextsTest, ConditionLineByTypeAndColour) {
  struct Case {
    int type, color, count;
    const char* name;
    std::string line;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, "", "ぷよ全て消すべし"},
      {0, 7, 0, "色", "色ぷよ全て消すべし"},
      {0, 0, 0, "赤", "ぷよ全て消すべし"},  // colour 0 keeps an old name but shows none
      {1, 3, 4, "青", "4連鎖するべし"},     // types without a colour ignore it
      {2, 0, 5, "", "5連鎖＆ぷよ全て消すべし"},
      {2, 3, 5, "青", "5連鎖＆青ぷよ全て消すべし"},
      {3, 0, 2, "", "2連鎖以上するべし"},
      {4, 1, 3, "赤", "3連鎖以上＆赤ぷよ全て消すべし"},
      {5, 6, 2, "おじゃま", "2色同時に消すべし"},
      {6, 0, 3, "", "3色以上同時に消すべし"},
      {7, 6, 4, "おじゃま", "おじゃまぷよ4個同時に消すべし"},
      {8, 0, 10, "", "ぷよ10個以上同時に消すべし"},
      {9, 0, 1, "", "1色消すべし"},
      {10, 2, 5, "緑", "5色以上消すべし"},
      {11, 4, 8, "黄", "黄ぷよ8個消すべし"},
      {12, 0, 20, "", "ぷよ20個以上消すべし"},
      {13, 5, 2, "紫", "紫ぷよ2箇所同時に消すべし"},
      {14, 0, 3, "", "ぷよ3箇所以上同時に消すべし"},
      {15, 7, 5, "色", "色ぷよ5連結で消すべし"},
      {16, 1, 99, "赤", "赤ぷよ99連結以上で消すべし"},
  };
  for (const Case& c : cases) {
    // The loop runs inside one test, so the fixture's starting state is restored before each case.
    SetUp();
    // Mode 5 draws only the condition line and Done, so the whole list can be compared; the colour
    // name shows only for types that use it and only when the colour is not 0.
    Puzzle.editorMode = 5;
    Puzzle.conditionType = c.type;
    Puzzle.conditionColor = c.color;
    Puzzle.conditionCount = c.count;
    SetColorName(c.name);
    EXPECT_EQ(ScreenTexts(), (std::vector<std::string>{"360,85 " + c.line, Done})) << "type " << c.type;
  }
}

TEST_F(TextsTest, ConditionTypeOutsideTheListDrawsNoLine) {
  // -1 lies below the list and 17 and 1000 lie above type 16, its last entry.
  for (int type : {-1, 17, 1000}) {
    Puzzle.conditionType = type;
    EXPECT_EQ(ScreenTexts().size(), 4u) << type;  // the menu's four lines only
  }
}

TEST_F(TextsTest, LabelsAndCountsThatDependOnState) {
  // Fever rules: the label among the fixed lines, the menu's V item names the other rule set, and in
  // the board editor with insert mode on its label goes over the fever label.
  Puzzle.feverMode = 1;
  // The fever label is drawn before the fixed lines, so the menu's third line moves to index 3.
  std::vector<std::string> texts = ScreenTexts();
  EXPECT_EQ(texts.front(), "40,450 フィーバーモード");
  EXPECT_EQ(texts[3], "20,60 I:URL読み込み  O:URL出力  V:通モード");

  Puzzle.editorMode = 1;
  Puzzle.insertMode = 1;
  EXPECT_EQ(ScreenTexts(), (std::vector<std::string>{"40,450 フィーバーモード", "20,40 1:赤  2:緑  3:青  4:黄  5:紫",
                                                     "20,60 6:おじゃま  7:壁  8:鉄  9:固  0:無",
                                                     "120,20 M:図面クリア", "280,20 I:挿入モードOFF",
                                                     "40,450 挿入モード", Line, Done}));

  // The simulation's arrow follows the piece, below the box and beyond the screen too.
  Puzzle.editorMode = 8;
  // The arrow starts at y = 242 for piece 0 and steps 42 per fever piece and 20 per classic pair:
  // 242 + 5 × 42 = 452 and 242 + 27 × 20 = 782. The fever label takes index 0, so the arrow is at
  // index 2 there and at index 1 once fever is off.
  Puzzle.pieceIndex = 5;
  EXPECT_EQ(ScreenTexts()[2], "520,452 →");
  Puzzle.feverMode = 0;
  Puzzle.pieceIndex = 27;
  EXPECT_EQ(ScreenTexts()[1], "520,782 →");

  // Result screen: a count below 1000, then 1000 answers with no F hint.
  Puzzle.editorMode = 10;
  // 999 is the largest count shown as a number; from 1000 the screen asks for a retry and drops
  // the F hint.
  Puzzle.answerCount = 999;
  EXPECT_EQ(ScreenTexts(), (std::vector<std::string>{Line, "20,50 置き方 = 999通り", "100,20 F:解答表示(置き方)", Done}));
  Puzzle.answerCount = 1000;
  EXPECT_EQ(ScreenTexts(), (std::vector<std::string>{Line, "20,50 置き方 = 1000通り以上", "20,70 やり直してください", Done}));

  Puzzle.editorMode = 13;
  Puzzle.shapeCount = 12;
  EXPECT_EQ(ScreenTexts()[1], "20,50 最終形 = 12通り");
}

TEST_F(TextsTest, AFrameShowsTheModeItsKeysLeft) {
  // O in the menu: the same frame already shows the export screen.
  fake::PushFrameKeys({KeyO, KeyEsc});
  // O and Esc arrive in one frame, so the loop stops after it and Draws holds only that frame; the
  // missing menu line proves the frame was drawn after O changed the mode.
  RunMainLoop();
  const std::vector<fake::DrawCall>& frame = fake::Draws();
  EXPECT_TRUE(fake::HasText(frame, 20, 50, "URLをクリップボードにコピーします"));
  EXPECT_TRUE(fake::HasText(frame, 20, 20, "A:完了"));
  EXPECT_FALSE(fake::HasText(frame, 20, 80, "Esc:終了"));
}

}  // namespace
