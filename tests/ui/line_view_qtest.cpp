// SPDX-License-Identifier: GPL-3.0-or-later
// The forced win that the immediate-win check found, move by move. The
// check's message offers it for "詰みます" and "敵の即詰みあり" alone; the
// line view steps through numbered ghost boxes with its buttons and the keys,
// tells a screen reader each step, stops a game of two computers, and closes
// in every way a player may close it, leaving the window and the game exactly
// as they would be had it never opened.
#include <QAccessible>
#include <QGraphicsEffect>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/memo_table.h"
#include "record/record_file.h"
#include "tests/ui/window_fixture.h"
#include "ui/board_overlay.h"
#include "ui/keyboard_play.h"
#include "ui/language.h"
#include "ui/line_view.h"
#include "ui/platform/fonts.h"

using namespace potoran;
using namespace potoran::testing;
using potoran::ui::LineView;

namespace {

const QString kShowTheLine = QString::fromUtf8("手順を見る");

// Two humans play the columns by clicking their pointers.
void Play(WiredWindow& w, const QList<int>& cols) {
  for (int c : cols) {
    ui::ImageControl* p = w.board().pointer(c);
    QVERIFY2(p && p->isVisible(), qPrintable(QStringLiteral("no pointer over column %1").arg(c)));
    Click(p);
  }
}

// 先手 has two boxes side by side on the ground, 後手's on top: a third box
// beside them makes two threats at once. The line: 先手 in -1, 後手 blocks in
// -2 (or in 2: one other reply), 先手 makes four in 2.
const QList<int> kOpenTwo{0, 0, 1, 1};
// 後手 to move: wherever it plays, 先手 has a forced win.
const QList<int> kLetsTheOpponentIn{0, 0, 1};

// Everything of the game that the line view leaves as it was.
struct GameState {
  explicit GameState(const Game& g)
      : board(g.board),
        marks(g.threatMap),
        memo(std::make_unique<MemoTable>(*g.memo)),
        registers{g.leftCol, g.rightCol, g.winCol, g.replyCol, g.pickedCol, g.searchDepth, g.moveNo},
        doubleList(g.doubleList),
        moveCols(g.moveCols),
        flags{g.busy, g.inPlay, g.autoPlay, g.showReach},
        forcedWinCalls(g.stats.forcedWinCalls),
        makesFourCalls(g.stats.makesFourCalls) {}
  Board board;
  Grid<std::uint8_t> marks;
  std::unique_ptr<MemoTable> memo;
  std::array<int, 7> registers;
  std::array<std::int16_t, kDoubleListSize> doubleList;
  std::array<std::int16_t, kMaxMoves + 1> moveCols;
  std::array<bool, 4> flags;
  std::uint64_t forcedWinCalls, makesFourCalls;
};

// The first thing in which two states differ; empty when they are alike.
QString Difference(const GameState& a, const GameState& b) {
  const MemoTable &m = *a.memo, &n = *b.memo;
  if (!(a.board == b.board)) return QStringLiteral("board");
  if (!(a.marks == b.marks)) return QStringLiteral("threat map");
  if (!(m == n)) return QStringLiteral("memo");
  if (a.registers != b.registers) return QStringLiteral("range, registers or move number");
  if (a.doubleList != b.doubleList) return QStringLiteral("doubleList");
  if (a.moveCols != b.moveCols) return QStringLiteral("moveCols");
  if (a.flags != b.flags) return QStringLiteral("busy, inPlay, autoPlay or showReach");
  if (a.forcedWinCalls != b.forcedWinCalls || a.makesFourCalls != b.makesFourCalls)
    return QStringLiteral("work counters");
  return {};
}

// What a window shows and holds after a play.
struct Outcome {
  QImage picture;  // the board picture as drawn
  QImage window;   // the whole window as on the screen (null once closed)
  std::unique_ptr<GameState> game;
  int keyColumn = 0;
  QString description;
  QStringList history, messages;
  bool lineOpen = false, overlayEmpty = false, pointersVeiled = false;
};

Outcome Seen(WiredWindow& w, const CapturedMessages& messages) {
  Outcome o;
  o.picture = w.board().picture()->image();
  if (w.isVisible()) o.window = w.grab().toImage();
  o.game = std::make_unique<GameState>(w.game());
  o.keyColumn = w.board().keyboard().keyColumn();
  o.description = w.board().picture()->accessibleDescription();
  for (int i = 0; i < w.historyList()->count(); ++i) o.history << w.historyList()->item(i)->text();
  o.messages = messages.texts;
  o.lineOpen = w.lineView().isOpen() || w.lineView().panel()->isVisible();
  o.overlayEmpty = w.board().overlay()->Empty() && w.board().overlay()->isHidden();
  for (ui::ImageControl* p : w.board().picture()->findChildren<ui::ImageControl*>())
    if (p->graphicsEffect()) o.pointersVeiled = true;
  return o;
}

// The pixel on the middle of the left edge of a cell's box square.
QColor BoxEdge(WiredWindow& w, const QImage& board, int col, int h) {
  const QRect box = w.board().picture()->PixelBox(32.0 * col + 15, 32.0 * h + 15, 32.0 * col - 15, 32.0 * h - 15);
  return board.pixelColor(box.left(), box.center().y());
}

// Strictly between a and b on every channel in which they differ.
bool Between(QColor c, QColor a, QColor b) {
  auto within = [](int v, int x, int y) { return x == y ? v == x : v > std::min(x, y) && v < std::max(x, y); };
  return within(c.red(), a.red(), b.red()) && within(c.green(), a.green(), b.green()) &&
         within(c.blue(), a.blue(), b.blue());
}

// The main window with a hand in the computers' pauses.
class PausingWindow : public WiredWindow {
 public:
  std::function<void()> inPause;
  int pauses = 0;
  void PumpEvents() override {
    WiredWindow::PumpEvents();
    ++pauses;
    if (inPause) {
      auto once = std::move(inPause);
      inPause = nullptr;
      once();
    }
  }
};

}  // namespace

