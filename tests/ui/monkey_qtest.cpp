// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey: thousands of random user actions on the whole game (main window,
// face window, move list, record files, statistics), many of them delivered
// from inside a computer's pauses the way a user's clicks arrive there. After
// every action the game's invariants are checked; a failure prints the seed
// and the last actions, and the same seed replays the same run.
//
//   POTORAN_MONKEY_SEED     the seed (default 20240611)
//   POTORAN_MONKEY_ACTIONS  the number of actions (default 6000, or 4000 in a
//                           sanitizer build)
//   POTORAN_MONKEY_SHOWN    1: with the View menu's additions on (the four
//                           marked, boxes falling), as a player first finds
//                           the game; the pace's waits pass at once
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <random>
#include <sstream>

#include "face/face_controller.h"
#include "face/face_window.h"
#include "record/record_commands.h"
#include "tests/ui/window_fixture.h"
#include "ui/platform/fonts.h"
#include "ui/platform/image_control.h"
#include "ui/platform/messages.h"
#include "ui/platform/retained_surface.h"

using namespace potoran;
using namespace potoran::testing;
using potoran::ui::MainWindow;

#if defined(__SANITIZE_ADDRESS__)
#define POTORAN_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POTORAN_MONKEY_SANITIZED 1
#endif
#endif

namespace {

int EnvInt(const char* name, int fallback) {
  const QByteArray v = qgetenv(name);
  bool ok = false;
  const int n = v.toInt(&ok);
  return ok ? n : fallback;
}

// The game's generator, seeded by the monkey; a new game does not reseed it
// from the clock, so a run replays from its seed.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  float Next() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

 private:
  std::mt19937 engine_;
};

class Monkey;

// The main window with a hand in its pauses: every PumpEvents of a computer
// gives the monkey the chance to act, and the pointer hooks are remembered so
// that the pointer invariant is checked only after ShowPointers.
class MonkeyWindow : public WiredWindow {
 public:
  using WiredWindow::WiredWindow;
  Monkey* monkey = nullptr;
  enum class Pointers { Shown, Hidden, Other } lastPointers = Pointers::Other;
  void PumpEvents() override;
  void ShowPointers() override {
    MainWindow::ShowPointers();
    lastPointers = Pointers::Shown;
  }
  void HidePointers() override {
    MainWindow::HidePointers();
    lastPointers = Pointers::Hidden;
  }
  void SetPointerVisible(int col, bool on) override {
    MainWindow::SetPointerVisible(col, on);
    lastPointers = Pointers::Other;
  }
  // Every game that starts (新規, Retry!, an opened record) clears the move
  // list first: the count tells whether the game was replaced meanwhile.
  int gamesReplaced = 0;
  void ClearHistory() override {
    MainWindow::ClearHistory();
    ++gamesReplaced;
  }
};

class Monkey {
 public:
  Monkey(MonkeyWindow& w, std::uint32_t seed, int actions, const QString& dir)
      : w_(w), g_(w.game()), rng_(seed), seed_(seed), limit_(actions), dir_(dir) {}

  std::string failure;
  int actions = 0, paused = 0, gamesStarted = 0, gamesFinished = 0, messages = 0, movesMade = 0;

  bool Done() const { return !failure.empty() || actions >= limit_; }

  // One top-level action and the checks after it.
  void Step() {
    Act(false);
    if (failure.empty()) CheckTopLevel();
  }

  // Called from inside a computer's pause.
  void InPause() {
    if (Done() || depth_ > 0 || boxDepth_ > 0 || QApplication::activeModalWidget()) return;
    if (!Chance(0.08)) return;
    ++depth_;
    ++paused;
    Act(true);
    if (failure.empty()) CheckBoard("in a pause");
    --depth_;
  }

  // The message sink: a modal box, simulated by a nested event loop in which
  // the user cannot reach the windows.
  void Message(const QString& text) {
    ++messages;
    if (text.contains(QString::fromUtf8("勝利")) || text.contains(QString::fromUtf8("引き分け"))) ++gamesFinished;
    Trace("  message " + text.toStdString() + (g_.busy ? " (busy)" : ""));
    ++boxDepth_;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    --boxDepth_;
  }

