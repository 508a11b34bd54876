// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/line_view.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QScrollBar>
#include <algorithm>

#include "core/game.h"
#include "core/turn_driver.h"
#include "core/winning_line.h"
#include "players/advice.h"
#include "ui/board_view.h"
#include "ui/platform/accessibility.h"
#include "ui/platform/messages.h"
#include "ui/platform/twips.h"
#include "ui/platform/widget_display.h"

namespace potoran::ui {

namespace {

// The panel's left edge, in twips: right of Retry! and the auto-play images
// (the retry button ends at 4095), so that the reach labels, Retry! and the
// images stay uncovered.
constexpr double kPanelLeftTwips = 4200;
// The room left between the panel and the scroll bar above it and the status
// line below it, in pixels.
constexpr int kPanelGap = 2;
// The words of the panel that are not a side's: the colour of the move number.
const QColor kPanelText(128, 255, 255);

QString SideName(int player) { return player == 1 ? LineView::tr("先手") : LineView::tr("後手"); }


// A triangle pointing left or right, black as on the play image, for the
// buttons that step back and forward; a disabled button greys it.
QIcon Triangle(bool right, int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  const double s = size, in = s * 0.15;
  const QPointF tip(right ? s - in : in, s / 2);
  const double base = right ? in * 1.5 : s - in * 1.5;
  p.drawPolygon(QPolygonF{tip, QPointF(base, in), QPointF(base, s - in)});
  return QIcon(pm);
}

QPushButton* PanelButton(const QString& text, const QString& spoken, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setAccessibleName(spoken);
  b->setToolTip(spoken);
  b->setAutoDefault(true);  // Enter presses it, as Space does
  return b;
}

}  // namespace

LineView::LineView(Game& game, BoardView& board, QWidget* client, QWidget* statusLine)
    : QObject(&board), game_(game), board_(board), client_(client), statusLine_(statusLine) {
  BuildPanel();
}

LineView::~LineView() {
  // The filter is only installed while the view is open. The view goes with
  // the board, before the window's other controls, so that no event of
  // theirs reaches it once the board is gone.
  if (isOpen()) qApp->removeEventFilter(this);
}

void LineView::BuildPanel() {
  panel_ = new QFrame(client_);
  panel_->setObjectName(QStringLiteral("Frm_line"));
  panel_->setAccessibleName(tr("勝ちまでの手順"));
  panel_->setFrameShape(QFrame::Box);
  Colour(panel_, kBoardBackground, kPanelText);

  back_ = PanelButton(QString(), tr("前の手"), panel_);
  back_->setObjectName(QStringLiteral("Btn_lineBack"));
  next_ = PanelButton(QString(), tr("次の手"), panel_);
  next_->setObjectName(QStringLiteral("Btn_lineNext"));
  close_ = PanelButton(tr("閉じる"), tr("手順を閉じる"), panel_);
  close_->setObjectName(QStringLiteral("Btn_lineClose"));
  // ◀ and ▶ as large as a line of text is high, on buttons twice as wide.
  const int line = back_->fontMetrics().height();
  for (QPushButton* b : {back_, next_}) {
    b->setIcon(Triangle(b == next_, line));
    b->setIconSize(QSize(line, line));
    b->setFixedWidth(line * 2);
  }

  count_ = new QLabel(panel_);
  count_->setObjectName(QStringLiteral("Lbl_lineCount"));
  heading_ = new QLabel(panel_);
  heading_->setObjectName(QStringLiteral("Lbl_lineHeading"));
  stepText_ = new QLabel(panel_);
  stepText_->setObjectName(QStringLiteral("Lbl_lineStep"));
  stepText_->setWordWrap(true);
  stepText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (QLabel* l : {count_, heading_}) Colour(l, QColor(), kPanelText);

  auto* grid = new QGridLayout(panel_);
  grid->setContentsMargins(4, 3, 4, 3);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  grid->addWidget(back_, 0, 0);
  grid->addWidget(next_, 0, 1);
  grid->addWidget(count_, 0, 2);
  grid->addWidget(heading_, 0, 3);
  grid->addWidget(close_, 0, 4);
  grid->addWidget(stepText_, 1, 0, 1, 5);
  grid->setColumnStretch(3, 1);

  connect(back_, &QPushButton::clicked, this, [this] { StepTo(step_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { StepTo(step_ + 1); });
  connect(close_, &QPushButton::clicked, this, &LineView::Close);
  panel_->hide();
}

// ---- The check ----

void LineView::RunCheck() {
  Close();
  held_.reset();
  holding_ = true;
  const CheckFinding found = ImmediateWinCheckWithLine(game_);
  holding_ = false;
  if (!held_) return;
  const HeldMessage message = *held_;
  held_.reset();

  const bool offered =
      (found.kind == CheckKind::kForcedWin || found.kind == CheckKind::kOpponentForcedWin) && !found.line.empty();
  const Board board = game_.board;
  const int moveNo = game_.moveNo;
  // Under the designed box the check has not yet cleared busy: a click that
  // reaches the board meanwhile is refused as it would be then.
  const bool busyAfter = game_.busy;
  game_.busy = message.busy;
  QWidget* parent = client_->window();
  bool wanted = false;
  if (offered) wanted = AskMessageBox(parent, message.text, message.title, tr("手順を見る"));
  else ShowMessageBox(parent, message.text, message.title);
  if (game_.busy == message.busy) game_.busy = busyAfter;
  if (wanted && game_.board == board && game_.moveNo == moveNo) Open(found.line);
}

bool LineView::HoldMessage(const QString& text, const QString& title) {
  if (!holding_ || held_) return false;
  held_ = HeldMessage{text, title, game_.busy};
  return true;
}

// ---- Opening, stepping, closing ----

void LineView::Open(const ForcedLine& line) {
  Close();
  if (line.empty()) return;
  line_ = line;
  ghosts_.clear();
  for (std::size_t i = 0; i < line_.size(); ++i)
    ghosts_.push_back({line_[i].column, line_[i].height, line_[i].player, static_cast<int>(i) + 1});
  winning_ = WinningCells(game_, line_);
  // A game of two computers stops where it is, as its stop image stops it:
  // no computer thinks while the line is shown.
  if (game_.autoPlay) ClickStopImage(game_);

  focusBefore_ = client_->window()->focusWidget();
  // The keys, and the moves of the scroll bar and the status line the panel
  // keeps to.
  qApp->installEventFilter(this);
  step_ = 1;
  StepTo(1);
  Place();
  panel_->show();
  panel_->raise();
  (next_->isEnabled() ? next_ : close_)->setFocus(Qt::OtherFocusReason);
}

void LineView::StepTo(int k) {
  if (!isOpen()) return;
  const int n = steps();
  step_ = std::clamp(k, 1, n);
  BoardOverlay* overlay = board_.overlay();
  overlay->ShowGhosts(ghosts_, step_);
  if (step_ == n) overlay->ShowWinningCells(winning_, line_.back().player);
  else overlay->ClearWinningCells();
  VeilPointers();

  count_->setText(QStringLiteral("%1 / %2").arg(step_).arg(n));
  heading_->setText(HeadingText(line_));
  const QString said = StepText(line_, step_);
  stepText_->setText(said);
  Colour(stepText_, QColor(), BoxColour(line_[static_cast<std::size_t>(step_ - 1)].player));
  // A screen reader hears each step: the label's name changes with it.
  SetSpokenName(stepText_, said);

  KeepFocusFrom(back_, next_);
  KeepFocusFrom(next_, close_);
  back_->setEnabled(step_ > 1);
  next_->setEnabled(step_ < n);
}

void LineView::VeilPointers() {
  UnveilPointers();
  const RetainedSurface* picture = board_.picture();
  for (int c = game_.leftCol; c <= game_.rightCol; ++c) {
    ImageControl* pointer = board_.pointer(c);
    if (!pointer) continue;
    for (int i = 0; i < step_; ++i) {
      const BoardOverlay::Ghost& g = ghosts_[static_cast<std::size_t>(i)];
      const double x = kCellSize * g.col, y = kCellSize * g.h, d = kBoxHalfSize;
      // A pointer hangs over the cell its box would land in.
      if (!picture->PixelBox(x + d, y + d, x - d, y - d).contains(pointer->geometry().center())) continue;
      auto* veil = new QGraphicsOpacityEffect(pointer);
      veil->setOpacity(0);
      pointer->setGraphicsEffect(veil);
      veiled_.push_back(pointer);
      break;
    }
  }
}

void LineView::UnveilPointers() {
  for (const QPointer<QWidget>& pointer : veiled_)
    if (pointer) pointer->setGraphicsEffect(nullptr);
  veiled_.clear();
}

void LineView::KeepFocusFrom(QPushButton* button, QPushButton* to) {
  const bool disabling = button == back_ ? step_ <= 1 : step_ >= steps();
  if (disabling && button->hasFocus()) to->setFocus(Qt::OtherFocusReason);
}

void LineView::Close() {
  if (!isOpen()) return;
  qApp->removeEventFilter(this);
  BoardOverlay* overlay = board_.overlay();
  overlay->ClearGhosts();
  overlay->ClearWinningCells();
  UnveilPointers();
  // The game's own marks, when it has any, come back.
  board_.ShowWinningMarks();
  // The focus goes back before the panel hides, so that it does not move on
  // to another control.
  if (QWidget* f = client_->window()->focusWidget(); f && panel_->isAncestorOf(f)) {
    if (focusBefore_ && focusBefore_->isVisible() && focusBefore_->isEnabled())
      focusBefore_->setFocus(Qt::OtherFocusReason);
    else client_->window()->setFocus(Qt::OtherFocusReason);
  }
  panel_->hide();
  line_.clear();
  ghosts_.clear();
  winning_.clear();
  step_ = 0;
  focusBefore_ = nullptr;
  emit closed();
}

void LineView::Place() {
  const QRect bar = board_.hScroll()->geometry();
  const QRect status = statusLine_->geometry();
  const QSize least = panel_->minimumSizeHint();
  const int left = TwipsToPixels(kPanelLeftTwips);
  const int top = bar.bottom() + 1 + kPanelGap;
  const int width = std::max(bar.right() + 1 - left, least.width());
  const int height = std::max(status.top() - kPanelGap - top, least.height());
  panel_->setGeometry(left, top, width, height);
}

// ---- Keys and the layout ----

bool LineView::HandleKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      StepTo(step_ - 1);
      return true;
    case Qt::Key_Right:
      StepTo(step_ + 1);
      return true;
    case Qt::Key_Home:
      StepTo(1);
      return true;
    case Qt::Key_End:
      StepTo(steps());
      return true;
    case Qt::Key_Escape:
      Close();
      return true;
    default:
      return false;
  }
}

bool LineView::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == board_.hScroll() || watched == statusLine_) {
    if (type == QEvent::Move || type == QEvent::Resize) Place();
    return false;
  }
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  // The menu bar keeps its keys; other windows have theirs.
  if (!w || w->window() != client_->window() || InMenuBar(w)) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Escape:
      break;
    default:
      return false;
  }
  event->accept();
  if (type == QEvent::KeyPress) HandleKey(key->key());
  return true;
}