class LineViewTest : public QObject {
  Q_OBJECT
  ListRandom noExchange{{0.9f}};

  // The play of closingLeavesNothingBehind: the open two, the check, the line
  // view opened at its last step or not at all, then one way of closing it.
  Outcome PlayOut(const QString& way, bool viewed, const QString& record) {
    CapturedMessages messages;
    WiredWindow w(RecordParts());
    w.game().SetRandom(&noExchange);
    if (!StartWithFocus(w, Choose(kHuman, kHuman))) return {};
    LineView& line = w.lineView();
    if (way == QLatin1String("review")) {
      // A finished game has no line to show; one made by hand shows the same.
      Play(w, kOpenTwo + QList<int>{-1, -2, 2});
      if (viewed) line.Open({{3, 0, 2, 0}, {-3, 0, 1, 0}});
    } else {
      Play(w, kOpenTwo);
      messages.pressExtra = viewed;
      w.menuItem("MnuTsumi")->trigger();
      messages.pressExtra = false;
      if (viewed != line.isOpen()) return {};
      line.StepTo(line.steps());
    }

    if (way == QLatin1String("close button")) {
      if (viewed) Click(line.closeButton());
    } else if (way == QLatin1String("Esc")) {
      Press(w, Qt::Key_Escape);
    } else if (way == QLatin1String("pointer click")) {
      Click(w.board().pointer(-1));  // under the first ghost
    } else if (way == QLatin1String("keyboard drop")) {
      Press(w, Qt::Key_Down);
    } else if (way == QLatin1String("undo")) {
      w.menuItem("wait")->trigger();
    } else if (way == QLatin1String("new game")) {
      AnswerNextDialog(Choose(kHuman, kHuman));
      w.NewGameCommand();
    } else if (way == QLatin1String("opening a record")) {
      w.OpenNamedRecord(record);
    } else if (way == QLatin1String("review")) {
      w.history().backButton()->click();
    } else if (way == QLatin1String("box size")) {
      w.menuItem("MnuSizeChabge")->trigger();
    } else if (way == QLatin1String("advice")) {
      w.menuItem("MnuAdvise")->trigger();
    } else if (way == QLatin1String("check again")) {
      w.menuItem("MnuTsumi")->trigger();
    } else if (way == QLatin1String("closing the window")) {
      w.close();
    }
    return Seen(w, messages);
  }

 private slots:
  void init() { QApplication::setFont(ui::GothicFont(9)); }
  void cleanup() { ui::InstallLanguage(ui::Language::kJapanese); }