  std::string Report() const {
    std::ostringstream out;
    out << "monkey seed " << seed_ << " after " << actions << " actions: " << failure << "\nthe game: move "
        << g_.moveNo << (g_.inPlay ? " in play" : " over") << ", seats " << g_.sente << " " << g_.gote << ", range "
        << g_.leftCol << ".." << g_.rightCol << (g_.splitable ? " gap" : "") << (g_.autoPlay ? ", auto-play" : "")
        << "\nlast actions:\n";
    for (const std::string& s : trace_) out << "  " << s << "\n";
    out << "replay with POTORAN_MONKEY_SEED=" << seed_ << " POTORAN_MONKEY_ACTIONS=" << actions;
    return out.str();
  }

  void Fail(const std::string& what) {
    if (failure.empty()) failure = what;
  }

  // Answers the new-game dialog that is about to open: accept with random
  // settings, the cancel button, or the close box.
  void AnswerNewGame() {
    const int outcome = Pick(4);
    QTimer::singleShot(0, [this, outcome] {
      auto* dlg = qobject_cast<ui::NewGameDialog*>(QApplication::activeModalWidget());
      if (!dlg) {
        Fail("the new-game dialog did not open modally");
        return;
      }
      if (outcome == 0) {
        Trace("  dialog: cancel");
        dlg->cancelButton()->click();
      } else if (outcome == 1) {
        Trace("  dialog: close box");
        dlg->close();
      } else {
        FillDialog(dlg);
        Trace("  dialog: accept");
        dlg->okButton()->click();
        ++gamesStarted;
      }
    });
  }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  void Trace(const std::string& s) {
    trace_.push_back(s);
    if (trace_.size() > 200) trace_.pop_front();
  }

  // Seats weighted towards the quick players, so that many games end.
  int RandomSeat() {
    static const int kinds[] = {kHuman, kHuman, kWeak, kWeak, kMedium, kMedium, kStrong};
    return kinds[Pick(7)];
  }

  void FillDialog(ui::NewGameDialog* dlg) {
    const int s = RandomSeat(), t = RandomSeat();
    dlg->seatOption(1, s)->setChecked(true);
    dlg->seatOption(2, t)->setChecked(true);
    (Chance(0.5) ? dlg->senRnd() : dlg->sen1())->setChecked(true);
    dlg->check1()->setChecked(Chance(0.8));
    dlg->chkSplit()->setChecked(Chance(0.5));
    Trace("  seats " + std::to_string(s) + " " + std::to_string(t) + (dlg->chkSplit()->isChecked() ? " gap" : ""));
  }

  std::vector<ui::ImageControl*> ShownPointers() {
    std::vector<ui::ImageControl*> shown;
    for (int c = g_.leftCol; c <= g_.rightCol; ++c)
      if (ui::ImageControl* p = w_.board().pointer(c); p && p->isVisible()) shown.push_back(p);
    return shown;
  }