// ---- Words and cells ----

QString LineView::HeadingText(const ForcedLine& line) {
  if (line.empty()) return {};
  const int n = static_cast<int>(line.size());
  return tr("%1の勝ちまで %n 手", nullptr, n).arg(SideName(line.back().player));
}

QString LineView::StepText(const ForcedLine& line, int k) {
  const int n = static_cast<int>(line.size());
  if (k < 1 || k > n) return {};
  const LineMove& m = line[static_cast<std::size_t>(k - 1)];
  const int winner = line.back().player;
  QString text = k < n ? tr("%1 手目: %2が 列 %3 に。%4の勝ちまであと %n 手", nullptr, n - k)
                             .arg(k)
                             .arg(SideName(m.player))
                             .arg(m.column)
                             .arg(SideName(winner))
                       : tr("%1 手目: %2が 列 %3 に。四つ並んで%2の勝ち").arg(k).arg(SideName(m.player)).arg(m.column);
  // A reply that had others: they lose as well, said on a line of its own.
  if (m.otherReplies > 0) text += QLatin1Char('\n') + tr("ほかの %n 通りの受けでも負けます", nullptr, m.otherReplies);
  return text;
}

std::vector<BoardOverlay::CellAt> LineView::WinningCells(const Game& game, const ForcedLine& line) {
  std::vector<BoardOverlay::CellAt> cells;
  if (line.empty()) return cells;
  // The board as the whole line leaves it; the engine finds the rows the
  // last move completes, as it does at a game's end.
  Board board = game.board;
  for (const LineMove& m : line) board.Set(m.column, m.height, static_cast<Cell>(m.player));
  const LineMove& last = line.back();
  for (const BoardCell& c : FindWinningCells(board, last.column, last.height, last.player))
    cells.push_back({c.col, c.h});
  return cells;
}

}  // namespace potoran::ui
