// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view_additions.h"

#include <QActionGroup>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "ui/platform/accessibility.h"

namespace potoran::ui {

namespace {

// How often a wait between two computers' moves looks whether it was ended.
constexpr int kPaceWatchMs = 15;

// Milliseconds since the first call, which starts the static timer, so only the difference between
// two readings means anything.
qint64 SteadyMilliseconds() {
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock.elapsed();
}

QAction* CheckItem(QMenu* menu, const char* name, const QString& caption, bool on) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  a->setCheckable(true);
  a->setChecked(on);
  return a;
}

}  // namespace

ViewAdditions::ViewAdditions(QMenu* view, BoardView& board, QObject* parent)
    : QObject(parent), board_(board), clock_(SteadyMilliseconds) {
  // The board gets the same clock because WaitOutPace sets its last landing against clock_(), and
  // readings from two clocks could not be compared.
  board_.SetClock(clock_);
  view->addSeparator();
  winLine_ = CheckItem(view, "MnuWinLine", tr("勝ちの並びを示す"), board_.winningMarksShown());
  // triggered comes from the user's choice, not from setChecked. The board is updated before the
  // signal goes out, so listeners find the new state there.
  connect(winLine_, &QAction::triggered, this, [this] {
    board_.SetWinningMarksShown(winLine_->isChecked());
    emit winningFourToggled();
  });
  fall_ = CheckItem(view, "MnuFall", tr("落下を見せる"), board_.fallShown());
  connect(fall_, &QAction::triggered, this, [this] { board_.SetFallShown(fall_->isChecked()); });

  QMenu* pace = view->addMenu(tr("対局の速さ"));
  pace->setAccessibleName(SpokenMenuCaption(pace->title()));
  pace->setObjectName(QStringLiteral("MnuPace"));
  pace->menuAction()->setObjectName(QStringLiteral("MnuPace"));
  auto* paces = new QActionGroup(pace);
  auto paceItem = [&](const char* name, const QString& caption, Pace value) {
    QAction* a = CheckItem(pace, name, caption, value == pace_);
    // The group is exclusive by default, so checking one pace unchecks the other two.
    a->setActionGroup(paces);
    connect(a, &QAction::triggered, this, [this, value] { SetPace(value); });
    paceItems_[static_cast<int>(value)] = a;
  };
  paceItem("MnuPaceFast", tr("速い"), Pace::kFast);
  paceItem("MnuPaceNormal", tr("普通"), Pace::kNormal);
  paceItem("MnuPaceSlow", tr("ゆっくり"), Pace::kSlow);
}

void ViewAdditions::SetPace(Pace pace) {
  pace_ = pace;
  // setChecked does not emit triggered, so this cannot call SetPace again.
  if (QAction* a = paceItems_[static_cast<int>(pace)]) a->setChecked(true);
}

void ViewAdditions::SetClock(std::function<qint64()> clock) {
  clock_ = std::move(clock);
  board_.SetClock(clock_);
}

// The wait is worked out once, so a pace chosen meanwhile counts from the next call. The nested
// loop runs other handlers before this returns, so callers must expect changed state.
void ViewAdditions::WaitOutPace(const std::function<bool()>& ended) {
  const qint64 wait = PaceWait(pace_, board_.lastLanding(), clock_());
  if (wait <= 0) return;
  QEventLoop loop;
  QTimer done;
  done.setSingleShot(true);
  connect(&done, &QTimer::timeout, &loop, &QEventLoop::quit);
  QTimer watch;
  // Capturing by reference holds because loop and ended outlive the timer, which dies when this
  // function returns.
  connect(&watch, &QTimer::timeout, &loop, [&] {
    if (ended()) loop.quit();
  });
  done.start(static_cast<int>(wait));
  watch.start(kPaceWatchMs);
  loop.exec();
}

}  // namespace potoran::ui