  ui::FaceWindow* FaceWindow() {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<ui::FaceWindow*>(t)) return f;
    return nullptr;
  }

  void Trigger(const char* item) {
    QAction* a = w_.menuItem(item);
    if (a && a->isEnabled()) a->trigger();
  }

  // Closes whatever modal window the next action opens (the results window).
  void CloseNextModal() {
    QTimer::singleShot(0, [] {
      if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
  }

  QString RecordPath(int i) const { return QDir(dir_).filePath(QStringLiteral("game%1.pto").arg(i)); }

  void Act(bool nested) {
    ++actions;
    const int kind = Pick(nested ? 26 : 30);
    std::string name;
    const std::string at = "#" + std::to_string(actions) + (nested ? " (pause, busy)" : "") + " move " +
                           std::to_string(g_.moveNo) + (g_.inPlay ? "" : " over") + ": ";
    auto note = [&](const std::string& n) { Trace(at + n); };
    switch (kind) {
      case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: {
        const auto shown = ShownPointers();
        if (shown.empty()) {
          note("no pointer to click");
          break;
        }
        ui::ImageControl* p = shown[Pick(static_cast<int>(shown.size()))];
        note("pointer " + std::to_string(p->index() - 100));
        const int before = g_.moveNo;
        Click(p);
        if (!nested) movesMade += std::max(0, g_.moveNo - before);
        break;
      }
      case 8: {
        const int player = 1 + Pick(2);
        ui::ImageControl* l = w_.image(player == 1 ? "s_rea" : "g_rea");
        if (!l->isVisible()) {
          note("no reach label");
          break;
        }
        note("reach label " + std::to_string(player) + " winCol " + std::to_string(g_.winCol));
        Click(l);
        break;
      }
      case 9:
        note(std::string("新規") + (w_.openConditionsDialog() ? " (waits for the open dialog)" : ""));
        AnswerNewGame();
        Trigger("game");
        break;
      case 10: {
        ui::NewGameDialog* open = w_.openConditionsDialog();
        if (!open) {
          note("対戦条件の変更");
          Trigger("change");
        } else if (Chance(0.5)) {
          FillDialog(open);
          note("対戦条件の変更: accept");
          open->okButton()->click();
        } else {
          note("対戦条件の変更: cancel");
          open->cancelButton()->click();
        }
        break;
      }
      case 11:
        note("待った");
        Trigger("wait");
        break;
      case 12:
        note("アドバイス");
        Trigger("MnuAdvise");
        break;
      case 13:
        note("即詰みチェック");
        Trigger("MnuTsumi");
        break;
      case 14:
        note("はこサイズ変更");
        Trigger("MnuSizeChabge");
        if (w_.lastPointers != MonkeyWindow::Pointers::Hidden) w_.lastPointers = MonkeyWindow::Pointers::Shown;
        break;
      case 15:
        note("棋譜");
        Trigger("MnuHis");
        break;
      case 16:
        note("顔");
        Trigger("MnuFace");
        break;
      case 17:
        note("対戦表");
        CloseNextModal();
        Trigger("MnuRecord");
        break;
      case 18:
        note("マークを消す");
        Trigger("off");
        w_.lastPointers = MonkeyWindow::Pointers::Hidden;
        break;
      case 19:
        note("リーチの表示");
        Trigger("check_r");
        break;
      case 20: {
        const int i = Pick(3);
        note("save " + std::to_string(i));
        ui::SaveRecordTo(g_, RecordPath(i));
        break;
      }
      case 21: {
        const int i = Pick(4);
        QString path = RecordPath(i);
        if (i == 3) {
          // A damaged record: a saved one cut short.
          QFile in(RecordPath(Pick(3)));
          QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("3,1,");
          bytes.truncate(Pick(static_cast<int>(bytes.size()) + 1));
          QFile out(path);
          if (out.open(QIODevice::WriteOnly)) out.write(bytes);
        }
        if (!QFile::exists(path)) {
          note("open " + std::to_string(i) + ": no file");
          break;
        }
        note("open " + std::to_string(i));
        ui::OpenRecordFrom(g_, path);
        break;
      }
      case 22: {
        QPushButton* retry = w_.button("retry");
        ui::FaceWindow* f = FaceWindow();
        QPushButton* faceRetry = f && f->isVisible() ? f->retryButton() : nullptr;
        if (faceRetry && faceRetry->isVisible() && Chance(0.5)) {
          note("Retry! of the face window");
          faceRetry->click();
        } else if (retry->isVisible()) {
          note("Retry!");
          retry->click();
        } else {
          note("no Retry!");
          break;
        }
        ++gamesStarted;
        break;
      }
      case 23: {
        ui::ImageControl* play = w_.image("img_ply");
        ui::ImageControl* stop = w_.image("img_stop");
        if (stop->isVisible()) {
          note("stop");
          Click(stop);
        } else if (play->isVisible()) {
          note("play");
          Click(play);
        } else {
          note("no play or stop image");
        }
        break;
      }
      case 24: {
        const int width = 240 + Pick(900), height = 200 + Pick(700);
        note("resize " + std::to_string(width) + "x" + std::to_string(height));
        w_.resize(width, height);
        break;
      }
      case 25: {
        ui::FaceWindow* f = FaceWindow();
        if (f && Chance(0.5)) {
          note("close the face window");
          f->close();
        } else {
          note("Img_face");
          if (w_.image("Img_face")->isVisible()) Click(w_.image("Img_face"));
        }
        break;
      }
      // Not delivered from inside a pause: the review works only on a
      // finished game, and the round trips need a quiet window.
      case 26: case 27:
        note("review");
        Review();
        break;
      case 28:
        note("move and take back");
        MoveAndTakeBack();
        break;
      default:
        note("history button");
        HistoryButton();
        break;
    }
  }

  void HistoryButton() {
    if (!w_.historyFrame()->isEnabled()) return;
    const char* names[] = {"His1st", "HisBack", "HisNext", "HisEnd"};
    QPushButton* b = w_.button(names[Pick(4)]);
    if (b->isEnabled()) b->click();
  }

  // A finished game stepped through by the list and its buttons, then to its
  // end: the board is the one the game ended with.
  void Review() {
    if (g_.inPlay || !w_.historyFrame()->isEnabled() || w_.historyList()->count() == 0) return;
    w_.history().endButton()->click();
    const Board final = g_.board;
    const int finalMove = g_.moveNo;
    for (int i = 0, n = 1 + Pick(12); i < n; ++i) {
      const int what = Pick(5);
      if (what == 4) {
        QListWidget* list = w_.historyList();
        const int row = Pick(list->count());
        list->setCurrentRow(row);
        emit list->itemClicked(list->item(row));
      } else {
        const char* names[] = {"His1st", "HisBack", "HisNext", "HisEnd"};
        QPushButton* b = w_.button(names[what]);
        if (b->isEnabled()) b->click();
      }
      CheckBoard("during the review");
    }
    w_.history().endButton()->click();
    if (g_.moveNo != finalMove) Fail("the review did not come back to the last move");
    if (!(g_.board == final)) Fail("the review did not give back the final board");
  }

  // A click and the undo of the moves it made: the board is the one before,
  // unless an action inside the computer's pause (新規, 開く, Retry!) put
  // another game in its place, whose moves are not the ones the click made.
  void MoveAndTakeBack() {
    const auto shown = ShownPointers();
    if (!g_.inPlay || g_.busy || shown.empty()) return;
    const Board before = g_.board;
    const int moveNo = g_.moveNo;
    const int games = w_.gamesReplaced;
    Click(shown[Pick(static_cast<int>(shown.size()))]);
    if (w_.gamesReplaced != games) return;
    const int made = g_.moveNo - moveNo;
    if (!g_.inPlay || made <= 0 || !w_.menuItem("wait")->isEnabled()) return;
    const int taken = UndoWhile(made);
    if (taken == made && !(g_.board == before)) Fail("undo did not give back the board before the moves");
  }

  int UndoWhile(int made) {
    int taken = 0;
    while (taken < made && w_.menuItem("wait")->isEnabled()) {
      const int m = g_.moveNo;
      w_.menuItem("wait")->trigger();
      if (g_.moveNo >= m) break;
      taken += m - g_.moveNo;
    }
    return taken;
  }

  // ---- Invariants ----

  // Gravity, the range around every box, and the board as the move record
  // builds it.
  void CheckBoard(const char* where) {
    const std::string at = std::string(" (") + where + ")";
    if (g_.leftCol > 0 || g_.rightCol < 0 || g_.leftCol < kLeftmostCol || g_.rightCol > kRightmostCol) {
      Fail("range " + std::to_string(g_.leftCol) + ".." + std::to_string(g_.rightCol) + " out of bounds" + at);
      return;
    }
    for (int c = kStoreMinCol; c <= kStoreMaxCol; ++c) {
      for (int h = kStoreMinRow; h <= kStoreMaxRow; ++h) {
        const Cell v = g_.board.at(c, h);
        if (v == 0) continue;
        const std::string cell = " at column " + std::to_string(c) + " height " + std::to_string(h) + at;
        if (v != 1 && v != 2) return Fail("cell value " + std::to_string(v) + cell);
        if (h < 0 || h > kTopRow) return Fail("a box outside the rows" + cell);
        if (c <= g_.leftCol || c >= g_.rightCol) return Fail("a box on or outside the outer columns" + cell);
        if (h > 0 && g_.board.at(c, h - 1) == 0) return Fail("a floating box" + cell);
      }
    }
    // The boxes are the moves so far, in their order.
    const int shown = g_.inPlay ? g_.moveNo - 1 : g_.moveNo;
    Board replay;
    for (int n = 1; n <= shown; ++n) {
      const int c = g_.moveCols[n];
      int h = 0;
      while (replay.at(c, h) != 0) ++h;
      replay.Set(c, h, static_cast<Cell>(n % 2 == 1 ? 1 : 2));
    }
    if (!(replay == g_.board)) Fail("the board is not the one its " + std::to_string(shown) + " moves build" + at);
  }

  void CheckTopLevel() {
    CheckBoard("after the action");
    if (g_.busy) Fail("busy is set while no computer is thinking");
    QListWidget* list = w_.historyList();
    const int moves = g_.inPlay ? g_.moveNo - 1 : list->count();
    if (g_.inPlay && list->count() != moves)
      Fail("the move list has " + std::to_string(list->count()) + " lines for " + std::to_string(moves) + " moves");
    if (!g_.inPlay && list->count() < g_.moveNo) Fail("the move list is shorter than the review shows");
    for (int i = 0; i < std::min(moves, list->count()); ++i) {
      if (list->item(i)->text() != QString::fromStdString(Game::MoveListEntry(i + 1, g_.moveCols[i + 1]))) {
        Fail("move list line " + std::to_string(i + 1) + " is " + list->item(i)->text().toStdString());
        break;
      }
    }
    if (g_.inPlay && w_.lastPointers == MonkeyWindow::Pointers::Shown) CheckPointers();
  }

  // After ShowPointers every playable column has its pointer over its landing
  // cell, and no other pointer is shown.
  void CheckPointers() {
    ui::RetainedSurface* view = w_.board().picture();
    for (int c = g_.leftCol; c <= g_.rightCol; ++c) {
      ui::ImageControl* p = w_.board().pointer(c);
      const bool playable = g_.IsPlayable(c);
      const std::string col = " of column " + std::to_string(c);
      if (!p) {
        Fail("no pointer" + col);
        return;
      }
      if (p->isVisible() != playable) {
        Fail(std::string(playable ? "a hidden pointer" : "a shown pointer") + col);
        return;
      }
      if (!playable) continue;
      const QPointF at = view->ToPixels(32.0 * c - 14, 32.0 * g_.StackHeight(c) + 12);
      const QPoint want(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
      if (p->pos() != want) {
        Fail("the pointer" + col + " is not over its landing cell");
        return;
      }
    }
  }

  MonkeyWindow& w_;
  Game& g_;
  std::mt19937 rng_;
  std::uint32_t seed_;
  int limit_;
  QString dir_;
  std::deque<std::string> trace_;
  int depth_ = 0;
  int boxDepth_ = 0;
};

void MonkeyWindow::PumpEvents() {
  MainWindow::PumpEvents();
  if (monkey) monkey->InPause();
}

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setFont(ui::GothicFont(9)); }

  void randomUserActionsKeepTheGameSound() {
#ifdef POTORAN_MONKEY_SANITIZED
    const int defaultActions = 4000;
#else
    const int defaultActions = 6000;
#endif
    const auto seed = static_cast<std::uint32_t>(EnvInt("POTORAN_MONKEY_SEED", 20240611));
    const int count = EnvInt("POTORAN_MONKEY_ACTIONS", defaultActions);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    SeededRandom random(seed);
    app::Parts parts = RecordAndFaceParts();
    parts.statistics = true;
    parts.statisticsPath = QDir(dir.path()).filePath(QStringLiteral("potora.ini"));
    MonkeyWindow w(parts);
    w.game().SetRandom(&random);
    qint64 fakeNow = 0;
    if (EnvInt("POTORAN_MONKEY_SHOWN", 0) == 1) {
      w.ShowAdditions(true);
      // Every look at the clock finds the pace's time gone by.
      w.SetClock([&fakeNow] { return fakeNow += 10000; });
    }
    Monkey monkey(w, seed, count, dir.path());
    const ui::MessageSink previous =
        ui::SetMessageSink([&](QWidget*, const QString& text, const QString&) { monkey.Message(text); });

    QVERIFY(StartAndShow(w, Choose(kHuman, kWeak)));
    w.monkey = &monkey;
    QElapsedTimer clock;
    clock.start();
    while (!monkey.Done()) monkey.Step();
    w.monkey = nullptr;
    ui::SetMessageSink(previous);
    qInfo("monkey seed %u: %d actions (%d from inside a pause), %d games started, %d finished, %d moves by "
          "clicks, %d messages, %lld ms",
          seed, monkey.actions, monkey.paused, monkey.gamesStarted, monkey.gamesFinished, monkey.movesMade,
          monkey.messages, static_cast<long long>(clock.elapsed()));
    if (!monkey.failure.empty()) QFAIL(monkey.Report().c_str());
    // The monkey must have played, not only clicked at a dead window.
    QVERIFY(monkey.gamesFinished > 0);
    QVERIFY(monkey.paused > 0);
  }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_qtest.moc"
