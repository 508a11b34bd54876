// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QRegion>
#include <cstdlib>

#include "core/game.h"
#include "core/turn_driver.h"
#include "ui/pictures.h"

namespace potoran::ui {

namespace {

// How far the focus outline reaches beyond the pointer on each side, in pixels.
constexpr int kOutlineBand = 4;

// The keyboard focus: a dark green band around the focused pointer with a
// light yellow line in it, the pointer's own colours. It lies under the
// pointers (where it reaches a neighbour in the small-box scale, the
// neighbour stays whole) and lets every mouse event through to them.
class KeyOutline : public QWidget {
 public:
  explicit KeyOutline(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("keyOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect();
    p.setClipRegion(QRegion(r) - QRegion(r.adjusted(kOutlineBand, kOutlineBand, -kOutlineBand, -kOutlineBand)));
    p.fillRect(r, kPointerGround);
    p.setPen(QPen(kPointerArrow, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(2, 2, -2, -2));
  }
};

bool IsBoardKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      return true;
    default:
      return false;
  }
}

// A pointer reads as the button of its column.
void NamePointer(ImageControl* pointer, int col) {
  pointer->setAccessibleName(BoardView::tr("列 %1").arg(col));
  pointer->setAccessibleDescription(BoardView::tr("この列にはこを落とす"));
}

// Controls that Space and Enter press, when they have the focus.
bool PressedByKeys(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const ImageControl*>(w);
}

bool IsPressKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

bool InMenuBar(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (qobject_cast<const QMenuBar*>(w)) return true;
  return false;
}

}  // namespace

BoardView::BoardView(Game& game, QWidget* container) : QObject(container), game_(game) {
  picture1_ = new QWidget(container);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setAutoFillBackground(true);
  QPalette pal = picture1_->palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 255));
  picture1_->setPalette(pal);
  SetTwipGeometry(picture1_, {120, 850, 9375, 4815});

  view_ = new RetainedSurface(kBoardBackground, picture1_);
  view_->setObjectName(QStringLiteral("view"));
  view_->setAccessibleName(tr("盤"));
  SetTwipGeometry(view_, {-4200, 120, 20880, 8010});
  view_->SetScale(kLargeBoxes.x1, kLargeBoxes.y1, kLargeBoxes.x2, kLargeBoxes.y2);
  view_->Clear();

  auto* designed = new ImageControl(view_);
  designed->setObjectName(QStringLiteral("pointer"));
  designed->setIndex(100);
  designed->setPixmap(PointerPicture());
  NamePointer(designed, 0);
  SetTwipGeometry(designed, {0, 0, 360, 345});
  designed->hide();
  pointers_ = new ImageControlArray(designed, this);
  connect(pointers_, &ImageControlArray::clicked, this, &BoardView::PointerClicked);
  outline_ = new KeyOutline(view_);

  vscr_ = new QScrollBar(Qt::Vertical, container);
  vscr_->setObjectName(QStringLiteral("VScr"));
  vscr_->setAccessibleName(tr("盤を上下に動かす"));
  vscr_->setRange(0, 26);
  vscr_->setSingleStep(5);
  vscr_->setPageStep(5);
  vscr_->setValue(26);
  vscr_->setTracking(false);  // Change comes when the value is set, not while dragging
  vscr_->setFocusPolicy(Qt::NoFocus);  // the arrow keys belong to the board
  SetTwipGeometry(vscr_, {120, 850, 255, 4815});

  hscr_ = new QScrollBar(Qt::Horizontal, container);
  hscr_->setObjectName(QStringLiteral("HScr"));
  hscr_->setAccessibleName(tr("盤を左右に動かす"));
  hscr_->setRange(-100, 300);
  hscr_->setSingleStep(5);
  hscr_->setPageStep(30);
  hscr_->setValue(80);
  hscr_->setTracking(false);
  hscr_->setFocusPolicy(Qt::NoFocus);
  SetTwipGeometry(hscr_, {120, 5640, 9375, 255});

  connect(vscr_, &QScrollBar::valueChanged, this, &BoardView::Scroll);
  connect(hscr_, &QScrollBar::valueChanged, this, &BoardView::Scroll);

  // The picture takes its own presses only while a game is in play.
  connect(view_, &RetainedSurface::pressed, this, [this] {
    if (game_.inPlay) HidePointers();
  });
  connect(view_, &RetainedSurface::released, this, [this] {
    if (game_.inPlay) ShowPointers();
  });

  // The board's keys, whichever control of the window has the focus.
  qApp->installEventFilter(this);
}

