// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard_play.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QTimer>

#include "core/turn_driver.h"
#include "ui/board_view.h"
#include "ui/platform/accessibility.h"
#include "ui/platform/widget_display.h"

namespace potoran::ui {

namespace {

// How far the focus outline reaches beyond the pointer on each side, in pixels.
constexpr int kOutlineBand = 4;
// The light yellow line in the band: its width, and how far inside the
// outline's edge its middle runs, in pixels.
constexpr int kOutlineLineWidth = 2;
constexpr int kOutlineLineInset = 2;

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
    p.setPen(QPen(kPointerArrow, kOutlineLineWidth));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(kOutlineLineInset, kOutlineLineInset, -kOutlineLineInset, -kOutlineLineInset));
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

// Controls that Space and Enter press, when they have the focus.
bool PressedByKeys(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const ImageControl*>(w);
}

bool IsPressKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }


}  // namespace

KeyboardPlay::KeyboardPlay(const Game& game, const ImageControlArray& pointers, QWidget* view, QObject* parent)
    : QObject(parent), game_(game), pointers_(pointers), view_(view), outline_(new KeyOutline(view)) {
  // The board's keys, whichever control of the window has the focus.
  qApp->installEventFilter(this);
}

bool KeyboardPlay::PointerShown(int col) const {
  if (col < game_.leftCol || col > game_.rightCol) return false;
  const ImageControl* p = pointers_.at(PointerElement(col));
  return p && !p->isHidden();
}

bool KeyboardPlay::KeysPlay() const {
  return game_.inPlay && !game_.busy && HumanToMove(game_) && PointerShown(keyCol_);
}

void KeyboardPlay::UpdateKeyFocus() {
  ForgetStaleAdvice();
  const int nearest = NearestColumn(game_, keyCol_, Toward::kEitherSide, [this](int c) { return PointerShown(c); });
  if (nearest != kNoColumn) keyCol_ = nearest;
  TellKeyFocus();
  if (!KeysPlay()) {
    outline_->hide();
    return;
  }
  const QRect pointer = pointers_.at(PointerElement(keyCol_))->geometry();
  outline_->setGeometry(pointer.adjusted(-kOutlineBand, -kOutlineBand, kOutlineBand, kOutlineBand));
  outline_->lower();
  outline_->show();
  outline_->update();
}

void KeyboardPlay::TellKeyFocus() {
  // Only while the window has the keyboard.
  ImageControl* focused = KeysPlay() && view_->isActiveWindow() ? pointers_.at(PointerElement(keyCol_)) : nullptr;
  if (focused == heard_) return;
  MoveKeyFocus(heard_, focused);
  heard_ = focused;
}

void KeyboardPlay::Restart() {
  ForgetAdvice();
  keyCol_ = 0;
  UpdateKeyFocus();
}

bool KeyboardPlay::HandleKey(int key, bool autoRepeat) {
  if (!IsBoardKey(key)) return false;
  UpdateKeyFocus();
  if (!KeysPlay()) return true;
  // The nearest shown pointer from col one way; the focus stays when there is
  // none.
  auto next = [this](int col, Toward toward) {
    const int c = NearestColumn(game_, col, toward, [this](int k) { return PointerShown(k); });
    return c == kNoColumn ? keyCol_ : c;
  };
  // Moving on from an advice brings the other pointers back first.
  if (key != Qt::Key_Down && !IsPressKey(key) && advisedColumn() != kNoColumn && PointerMissing()) {
    emit pointersWanted();
    if (!KeysPlay()) return true;
  }
  switch (key) {
    case Qt::Key_Left:
      keyCol_ = next(keyCol_, Toward::kLeft);
      break;
    case Qt::Key_Right:
      keyCol_ = next(keyCol_, Toward::kRight);
      break;
    case Qt::Key_Home:
      keyCol_ = next(game_.leftCol - 1, Toward::kRight);
      break;
    case Qt::Key_End:
      keyCol_ = next(game_.rightCol + 1, Toward::kLeft);
      break;
    default:
      // A held key drops one box, not a column full of them.
      if (!autoRepeat) emit dropped(PointerElement(keyCol_));
      return true;
  }
  UpdateKeyFocus();
  return true;
}

bool KeyboardPlay::PointerMissing() const {
  for (int c = game_.leftCol; c <= game_.rightCol; ++c)
    if (game_.IsPlayable(c) && !PointerShown(c)) return true;
  return false;
}

QString KeyboardPlay::AdviceText(int col) { return tr("アドバイス: 列 %1").arg(col); }

void KeyboardPlay::Advise(int col) {
  ForgetAdvice();
  auto advice = std::make_unique<Advice>();
  advice->col = col;
  advice->moveNo = game_.moveNo;
  advice->board = game_.board;
  if (ImageControl* p = pointers_.at(PointerElement(col))) {
    advice->pointer = p;
    advice->pointerName = p->accessibleName();
    SetSpokenName(p, AdviceText(col));
  }
  advice_ = std::move(advice);
  keyCol_ = col;
  UpdateKeyFocus();
}

int KeyboardPlay::advisedColumn() const {
  if (!advice_ || advice_->moveNo != game_.moveNo || !(advice_->board == game_.board)) return kNoColumn;
  return advice_->col;
}

void KeyboardPlay::ForgetStaleAdvice() {
  if (advice_ && advisedColumn() == kNoColumn) ForgetAdvice();
}

void KeyboardPlay::ForgetAdvice() {
  if (!advice_) return;
  if (advice_->pointer) SetSpokenName(advice_->pointer, advice_->pointerName);
  advice_.reset();
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) && watched == view_->window()) {
    // A player who comes back to the window hears the keys' column again,
    // after the toolkit has told of the window's own focus; one who leaves
    // it no longer has the column focused.
    QTimer::singleShot(0, this, [this] { TellKeyFocus(); });
    return false;
  }
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  // The menu bar keeps its own keys while the user walks through it.
  if (!w || w->window() != view_->window() || InMenuBar(w)) return false;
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