  // The check's message keeps its text and title; only a forced win of
  // either side with a line offers 「手順を見る」, and only its press opens
  // the line view, played from the position by the side to move.
  void theMessageOffersTheLineOfAForcedWinOnly_data() {
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("offered");
    QTest::newRow("nothing found") << QList<int>{} << "ありません" << false;
    QTest::newRow("the opponent's reach") << QList<int>{0, 0, 1, 1, 2} << "敵リーチ" << false;
    QTest::newRow("a win at once") << QList<int>{0, 0, 1, 1, 2, 3} << "勝てます" << false;
    QTest::newRow("a forced win") << kOpenTwo << "詰みます" << true;
    QTest::newRow("the opponent's forced win") << kLetsTheOpponentIn << "敵の即詰みあり" << true;
  }
  void theMessageOffersTheLineOfAForcedWinOnly() {
    QFETCH(QList<int>, moves);
    QFETCH(QString, message);
    QFETCH(bool, offered);
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    Game& g = w.game();
    Play(w, moves);
    const int p = g.SideToMove();
    for (bool press : {false, true}) {
      messages.Clear();
      messages.pressExtra = press;
      w.menuItem("MnuTsumi")->trigger();
      QCOMPARE(messages.texts, QStringList{message});
      QCOMPARE(messages.titles, QStringList{QString::fromUtf8("即詰みチェック結果")});
      QCOMPARE(messages.offered, QStringList{offered ? kShowTheLine : QString()});
      QVERIFY(!g.busy);
      QCOMPARE(w.lineView().isOpen(), press && offered);
      QCOMPARE(w.lineView().panel()->isVisible(), press && offered);
      QCOMPARE(w.board().overlay()->Empty(), !(press && offered));
    }
    if (!offered) return;
    const ForcedLine& line = w.lineView().line();
    QCOMPARE(line.front().player, p);
    QCOMPARE(line.back().player, message == QString::fromUtf8("詰みます") ? p : 3 - p);
    QCOMPARE(w.lineView().step(), 1);
    QCOMPARE(w.board().overlay()->ghostsShown(), 1);
  }

  // Step k shows ghosts 1 to k in the colours of their sides, lighter than
  // real boxes, over pointers that stay where they are; the last marks the
  // four. The buttons, Space on them, and Left, Right, Home and End step; the
  // keyboard's column stays; Tab reaches every button.
  void stepsWithTheButtonsAndTheKeys() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    Play(w, kOpenTwo);
    const int keyColumn = w.board().keyboard().keyColumn();
    const QImage before = w.board().picture()->grab().toImage();
    messages.pressExtra = true;
    w.menuItem("MnuTsumi")->trigger();
    LineView& line = w.lineView();
    QVERIFY(line.isOpen());
    const ForcedLine expected = {{-1, 0, 1, 0}, {-2, 0, 2, 1}, {2, 0, 1, 0}};
    QCOMPARE(line.line(), expected);
    QCOMPARE(QApplication::focusWidget(), line.nextButton());

    struct Step {
      std::function<void()> act;
      int step;
    };
    const Step steps[] = {
        {[] {}, 1},
        {[&] { Click(line.nextButton()); }, 2},
        {[&] { Press(w, Qt::Key_Right); }, 3},
        {[&] { Press(w, Qt::Key_Right); }, 3},
        {[&] { Press(w, Qt::Key_Left); }, 2},
        {[&] { Press(w, Qt::Key_Home); }, 1},
        {[&] { Press(w, Qt::Key_Left); }, 1},
        {[&] { Press(w, Qt::Key_End); }, 3},
        {[&] { Click(line.backButton()); }, 2},
        {[&] { line.backButton()->setFocus(); Press(w, Qt::Key_Space); }, 1},
        {[&] { line.nextButton()->setFocus(); Press(w, Qt::Key_Return); }, 2},
    };
    const QColor background = ui::kBoardBackground;
    for (const Step& s : steps) {
      s.act();
      QCOMPARE(line.step(), s.step);
      QCOMPARE(w.board().overlay()->ghostsShown(), s.step);
      QCOMPARE(line.countLabel()->text(), QStringLiteral("%1 / 3").arg(s.step));
      QCOMPARE(line.headingLabel()->text(), QString::fromUtf8("先手の勝ちまで 3 手"));
      QCOMPARE(line.backButton()->isEnabled(), s.step > 1);
      QCOMPARE(line.nextButton()->isEnabled(), s.step < 3);
      QCOMPARE(w.board().keyboard().keyColumn(), keyColumn);
      QVERIFY(line.isOpen());

      // The ghosts shown so far, in their sides' colours between the board's
      // and a real box's; the cells of the others as they were.
      const QImage now = w.board().picture()->grab().toImage();
      for (int i = 0; i < 3; ++i) {
        const LineMove& m = expected[static_cast<std::size_t>(i)];
        const QColor edge = BoxEdge(w, now, m.column, m.height);
        const QColor box = m.player == 1 ? ui::kFirstBoxColour : ui::kSecondBoxColour;
        if (i >= s.step) QCOMPARE(edge, BoxEdge(w, before, m.column, m.height));
        else if (s.step == 3 && m.player == 1) QCOMPARE(edge, box);  // one of the four, marked
        else QVERIFY2(Between(edge, background, box), qPrintable(QStringLiteral("ghost %1").arg(i + 1)));
        // A pointer over a shown ghost stays shown and clickable, but lets
        // the ghost be seen.
        ui::ImageControl* pointer = w.board().pointer(m.column);
        QVERIFY(pointer->isVisible());
        QCOMPARE(pointer->graphicsEffect() != nullptr, i < s.step);
      }
      // The last step marks the four that win, in 先手's colour.
      const auto& four = w.board().overlay()->winningCells();
      if (s.step == 3) {
        QCOMPARE(int(four.size()), 4);
        for (int col = -1; col <= 2; ++col)
          QVERIFY(std::any_of(four.begin(), four.end(), [col](auto c) { return c.col == col && c.h == 0; }));
      } else {
        QVERIFY(four.empty());
      }
    }

