// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's one translation point: without a translator every text is the
// Japanese source; with one, every text the player reads passes through it,
// while what the engine tool prints stays Japanese.
#include <gtest/gtest.h>

#include "core/translation.h"
#include "players/advice.h"
#include "players/choosers.h"
#include "record/record_file.h"
#include "stats/results_file.h"
#include "stats/stats_file.h"
#include "tests/core/board_fixture.h"
#include "tests/support/hook_call_log.h"

namespace potoran {
namespace {

TEST(FillIn, PutsTheArgumentsInPlace) {
  struct Case {
    const char* text;
    std::vector<std::string_view> args;
    const char* expected;
  };
  const Case cases[] = {
      {"第%1目\u3000  %2", {"12", "-3"}, "第12目\u3000  -3"},
      {"%2 before %1", {"one", "two"}, "two before one"},   // a translation may reorder
      {"%1 and %1", {"x"}, "x and x"},
      {"%1 %3", {"a", "b"}, "a %3"},                        // no third argument: left as it is
      {"100% sure, %", {}, "100% sure, %"},
      {"%1", {"%2"}, "%2"},                                 // an argument is not filled in again
      {"", {"a"}, ""},
      {"%1%2", {"a", "b"}, "ab"},                           // markers side by side
      {"%%1%", {"x"}, "%x%"},                               // a percent sign before and after one
  };
  for (const Case& c : cases) {
    std::string out;
    switch (c.args.size()) {
      case 0: out = FillIn(c.text, {}); break;
      case 1: out = FillIn(c.text, {c.args[0]}); break;
      default: out = FillIn(c.text, {c.args[0], c.args[1]}); break;
    }
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

// Marks every text with its context, so that a test sees which texts went
// through the translator and in which context.
std::string Marked(const char* context, const char* source, int count) {
  std::string text = std::string("[") + context + "]" + source;
  if (const std::size_t at = text.find("%n"); count >= 0 && at != std::string::npos)
    text.replace(at, 2, std::to_string(count));
  return text;
}

// The window's side of the texts: messages with their titles, the face's
// caption and words, the status line and the move list.
struct Window : testing::HookCallLog {
  std::vector<std::string> titles;
  std::string caption;
  void ShowMessage(const std::string& text, const std::string& title) override {
    HookCallLog::ShowMessage(text, title);
    titles.push_back(title);
  }
  void SetFaceCaption(const std::string& text) override { caption = text; }
};

struct TranslatorInstalled {
  TranslatorInstalled() { InstallTranslator(&Marked); }
  ~TranslatorInstalled() { InstallTranslator(nullptr); }
};

TEST(Translate, WithoutATranslatorGivesTheJapaneseSource) {
  EXPECT_EQ(Translate("Game", "先手の勝利!"), "先手の勝利!");
  {
    TranslatorInstalled on;
    EXPECT_EQ(Translate("Game", "先手の勝利!"), "[Game]先手の勝利!");
  }
  EXPECT_EQ(Translate("Game", "先手の勝利!"), "先手の勝利!") << "removing the translator brings the source back";
}

// A game started with the translator installed; the seats stay as given.
struct TranslatedGame {
  TranslatorInstalled on;
  Window hooks;
  ListRandom random{{0.9f}};
  Game game{&hooks, &random};
  TranslatedGame(int sente, int gote) {
    game.StartUp();
    game.sente = static_cast<std::int16_t>(sente);
    game.gote = static_cast<std::int16_t>(gote);
    game.StartGame();
  }
};

TEST(Translate, TheCourseOfAGamePassesThroughTheTranslator) {
  TranslatedGame t(kStrong, kHuman);
  Game& game = t.game;
  Window& hooks = t.hooks;
  EXPECT_EQ(hooks.status, "[Game]       先手: [Game]強    後手: [Game]人間");
  ASSERT_EQ(hooks.history.size(), 1u);
  EXPECT_EQ(hooks.history[0], "[Game]第1目\u3000  0");
  // The second player stacks four in column 1 while the first plays beside.
  for (int col : {1, 2, 1, 2, 1, -2, 1}) ASSERT_TRUE(game.PlayMove(col)) << col;
  ASSERT_EQ(game.Winner(), 2);
  ASSERT_EQ(hooks.messages.size(), 1u);
  EXPECT_EQ(hooks.messages[0], "[Game]後手の勝利!");
}

TEST(Translate, TwoComputersEndWithTranslatedFaceWords) {
  TranslatedGame t(kWeak, kWeak);
  Game& game = t.game;
  Window& hooks = t.hooks;
  // The opening box and three more make four in column 0 on move 7.
  for (int col : {1, 0, 1, 0, 1, 0}) ASSERT_TRUE(game.PlayMove(col)) << col;
  ASSERT_EQ(game.Winner(), 1);
  EXPECT_EQ(hooks.faceWords, "[Game]第7手\r[Game]弱の勝ち");
}

TEST(Translate, TheCheckShowsTranslatedTextsAndReturnsTheJapanese) {
  TranslatorInstalled on;
  Window hooks;
  Game game(&hooks);
  testing::SetPosition(game, -2, 6, {"111......"});
  game.moveNo = 21;
  EXPECT_EQ(ImmediateWinCheck(game), "勝てます") << "potoran-cli prints what the check returns";
  ASSERT_EQ(hooks.messages.size(), 1u);
  EXPECT_EQ(hooks.messages[0], "[ImmediateWinCheck]勝てます");
  EXPECT_EQ(hooks.titles[0], "[ImmediateWinCheck]即詰みチェック結果");
}

TEST(Translate, TheComputerPlayersSetTranslatedCaptions) {
  TranslatorInstalled on;
  const std::pair<int (*)(Game&, int), const char*> players[] = {
      {&ChooseWeak, "[ComputerPlayer]ぽとらん－弱"},
      {&ChooseMedium, "[ComputerPlayer]ぽとらん－中"},
      {&ChooseStrong, "[ComputerPlayer]ぽとらん－強"},
  };
  for (const auto& [choose, caption] : players) {
    Window hooks;
    ListRandom random{{0.5f}};
    Game game(&hooks, &random);
    testing::SetPosition(game, -2, 2, {"....."});
    choose(game, 1);
    EXPECT_EQ(hooks.caption, caption);
  }
}

TEST(Translate, RecordErrorsAreTranslatedPieceByPiece) {
  TranslatorInstalled on;
  EXPECT_EQ(ParseRecord("", true).problem, "[RecordFile]ファイルが空です");
  EXPECT_EQ(ParseRecord("0,7,\"1\"\r\n", true).problem,
            "[RecordFile][RecordFile]後手の種類 7 は 0～3 のどれでもありません");
  EXPECT_EQ(ParseRecord("0,0,\"3\"\r\n0\r\n", true).problem,
            "[RecordFile]ファイルが途中で終わっています（第2手がありません）");
  std::string message;
  EXPECT_FALSE(LoadRecordFile("/nonexistent/game.pto", true, &message));
  EXPECT_EQ(message, "[RecordFile]「/nonexistent/game.pto」を開けません（[FileError]ファイルがありません）。");
}

TEST(Translate, ResultsFileNoticesAndStatsProblemsAreTranslated) {
  TranslatorInstalled on;
  EXPECT_EQ(ResultsNoticeText({ResultsNotice::kMalformedMoved, "/home/a/potora.ini", "why", "/home/a/potora.ini.bak"}),
            "[ResultsFile]勝敗の記録「/home/a/potora.ini」は壊れていました（why）。「/home/a/potora.ini.bak」に移して、"
            "勝敗を0から数え直します。");
  std::string problem;
  EXPECT_FALSE(ParseStats("1,2,3\r\n", &problem));
  EXPECT_EQ(problem, "[StatsFile]1行しかありません");
}

}  // namespace
}  // namespace potoran
