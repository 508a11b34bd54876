// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Beside the design: the forced win that the immediate-win check found, move
// by move. When the check's finding is "詰みます" or "敵の即詰みあり" and it
// has a line, its message offers 「手順を見る」; the line view then draws the
// line over the real position as numbered ghost boxes, in the colours of the
// sides that play them, and a small panel under the board steps through it:
// ◀ and ▶ (Left and Right, Home and End for the first and the last step), the
// step and the number of steps, how many moves the win takes, what the step
// does, and a close button (Esc). The last step marks the four that win.
//
// The line view changes nothing in the game. It closes before anything
// changes the position or lets a computer think, and closed it leaves nothing
// behind: the board shows exactly the picture of the position again. Nothing
// of it runs while it is closed.
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <optional>
#include <vector>

#include "search/forced_win_line.h"
#include "ui/board_overlay.h"

namespace potoran {
class Game;
}

namespace potoran::ui {

class BoardView;

class LineView : public QObject {
  Q_OBJECT
 public:
  // The panel is made inside client (the main window's client area), hidden;
  // the view itself belongs to the board.
  // While open it stands under the board's horizontal scroll bar, right of the
  // Retry! button's place and above statusLine, following both when the
  // window's layout moves them, so that it never covers the board.
  LineView(Game& game, BoardView& board, QWidget* client, QWidget* statusLine);
  ~LineView() override;

  // The immediate-win check, as its menu item runs it. The check's message is
  // held back while the check runs (the window hands it to HoldMessage) and
  // shown once its line is known: with 「手順を見る」 beside OK for a
  // "詰みます" or "敵の即詰みあり" that has a line, otherwise as designed.
  // While the box is open, busy stands as it stood when the check showed its
  // message, so the board takes what it would take under the designed box.
  // The button opens the line view, unless the position changed meanwhile.
  void RunCheck();
  // While RunCheck runs the check, the window's message comes here: true when
  // it was held (and is not to be shown now).
  bool HoldMessage(const QString& text, const QString& title);

  // Opens the line view on line, played from the position on the board, at
  // its first step. An empty line opens nothing.
  void Open(const ForcedLine& line);
  // Closes it, giving back the picture of the position; closed, does nothing.
  void Close();
  bool isOpen() const { return step_ > 0; }
  // The step shown, 1 to steps(), while open; 0 while closed.
  int step() const { return step_; }
  int steps() const { return static_cast<int>(line_.size()); }
  const ForcedLine& line() const { return line_; }
  // Shows ghosts 1 to k (k is brought into 1..steps()); the last step marks
  // the four that win.
  void StepTo(int k);

  // The panel and its controls.
  QFrame* panel() const { return panel_; }
  QPushButton* backButton() const { return back_; }
  QPushButton* nextButton() const { return next_; }
  QPushButton* closeButton() const { return close_; }
  QLabel* countLabel() const { return count_; }      // "n / N"
  QLabel* headingLabel() const { return heading_; }  // how many moves the win takes
  QLabel* stepLabel() const { return stepText_; }    // what the step does; read by a screen reader

  // What the panel says: the whole line's win ("先手の勝ちまで 5 手"), and
  // step k of line, the words a screen reader hears ("3 手目: 後手が 列 2
  // に。先手の勝ちまであと 2 手", and for a reply that had others that lose as
  // well, that they do).
  static QString HeadingText(const ForcedLine& line);
  static QString StepText(const ForcedLine& line, int k);
  // The cells of every four in a row that the line's last move completes, on
  // the board with the whole line played (at least four cells; more when
  // the move completes a longer row, or two at once).
  static std::vector<BoardOverlay::CellAt> WinningCells(const Game& game, const ForcedLine& line);

 signals:
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanel();
  void Place();
  // The pointers that hang over a shown ghost are veiled (painted fully
  // transparent): the ghost shows, while the pointer stays where it is, shown
  // and clickable, for the keyboard and the mouse alike.
  void VeilPointers();
  void UnveilPointers();
  // Moves the focus off a button that is about to be disabled.
  void KeepFocusFrom(QPushButton* button, QPushButton* to);
  bool HandleKey(int key);

  Game& game_;
  BoardView& board_;
  QWidget* client_;
  QWidget* statusLine_;
  QFrame* panel_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* close_ = nullptr;
  QLabel* count_ = nullptr;
  QLabel* heading_ = nullptr;
  QLabel* stepText_ = nullptr;

  ForcedLine line_;
  std::vector<BoardOverlay::Ghost> ghosts_;
  std::vector<BoardOverlay::CellAt> winning_;
  int step_ = 0;
  std::vector<QPointer<QWidget>> veiled_;
  // The control that had the keyboard focus when the line view opened.
  QPointer<QWidget> focusBefore_;

  // The check's message while RunCheck holds it, with busy as it stood then.
  struct HeldMessage {
    QString text, title;
    bool busy = false;
  };
  bool holding_ = false;
  std::optional<HeldMessage> held_;
};

}  // namespace potoran::ui
