// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The move list frame FrameHis of the main window: the list LstHis with one
// line per move and the four buttons "<<", "<", ">", ">>" that step a
// finished game backwards and forwards. It takes the move list's hooks and
// runs the review (move_history.h) itself.
#include <QFrame>
#include <QListWidget>
#include <QPushButton>

#include "core/hooks.h"
#include "record/move_history.h"

namespace potoran::ui {

class HistoryPanel : public QFrame, public Hooks, public HistoryControls {
  Q_OBJECT
 public:
  // The frame in its designed place inside parent (the main window's client
  // area).
  HistoryPanel(Game& game, QWidget* parent);

  QListWidget* list() const { return list_; }
  QPushButton* firstButton() const { return first_; }  // His1st "<<"
  QPushButton* backButton() const { return back_; }    // HisBack "<"
  QPushButton* nextButton() const { return next_; }    // HisNext ">"
  QPushButton* endButton() const { return end_; }      // HisEnd ">>"

  // ---- The move list's hooks ----
  void SetHistoryEnabled(bool on) override;
  void ShowHistoryFrame() override;
  void AddHistoryEntry(int n, int col) override;
  void RemoveHistoryEntry(int index) override;
  void ClearHistory() override;

  // ---- What the review asks of the list ----
  int EntryCount() const override { return list_->count(); }
  void SelectEntry(int index) override;
  void SetBackEnabled(bool on) override { back_->setEnabled(on); }
  void SetNextEnabled(bool on) override { next_->setEnabled(on); }

 private:
  // The user chose the list's current line.
  void GoToSelected();

  Game& game_;
  QPushButton* first_;
  QPushButton* back_;
  QPushButton* next_;
  QPushButton* end_;
  QListWidget* list_;
};

}  // namespace potoran::ui
