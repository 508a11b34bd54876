// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_view.h"

#include <QEventLoop>
#include <QPalette>
#include <QStringList>
#include <utility>

#include "core/game.h"
#include "core/turn_driver.h"
#include "ui/pictures.h"
#include "ui/platform/accessibility.h"
#include "ui/platform/twips.h"

namespace potoran::ui {

namespace {

// The designed places, in twips: the frame area in the main window, the board
// picture inside it, the pointer's size, and the two bars.
constexpr TwipRect kFrameAreaPlace{120, 850, 9375, 4815};
constexpr TwipRect kPicturePlace{-4200, 120, 20880, 8010};
constexpr TwipRect kPointerPlace{0, 0, 360, 345};
constexpr TwipRect kVScrollPlace{120, 850, 255, 4815};
constexpr TwipRect kHScrollPlace{120, 5640, 9375, 255};
const QColor kFrameAreaBackground(255, 255, 255);

// The picture is this many times as wide as tall, so that a unit has the same
// length across and upwards in both scales.
constexpr double kPictureWidthPerHeight = 3;

// The first player's ring, and the ring of the last-move marker.
constexpr double kMarkerRadius = 3;
// A pointer is placed by its top-left corner, this far from the centre of the
// cell a box dropped into its column lands in: it hangs over that cell.
constexpr double kPointerLeftOfCell = -14;
constexpr double kPointerAboveCell = 12;

// A scroll bar's range, its small and large steps and its value at start-up.
struct BarDesign {
  int minimum, maximum, smallStep, largeStep, initial;
};
constexpr BarDesign kHScrollDesign{-100, 300, 5, 30, 80};
constexpr BarDesign kVScrollDesign{0, 26, 5, 5, 26};
// A bar's value times this, in twips, is how far the picture lies to the left
// of (or above) the frame area's corner.
constexpr double kTwipsPerBarStep = 100;

QScrollBar* MakeBar(Qt::Orientation o, const BarDesign& d, const TwipRect& place, QWidget* container) {
  auto* bar = new QScrollBar(o, container);
  bar->setRange(d.minimum, d.maximum);
  bar->setSingleStep(d.smallStep);
  bar->setPageStep(d.largeStep);
  bar->setValue(d.initial);
  bar->setTracking(false);  // Change comes when the value is set, not while dragging
  bar->setFocusPolicy(Qt::NoFocus);  // the arrow keys belong to the board
  SetTwipGeometry(bar, place);
  return bar;
}

// A pointer reads as the button of its column; its description tells what
// the column holds (BoardView::UpdateDescription).
void NamePointer(ImageControl* pointer, int col) { pointer->setAccessibleName(BoardView::tr("列 %1").arg(col)); }

QString SideName(int player) { return player == 1 ? BoardView::tr("先手") : BoardView::tr("後手"); }

}  // namespace

BoardView::BoardView(Game& game, QWidget* container) : QObject(container), game_(game) {
  picture1_ = new QWidget(container);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setAutoFillBackground(true);
  QPalette pal = picture1_->palette();
  pal.setColor(QPalette::Window, kFrameAreaBackground);
  picture1_->setPalette(pal);
  SetTwipGeometry(picture1_, kFrameAreaPlace);

  view_ = new RetainedSurface(kBoardBackground, picture1_);
  view_->setObjectName(QStringLiteral("view"));
  view_->setAccessibleName(tr("盤"));
  SetTwipGeometry(view_, kPicturePlace);
  view_->SetScale(kLargeBoxes.x1, kLargeBoxes.y1, kLargeBoxes.x2, kLargeBoxes.y2);
  view_->Clear();
  overlay_ = new BoardOverlay(view_);
  fall_ = new FallingBox(overlay_, this);
  connect(fall_, &FallingBox::landed, this, [this] { lastLanding_ = clock_ ? clock_() : 0; });

  auto* designed = new ImageControl(view_);
  designed->setObjectName(QStringLiteral("pointer"));
  designed->setIndex(PointerElement(0));
  designed->setPixmap(PointerPicture());
  NamePointer(designed, 0);
  designed->setAccessibleDescription(ColumnText(0));
  SetTwipGeometry(designed, kPointerPlace);
  designed->hide();
  pointers_ = new ImageControlArray(designed, this);
  connect(pointers_, &ImageControlArray::clicked, this, &BoardView::PointerClicked);
  keys_ = new KeyboardPlay(game_, *pointers_, view_, this);
  connect(keys_, &KeyboardPlay::dropped, this, &BoardView::PointerClicked);
  connect(keys_, &KeyboardPlay::pointersWanted, this, &BoardView::ShowPointers);
  // What is drawn over the boxes is told in the board's description.
  ReadAsPartOf(overlay_, view_);
  ReadAsPartOf(keys_->keyOutline(), view_);

  vscr_ = MakeBar(Qt::Vertical, kVScrollDesign, kVScrollPlace, container);
  vscr_->setObjectName(QStringLiteral("VScr"));
  vscr_->setAccessibleName(tr("盤を上下に動かす"));

  hscr_ = MakeBar(Qt::Horizontal, kHScrollDesign, kHScrollPlace, container);
  hscr_->setObjectName(QStringLiteral("HScr"));
  hscr_->setAccessibleName(tr("盤を左右に動かす"));

  connect(vscr_, &QScrollBar::valueChanged, this, &BoardView::Scroll);
  connect(hscr_, &QScrollBar::valueChanged, this, &BoardView::Scroll);

  // The picture takes its own presses only while a game is in play.
  connect(view_, &RetainedSurface::pressed, this, [this] {
    if (game_.inPlay) HidePointers();
  });
  connect(view_, &RetainedSurface::released, this, [this] {
    if (game_.inPlay) ShowPointers();
  });
}

void BoardView::PointerClicked(int element) {
  // While a box falls the board takes no click, as while a move is taken.
  if (game_.inPlay && !fall_->running()) emit pointerClicked(element);
}

void BoardView::PointersChanged() {
  keys_->UpdateKeyFocus();
  UpdateDescription();
}

void BoardView::StartUpScale() {
  const TwipRect r = TwipGeometry(view_);
  SetTwipWidth(view_, kPictureWidthPerHeight * r.height);
  view_->SetScale(kLargeBoxes.x1, kLargeBoxes.y1, kLargeBoxes.x2, kLargeBoxes.y2);
}

void BoardView::ToggleBoxSize() {
  FlushPendingMark();
  fall_->Finish();
  view_->Clear();  // the same game: the keyboard focus stays
  const ViewScale s = view_->ScaleWidth() != kSmallBoxes.width() ? kSmallBoxes : kLargeBoxes;
  view_->SetScale(s.x1, s.y1, s.x2, s.y2);
  RedrawBoxes();
  ShowPointers();
}

void BoardView::RedrawBoxes() {
  fall_->Finish();
  for (int c = game_.leftCol; c <= game_.rightCol; ++c) {
    for (int h = 0; h <= kTopRow && game_.board.at(c, h) != 0; ++h) DrawBoxNow(c, h, game_.board.at(c, h));
  }
  RefreshView();
}

void BoardView::Scroll() {
  SetTwipLeft(view_, -kTwipsPerBarStep * hscr_->value());
  SetTwipTop(view_, -kTwipsPerBarStep * vscr_->value());
}

void BoardView::MovePictureDown(double delta) { SetTwipTop(view_, TwipGeometry(view_).top + delta); }

void BoardView::DrawBox(int col, int h, int player) {
  // The marker of a move comes just before its box: it waits with the box.
  const std::optional<BoardOverlay::CellAt> mark = std::exchange(pendingMark_, std::nullopt);
  auto draw = [this, col, h, player, mark] {
    if (mark) DrawMarkNow(mark->col, mark->h);
    DrawBoxNow(col, h, player);
  };
  DescribeColumn(col);
  if (fall_->running() || (movesFall_ && fallShown_ && StartFall(col, h, player))) {
    fall_->AfterLanding(draw);
    return;
  }
  draw();
  if (movesFall_ && clock_) lastLanding_ = clock_();
}

void BoardView::FlushPendingMark() {
  if (const auto mark = std::exchange(pendingMark_, std::nullopt)) DrawMarkNow(mark->col, mark->h);
}

void BoardView::DrawBoxNow(int col, int h, int player) {
  const double x = kCellSize * col, y = kCellSize * h, d = kBoxHalfSize;
  if (player == 1) {
    view_->OutlineRect(x + d, y + d, x - d, y - d, kFirstBoxColour);
    view_->Circle(x, y, kFirstBoxRingRadius, kFirstBoxColour);
  } else {
    view_->OutlineRect(x + d, y + d, x - d, y - d, kSecondBoxColour);
    view_->Line(x + d, y + d, x - d, y - d, kSecondBoxColour);
    view_->Line(x + d, y - d, x - d, y + d, kSecondBoxColour);
  }
}

void BoardView::EraseCell(int col, int h) {
  FlushPendingMark();
  fall_->Finish();
  const double x = kCellSize * col, y = kCellSize * h, d = kBoxHalfSize;
  view_->FillRect(x + d, y + d, x - d, y - d, kBoardBackground);
  DescribeColumn(col);
}

void BoardView::MarkMove(int col, int h) {
  FlushPendingMark();
  if (fall_->running()) {
    fall_->AfterLanding([this, col, h] { DrawMarkNow(col, h); });
    return;
  }
  // A move to be seen falling: its marker shows once its box has landed.
  if (movesFall_ && fallShown_) {
    pendingMark_ = BoardOverlay::CellAt{col, h};
    return;
  }
  DrawMarkNow(col, h);
}

void BoardView::DrawMarkNow(int col, int h) {
  view_->Circle(kCellSize * col, kCellSize * h, kMarkerRadius, kMarkerColour);
}

void BoardView::UnmarkMove(int col, int h) {
  FlushPendingMark();
  if (fall_->running()) {
    fall_->AfterLanding([this, col, h] { UnmarkMove(col, h); });
    return;
  }
  view_->Circle(kCellSize * col, kCellSize * h, kMarkerRadius, kBoardBackground);
  // The ring crosses the lines of the box it marked; the box is drawn again
  // whole.
  if (col >= kLeftmostCol && col <= kRightmostCol && h >= 0 && h <= kTopRow)
    if (const Cell box = game_.board.at(col, h); box != 0) DrawBoxNow(col, h, box);
}

void BoardView::ClearView() {
  // A new game, or a review from its start.
  pendingMark_.reset();
  fall_->Finish();
  view_->Clear();
  keys_->Restart();
  UpdateDescription();
}

void BoardView::RefreshView() {
  FlushPendingMark();
  if (fall_->running()) {
    fall_->AfterLanding([this] { view_->Refresh(); });
    return;
  }
  view_->Refresh();
}

void BoardView::CreatePointer(int col) {
  ImageControl* p = pointers_->Create(PointerElement(col));
  NamePointer(p, col);
  p->setAccessibleDescription(ColumnText(col));
}

void BoardView::DestroyPointer(int col) {
  if (col == 0) return;
  pointers_->Destroy(PointerElement(col));
  PointersChanged();
}

void BoardView::SetPointerVisible(int col, bool on) {
  if (ImageControl* p = pointer(col)) p->setVisible(on);
  PointersChanged();
}

void BoardView::ShowPointers() {
  for (int c = game_.leftCol; c <= game_.rightCol; ++c) {
    ImageControl* p = pointer(c);
    if (!p) continue;
    // A column the board would refuse (its stack at the top row, or a widening
    // past the outermost column) gets no pointer, and a finished game shows
    // none at all: they would take no click.
    if (!game_.inPlay || !game_.IsPlayable(c)) {
      p->hide();
      continue;
    }
    const int h = game_.StackHeight(c);
    view_->PlaceChild(p, kCellSize * c + kPointerLeftOfCell, kCellSize * h + kPointerAboveCell);
    p->show();
    p->raise();
  }
  PointersChanged();
}

void BoardView::HidePointers() {
  for (int c = game_.leftCol; c <= game_.rightCol; ++c)
    if (ImageControl* p = pointer(c)) p->hide();
  PointersChanged();
}

void BoardView::UpdateDescription() {
  QString d = tr("第 %1 手目").arg(game_.moveNo);
  if (game_.inPlay) d += game_.SideToMove() == 1 ? tr("、先手番") : tr("、後手番");
  else d += tr("、対局は終わりました");
  // In play the last move is the one before moveNo; after the end (and in
  // review) moveNo is the last move shown.
  const int last = game_.inPlay ? game_.moveNo - 1 : game_.moveNo;
  // Its box is the top one of its column: nothing after it is on the board.
  if (last >= 1 && last <= kMaxMoves) {
    const int col = game_.moveCols[last];
    d += tr("、最後の手は%1の 列 %2 の高さ %3").arg(SideName(last % 2 == 1 ? 1 : 2)).arg(col).arg(game_.StackHeight(col) - 1);
  }
  if (const int advised = keys_->advisedColumn(); advised != kNoColumn)
    d += tr("。") + KeyboardPlay::AdviceText(advised);
  if (marksShown_ && !winning_.empty()) {
    d += winner_ == 1 ? tr("。先手の勝ち:") : tr("。後手の勝ち:");
    QStringList cells;
    for (const BoardOverlay::CellAt& c : winning_) cells << tr("列 %1 の高さ %2").arg(c.col).arg(c.h);
    d += QLatin1Char(' ') + cells.join(tr("、"));
  }
  SetSpokenDescription(view_, d);
  for (int c = game_.leftCol; c <= game_.rightCol; ++c) DescribeColumn(c);
}

void BoardView::DescribeColumn(int col) {
  if (ImageControl* p = pointer(col)) SetSpokenDescription(p, ColumnText(col));
}

QString BoardView::ColumnText(int col) const {
  QStringList boxes;
  for (int h = 0; h <= kTopRow && game_.board.at(col, h) != 0; ++h) boxes << SideName(game_.board.at(col, h));
  if (boxes.isEmpty()) return tr("この列にはこはありません");
  return tr("下から %1").arg(boxes.join(tr("、")));
}

// ---- Beside the design ----

void BoardView::SetWinningMarksShown(bool on) {
  marksShown_ = on;
  ShowWinningMarks();
  UpdateDescription();
}

void BoardView::SetFallShown(bool on) {
  fallShown_ = on;
  if (!on) fall_->Finish();
}

void BoardView::SetClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

void BoardView::WaitForLanding() {
  if (!fall_->running()) return;
  QEventLoop wait;
  connect(fall_, &FallingBox::landed, &wait, &QEventLoop::quit);
  wait.exec();
}

bool BoardView::StartFall(int col, int h, int player) {
  // From just above the top of what the frame area shows of the picture, at
  // the column's place, down to the landing cell.
  const double unitsPerPixel = view_->ScaleHeight() / view_->height();
  const double visibleTop = view_->ScaleTop() + (-view_->y()) * unitsPerPixel;
  const double visibleHeight = -picture1_->height() * unitsPerPixel;
  const double from = visibleTop + kBoxHalfSize;
  const double to = kCellSize * h;
  const int ms = FallMilliseconds(from - to, visibleHeight);
  if (ms <= 0) return false;
  fall_->Start(col, from, to, player, ms);
  return true;
}

void BoardView::ShowWinningLine(const std::vector<BoardOverlay::CellAt>& cells, int winner) {
  winning_ = cells;
  winner_ = winner;
  fall_->AfterLanding([this] {
    ShowWinningMarks();
    UpdateDescription();
  });
}

void BoardView::ClearWinningLine() {
  winning_.clear();
  winner_ = 0;
  ShowWinningMarks();
  UpdateDescription();
}

void BoardView::ShowWinningMarks() {
  if (marksShown_ && !winning_.empty()) overlay_->ShowWinningCells(winning_, winner_);
  else overlay_->ClearWinningCells();
}

}  // namespace potoran::ui