void BoardView::PointerClicked(int element) {
  if (game_.inPlay) emit pointerClicked(element);
}

void BoardView::StartUpScale() {
  const TwipRect r = TwipGeometry(view_);
  SetTwipWidth(view_, 3 * r.height);
  view_->SetScale(kLargeBoxes.x1, kLargeBoxes.y1, kLargeBoxes.x2, kLargeBoxes.y2);
}

void BoardView::ToggleBoxSize() {
  view_->Clear();  // the same game: the keyboard focus stays
  const ViewScale s = view_->ScaleWidth() != 2000 ? kSmallBoxes : kLargeBoxes;
  view_->SetScale(s.x1, s.y1, s.x2, s.y2);
  RedrawBoxes();
  ShowPointers();
}

void BoardView::RedrawBoxes() {
  for (int c = game_.leftCol; c <= game_.rightCol; ++c) {
    for (int h = 0; h <= kTopRow && game_.board.at(c, h) != 0; ++h) DrawBox(c, h, game_.board.at(c, h));
  }
  RefreshView();
}

void BoardView::Scroll() {
  SetTwipLeft(view_, -100.0 * hscr_->value());
  SetTwipTop(view_, -100.0 * vscr_->value());
}

void BoardView::MovePictureDown(double delta) { SetTwipTop(view_, TwipGeometry(view_).top + delta); }

void BoardView::DrawBox(int col, int h, int player) {
  const double x = 32.0 * col, y = 32.0 * h;
  if (player == 1) {
    view_->OutlineRect(x + 15, y + 15, x - 15, y - 15, kFirstBoxColour);
    view_->Circle(x, y, 10, kFirstBoxColour);
  } else {
    view_->OutlineRect(x + 15, y + 15, x - 15, y - 15, kSecondBoxColour);
    view_->Line(x + 15, y + 15, x - 15, y - 15, kSecondBoxColour);
    view_->Line(x + 15, y - 15, x - 15, y + 15, kSecondBoxColour);
  }
}

void BoardView::EraseCell(int col, int h) {
  const double x = 32.0 * col, y = 32.0 * h;
  view_->FillRect(x + 15, y + 15, x - 15, y - 15, kBoardBackground);
}

void BoardView::MarkMove(int col, int h) { view_->Circle(32.0 * col, 32.0 * h, 3, kMarkerColour); }

void BoardView::UnmarkMove(int col, int h) {
  view_->Circle(32.0 * col, 32.0 * h, 3, kBoardBackground);
  // The ring crosses the lines of the box it marked; the box is drawn again
  // whole.
  if (col >= kLeftmostCol && col <= kRightmostCol && h >= 0 && h <= kTopRow)
    if (const Cell box = game_.board.at(col, h); box != 0) DrawBox(col, h, box);
}

void BoardView::ClearView() {
  // A new game, or a review from its start: the focus goes back to column 0.
  view_->Clear();
  keyCol_ = 0;
  UpdateKeyFocus();
}

void BoardView::RefreshView() { view_->Refresh(); }

void BoardView::CreatePointer(int col) { NamePointer(pointers_->Create(col + 100), col); }

void BoardView::DestroyPointer(int col) {
  if (col == 0) return;
  pointers_->Destroy(col + 100);
  UpdateKeyFocus();
}