    // Tab walks to each of the panel's buttons.
    for (QPushButton* b : {line.backButton(), line.nextButton(), line.closeButton()}) {
      int presses = 0;
      while (QApplication::focusWidget() != b && presses++ < 40) Press(w, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), b);
    }
    Press(w, Qt::Key_Space);
    QVERIFY(!line.isOpen());
    QCOMPARE(w.board().keyboard().keyColumn(), keyColumn);
    QCOMPARE(int(w.game().moveNo), 5);
  }

  // However the line view closes, nothing of it is left: the board picture,
  // the window, the game with its registers and memo, the keyboard's column,
  // the move list and the messages are those of the same play without it.
  void closingLeavesNothingBehind_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"close button", "Esc", "pointer click", "keyboard drop", "undo", "new game",
                            "opening a record", "review", "box size", "advice", "check again",
                            "closing the window"})
      QTest::newRow(way) << QString::fromLatin1(way);
  }
  void closingLeavesNothingBehind() {
    QFETCH(QString, way);
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("two.pto"));
    {
      Game saved;
      saved.StartGame();
      saved.PlayMove(0);
      saved.PlayMove(1);
      std::string message;
      QVERIFY(SaveRecordFile(record.toStdString(), saved, &message));
    }
    const Outcome plain = PlayOut(way, false, record);
    const Outcome viewed = PlayOut(way, true, record);
    QVERIFY(plain.game && viewed.game);
    QVERIFY(!viewed.lineOpen);
    QVERIFY(viewed.overlayEmpty);
    QVERIFY(!viewed.pointersVeiled);
    QVERIFY(viewed.picture == plain.picture);
    QCOMPARE(viewed.window.isNull(), way == QLatin1String("closing the window"));
    QVERIFY(viewed.window == plain.window);
    QCOMPARE(Difference(*viewed.game, *plain.game), QString());
    QCOMPARE(viewed.keyColumn, plain.keyColumn);
    QCOMPARE(viewed.description, plain.description);
    QCOMPARE(viewed.history, plain.history);
    QCOMPARE(viewed.messages, plain.messages);
  }

  // Closed by its own button or Esc, the line view gives back the picture of
  // the position as it was when the check's message was shown, pixel for
  // pixel, and the game as the check left it.
  void closingGivesBackThePictureOfThePosition() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    Play(w, kLetsTheOpponentIn);
    std::unique_ptr<Outcome> asked;
    messages.whileAsked = [&] { asked = std::make_unique<Outcome>(Seen(w, messages)); };
    messages.pressExtra = true;
    w.menuItem("MnuTsumi")->trigger();
    QVERIFY(asked);
    QVERIFY(asked->game->flags[0]);  // busy, as under the designed box
    asked->game->flags[0] = false;
    const ForcedLine found = w.lineView().line();
    QVERIFY(!found.empty());
    for (bool byEsc : {true, false}) {
      if (!byEsc) w.lineView().Open(found);
      QVERIFY(w.lineView().isOpen());
      w.lineView().StepTo(w.lineView().steps());
      if (byEsc) Press(w, Qt::Key_Escape);
      else Click(w.lineView().closeButton());
      const Outcome after = Seen(w, messages);
      QVERIFY(!after.lineOpen && after.overlayEmpty && !after.pointersVeiled);
      QVERIFY(after.picture == asked->picture);
      QVERIFY(after.window == asked->window);
      QCOMPARE(Difference(*after.game, *asked->game), QString());
      QCOMPARE(after.keyColumn, asked->keyColumn);
      QCOMPARE(after.description, asked->description);
      QCOMPARE(QApplication::focusWidget(), &w);
    }
  }

  // A screen reader hears each step: the step label's name changes with it.
  void aScreenReaderHearsEachStep() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    Play(w, kOpenTwo);
    messages.pressExtra = true;
    w.menuItem("MnuTsumi")->trigger();
    LineView& line = w.lineView();
    const QString said[] = {
        QString::fromUtf8("1 手目: 先手が 列 -1 に。先手の勝ちまであと 2 手"),
        QString::fromUtf8("2 手目: 後手が 列 -2 に。先手の勝ちまであと 1 手\nほかの 1 通りの受けでも負けます"),
        QString::fromUtf8("3 手目: 先手が 列 2 に。四つ並んで先手の勝ち"),
    };
    for (int k = 1; k <= 3; ++k) {
      if (k > 1) Press(w, Qt::Key_Right);
      QCOMPARE(line.stepLabel()->text(), said[k - 1]);
      QCOMPARE(QAccessible::queryAccessibleInterface(line.stepLabel())->text(QAccessible::Name), said[k - 1]);
    }
    for (QPushButton* b : {line.backButton(), line.nextButton(), line.closeButton()})
      QVERIFY(!QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name).isEmpty());
  }

  // In English the message's button, the panel's words and the advice read
  // as English, one move and several alike.
  void theWordsInEnglish() {
    QVERIFY(ui::InstallLanguage(ui::Language::kEnglish, QStringLiteral(POTORAN_TRANSLATIONS_DIR)));
    const ForcedLine line = {{-1, 0, 1, 0}, {-2, 0, 2, 1}, {2, 0, 1, 0}};
    QCOMPARE(LineView::HeadingText(line), QStringLiteral("First wins in 3 moves"));
    QCOMPARE(LineView::StepText(line, 1), QStringLiteral("Move 1: First in column -1. First wins in 2 more moves"));
    QCOMPARE(LineView::StepText(line, 2),
             QStringLiteral("Move 2: Second in column -2. First wins in 1 more move\nThe other reply loses too"));
    QCOMPARE(LineView::StepText(line, 3), QStringLiteral("Move 3: First in column 2. Four in a row: First wins"));
    const ForcedLine two = {{0, 1, 2, 0}, {3, 0, 1, 3}, {4, 0, 2, 0}};
    QCOMPARE(LineView::StepText(two, 2),
             QStringLiteral("Move 2: First in column 3. Second wins in 1 more move\nThe other 3 replies lose too"));
    QCOMPARE(ui::KeyboardPlay::AdviceText(-2), QStringLiteral("Advice: column -2"));

    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    Play(w, kOpenTwo);
    w.menuItem("MnuTsumi")->trigger();
    QCOMPARE(messages.texts, QStringList{QStringLiteral("You can force a win")});
    QCOMPARE(messages.offered, QStringList{QStringLiteral("Show the winning line")});
  }

  // The check run while two computers play on: their game stops when the line
  // view opens, no computer thinks while it is open, and the play image,
  // which closes it, lets them play on.
  void aGameOfTwoComputersStopsForTheLine() {
    CapturedMessages messages;
    PausingWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    Game& g = w.game();
    Play(w, kLetsTheOpponentIn);
    g.sente = kStrong;
    g.gote = kStrong;
    messages.pressExtra = true;
    int pausesAtOpen = -1;
    w.inPause = [&] {
      w.OnTsumiClick();
      pausesAtOpen = w.pauses;
    };
    w.OnPlayClick();
    QCOMPARE(messages.texts, QStringList{QString::fromUtf8("敵の即詰みあり")});
    QVERIFY(w.lineView().isOpen());
    QCOMPARE(w.pauses, pausesAtOpen);
    QCOMPARE(int(g.moveNo), 4);
    QVERIFY(!g.busy);
    QVERIFY(!g.autoPlay);
    QVERIFY(w.image("img_ply")->isVisible());
    QVERIFY(!w.image("img_stop")->isVisible());

    w.OnPlayClick();
    QVERIFY(!w.lineView().isOpen());
    QVERIFY(w.board().overlay()->Empty());
    QVERIFY(w.pauses > pausesAtOpen);
    QVERIFY(!g.inPlay);
  }
};

QTEST_MAIN(LineViewTest)
#include "line_view_qtest.moc"
