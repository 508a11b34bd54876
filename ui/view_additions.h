// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the 表示 menu beside the design, saved nowhere as every
// setting is: 勝ちの並びを示す (the winning four marked, and who won named in
// the turn label's place), 落下を見せる (the falling box) and 対局の速さ (the
// pace of a game of two computers, with the wait it asks for).
#include <QAction>
#include <QMenu>
#include <QObject>
#include <array>
#include <functional>

#include "ui/board_view.h"
#include "ui/game_pace.h"

namespace potoran::ui {

class ViewAdditions : public QObject {
  Q_OBJECT
 public:
  // Adds the items to the menu, under a separator, as the board has them.
  ViewAdditions(QMenu* view, BoardView& board, QObject* parent);

  bool winningFourShown() const { return winLine_->isChecked(); }
  Pace pace() const { return pace_; }
  void SetPace(Pace pace);
  // The steady clock (milliseconds) of the pace and the landings; tests give
  // their own.
  void SetClock(std::function<qint64()> clock);
  qint64 Now() const { return clock_(); }

  // Between two computers' moves: waits until the pace's time has passed
  // since the last box landed, letting window events run; ends at once when
  // ended() answers true (a stop, a new game, undo, closing).
  void WaitOutPace(const std::function<bool()>& ended);

 signals:
  void winningFourToggled();

 private:
  BoardView& board_;
  QAction* winLine_;
  QAction* fall_;
  std::array<QAction*, 3> paceItems_ = {};  // "速い", "普通", "ゆっくり"
  Pace pace_ = Pace::kNormal;
  std::function<qint64()> clock_;
};

}  // namespace potoran::ui