void BoardView::SetPointerVisible(int col, bool on) {
  if (ImageControl* p = pointer(col)) p->setVisible(on);
  UpdateKeyFocus();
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
    view_->PlaceChild(p, 32.0 * c - 14, 32.0 * h + 12);
    p->show();
    p->raise();
  }
  UpdateKeyFocus();
}

void BoardView::HidePointers() {
  for (int c = game_.leftCol; c <= game_.rightCol; ++c)
    if (ImageControl* p = pointer(c)) p->hide();
  UpdateKeyFocus();
}

// ---- Keyboard play ----

bool BoardView::HumanToMove() const { return (game_.SideToMove() == 1 ? game_.sente : game_.gote) == kHuman; }

bool BoardView::PointerShown(int col) const {
  if (col < game_.leftCol || col > game_.rightCol) return false;
  const ImageControl* p = pointer(col);
  return p && !p->isHidden();
}

bool BoardView::KeysPlay() const {
  return game_.inPlay && !game_.busy && HumanToMove() && PointerShown(keyCol_);
}

void BoardView::UpdateKeyFocus() {
  if (!PointerShown(keyCol_)) {
    // The nearest shown pointer, the left one on a tie; with none shown the
    // focus keeps its column for when they come back.
    const int reach = (game_.rightCol - game_.leftCol) + std::abs(keyCol_) + 1;
    for (int d = 1; d <= reach; ++d) {
      if (PointerShown(keyCol_ - d)) {
        keyCol_ -= d;
        break;
      }
      if (PointerShown(keyCol_ + d)) {
        keyCol_ += d;
        break;
      }
    }
  }
  UpdateDescription();
  if (!KeysPlay()) {
    outline_->hide();
    return;
  }
  outline_->setGeometry(pointer(keyCol_)->geometry().adjusted(-kOutlineBand, -kOutlineBand, kOutlineBand, kOutlineBand));
  outline_->lower();
  outline_->show();
  outline_->update();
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
    d += tr("、最後の手は 列 %1 の高さ %2").arg(col).arg(game_.StackHeight(col) - 1);
  }
  if (view_->accessibleDescription() != d) view_->setAccessibleDescription(d);
}

bool BoardView::HandleKey(int key, bool autoRepeat) {
  if (!IsBoardKey(key)) return false;
  UpdateKeyFocus();
  if (!KeysPlay()) return true;
  auto step = [&](int from, int dir) {
    for (int c = from + dir; c >= game_.leftCol && c <= game_.rightCol; c += dir)
      if (PointerShown(c)) return c;
    return from;
  };
  switch (key) {
    case Qt::Key_Left:
      keyCol_ = step(keyCol_, -1);
      break;
    case Qt::Key_Right:
      keyCol_ = step(keyCol_, 1);
      break;
    case Qt::Key_Home:
      keyCol_ = step(game_.leftCol - 1, 1);
      break;
    case Qt::Key_End:
      keyCol_ = step(game_.rightCol + 1, -1);
      break;
    default:
      // A held key drops one box, not a column full of them.
      if (!autoRepeat) PointerClicked(PointerElement(keyCol_));
      return true;
  }
  UpdateKeyFocus();
  return true;
}

bool BoardView::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  // The menu bar keeps its own keys while the user walks through it.
  if (!w || w->window() != picture1_->window() || InMenuBar(w)) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  // Outside a game the window's controls (the move list, Retry!) have their
  // keys as usual.
  if (!game_.inPlay || !IsBoardKey(key->key())) return false;
  // A focused button or picture takes Space and Enter itself; the arrows
  // still move the board's focus.
  if (IsPressKey(key->key()) && PressedByKeys(w)) return false;
  event->accept();
  if (type == QEvent::KeyPress) HandleKey(key->key(), key->isAutoRepeat());
  return true;
}

}  // namespace potoran::ui
