// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/history_panel.h"

#include <QSignalBlocker>

#include "core/game.h"
#include "ui/platform/twips.h"
#include "ui/platform/widget_display.h"

namespace potoran::ui {

namespace {

QPushButton* HistoryButton(QWidget* frame, const char* name, const char* text, const TwipRect& r,
                           const QString& spoken) {
  auto* b = new QPushButton(QString::fromLatin1(text), frame);
  b->setObjectName(QString::fromLatin1(name));
  SetTwipGeometry(b, r);
  b->setAccessibleName(spoken);
  b->setAutoDefault(true);
  return b;
}

}  // namespace

HistoryPanel::HistoryPanel(Game& game, QWidget* parent) : QFrame(parent), game_(game) {
  setObjectName(QStringLiteral("FrameHis"));
  setAccessibleName(tr("棋譜の欄"));
  SetTwipGeometry(this, {8160, 720, 1815, 5655});
  Colour(this, parent->palette().color(QPalette::Window), parent->palette().color(QPalette::WindowText));
  first_ = HistoryButton(this, "His1st", "<<", {120, 240, 375, 255}, tr("最初の局面へ"));
  back_ = HistoryButton(this, "HisBack", "<", {480, 240, 375, 255}, tr("一手戻す"));
  next_ = HistoryButton(this, "HisNext", ">", {840, 240, 375, 255}, tr("一手進める"));
  end_ = HistoryButton(this, "HisEnd", ">>", {1200, 240, 375, 255}, tr("最後の局面へ"));
  connect(first_, &QPushButton::clicked, this, [this] { HistoryRewind(game_, *this); });
  connect(back_, &QPushButton::clicked, this, [this] { HistoryBack(game_, *this); });
  connect(next_, &QPushButton::clicked, this, [this] { HistoryNext(game_, *this); });
  connect(end_, &QPushButton::clicked, this, [this] { HistoryEnd(game_, *this); });

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("LstHis"));
  SetTwipGeometry(list_, {120, 600, 1455, 4740});
  list_->setAccessibleName(tr("棋譜"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSortingEnabled(false);
  // Only the user's choice of a line navigates, never a selection set by the
  // program: a click, Enter, or the arrow keys while the list has the focus
  // (the list changes its current line itself when lines are removed).
  connect(list_, &QListWidget::itemClicked, this, [this] { GoToSelected(); });
  connect(list_, &QListWidget::itemActivated, this, [this] { GoToSelected(); });
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && list_->hasFocus() && isEnabled()) GoToSelected();
  });
}

void HistoryPanel::GoToSelected() {
  const int row = list_->currentRow();
  if (row >= 0) HistoryGoTo(game_, *this, row);
}

void HistoryPanel::SelectEntry(int index) {
  // A selection made here never starts a navigation of its own.
  const QSignalBlocker block(list_);
  list_->setCurrentRow(index);
  list_->scrollToItem(list_->item(index));
}

void HistoryPanel::SetHistoryEnabled(bool on) {
  setEnabled(on);
  // Review starts with the whole game displayed: nothing lies ahead.
  if (on) next_->setEnabled(false);
}

void HistoryPanel::ShowHistoryFrame() { ShowAtOnce(this, true); }

void HistoryPanel::AddHistoryEntry(int n, int col) {
  list_->addItem(QString::fromStdString(Game::MoveListEntry(n, col)));
}

void HistoryPanel::RemoveHistoryEntry(int index) {
  if (index >= 0 && index < list_->count()) delete list_->takeItem(index);
}

void HistoryPanel::ClearHistory() { list_->clear(); }

}  // namespace potoran::ui
