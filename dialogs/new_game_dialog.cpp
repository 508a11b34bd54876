// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/new_game_dialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <vector>

#include "core/game.h"
#include "ui/platform/text_room.h"
#include "ui/platform/twips.h"

namespace potoran::ui {

namespace {

template <typename T>
T* Place(T* w, const char* name, const TwipRect& r) {
  w->setObjectName(QString::fromLatin1(name));
  SetTwipGeometry(w, r);
  return w;
}

// Tab stops at the selected option of a group, from where the arrow keys
// choose another; the others are reached by the arrows and the mouse alone.
void TabStopsAtSelected(const std::vector<QRadioButton*>& group) {
  auto update = [group] {
    for (QRadioButton* b : group) {
      const Qt::FocusPolicy policy = b->focusPolicy();
      b->setFocusPolicy(b->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                       : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
  };
  for (QRadioButton* b : group) QObject::connect(b, &QRadioButton::toggled, b, update);
  update();
}

}  // namespace

NewGameDialog::NewGameDialog(Game& game, std::function<void()> showPlayImage, QWidget* parent)
    : QDialog(parent), game_(game), showPlayImage_(std::move(showPlayImage)) {
  setObjectName(QStringLiteral("ngame"));
  setWindowTitle(tr("新規ゲーム"));
  setAttribute(Qt::WA_DeleteOnClose, false);  // the owner decides; see MainWindow
  setFixedSize(TwipsToPixels(4530), TwipsToPixels(4965));
  // The designed place on the screen; a place of its own also keeps Qt from
  // centring the dialog over the main window.
  move(TwipsToPixels(1110), TwipsToPixels(1560));

  auto* frame1 = Place(new QGroupBox(tr("先手"), this), "Frame1", {240, 360, 3975, 615});
  senRnd_ = Place(new QRadioButton(tr("ランダム"), frame1), "sen_rnd", {360, 240, 1335, 255});
  sen1_ = Place(new QRadioButton(tr("第一プレイヤー"), frame1), "sen_1", {2160, 240, 1695, 255});
  senRnd_->setChecked(true);

  auto* frame2 = Place(new QGroupBox(tr("第一プレイヤー"), this), "Frame2", {240, 1200, 1935, 2055});
  auto* frame3 = Place(new QGroupBox(tr("第二プレイヤー"), this), "Frame3", {2280, 1200, 1935, 2055});
  static const char* const names[2][4] = {{"hito1", "comj1", "com1", "coms1"}, {"hito2", "comj2", "com2", "coms2"}};
  static const char* const captions[4] = {QT_TR_NOOP("人"), QT_TR_NOOP("弱"), QT_TR_NOOP("中"), QT_TR_NOOP("強")};
  static const TwipRect places[4] = {{240, 360, 1215, 375}, {240, 720, 1335, 375}, {240, 1200, 1095, 255},
                                     {240, 1560, 975, 375}};
  for (int player = 0; player < 2; ++player) {
    QGroupBox* frame = player == 0 ? frame2 : frame3;
    for (int kind = 0; kind < 4; ++kind)
      seats_[player][kind] =
          Place(new QRadioButton(tr(captions[kind]), frame), names[player][kind], places[kind]);
  }
  seats_[0][kHuman]->setChecked(true);
  seats_[1][kStrong]->setChecked(true);

  check1_ = Place(new QCheckBox(tr("リーチの表示"), this), "Check1", {480, 3480, 1815, 375});
  chkSplit_ = Place(new QCheckBox(tr("間隔を空ける"), this), "chk_split", {2520, 3480, 1335, 255});
  // A longer caption (English) takes the free room on its right.
  GrowToText(chkSplit_, Qt::RightEdge);
  ok_ = Place(new QPushButton(tr("ok"), this), "ok", {360, 4080, 1695, 495});
  cancel_ = Place(new QPushButton(tr("キャンセル"), this), "cancel", {2520, 4080, 1575, 495});
  // Return presses ok wherever the focus is; Esc presses cancel (below).
  ok_->setDefault(true);
  cancel_->setAutoDefault(false);

  // Tab goes as the dialog reads, top to bottom and left to right: who moves
  // first, the two players, the two check boxes, ok, キャンセル. In each
  // group of options it stops at the selected one.
  QWidget* order[] = {senRnd_,       sen1_,         seats_[0][0], seats_[0][1], seats_[0][2], seats_[0][3],
                      seats_[1][0], seats_[1][1], seats_[1][2], seats_[1][3], check1_,      chkSplit_,
                      ok_,          cancel_};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  connect(ok_, &QPushButton::clicked, this, &NewGameDialog::Accept);
  connect(cancel_, &QPushButton::clicked, this, &NewGameDialog::Cancel);
  senRnd_->installEventFilter(this);

  Preset();
  TabStopsAtSelected({senRnd_, sen1_});
  for (auto& seats : seats_) TabStopsAtSelected({seats[0], seats[1], seats[2], seats[3]});
  // The focus starts on the selected option of "先手": on "ランダム" it moves
  // on to ok at once, so it starts there; "第一プレイヤー" keeps it.
  if (sen1_->isChecked()) sen1_->setFocus(Qt::OtherFocusReason);
  else ok_->setFocus(Qt::OtherFocusReason);
}

void NewGameDialog::Preset() {
  game_.cancel = false;
  check1_->setChecked(game_.showReach);
  chkSplit_->setChecked(game_.splitable);
  if (!game_.randomFirst) sen1_->setChecked(true);
}

int NewGameDialog::SeatKind(int player) const {
  for (int kind = 0; kind < 4; ++kind)
    if (seats_[player - 1][kind]->isChecked()) return kind;
  return kHuman;
}

void NewGameDialog::Accept() {
  game_.sente = static_cast<std::int16_t>(SeatKind(1));
  game_.gote = static_cast<std::int16_t>(SeatKind(2));
  game_.randomFirst = !sen1_->isChecked();
  game_.showReach = check1_->isChecked();
  game_.splitable = chkSplit_->isChecked();
  if (game_.sente != kHuman && game_.gote != kHuman && showPlayImage_) showPlayImage_();
  accept();
}

void NewGameDialog::Cancel() {
  game_.cancel = true;
  done(QDialog::Rejected);
}

void NewGameDialog::reject() { done(QDialog::Rejected); }

void NewGameDialog::keyPressEvent(QKeyEvent* e) {
  // Esc presses the cancel button.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    cancel_->click();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool NewGameDialog::eventFilter(QObject* watched, QEvent* e) {
  // A click on "ランダム" selects it and passes the focus on to ok. Only the
  // mouse does so: reached by Tab the option keeps the focus, so that the
  // arrow keys can go on to "第一プレイヤー".
  if (watched == senRnd_ && e->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) {
    senRnd_->setChecked(true);
    ok_->setFocus(Qt::OtherFocusReason);
  }
  return QDialog::eventFilter(watched, e);
}

}  // namespace potoran::ui
