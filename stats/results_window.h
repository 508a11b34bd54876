// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FrmRecord "勝敗表": the human's wins, losses and win rate against each
// computer level, the longest streaks and the current one.
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QString>

#include "core/results.h"

namespace potoran::ui {

class ResultsWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(ResultsWindow)

 public:
  explicit ResultsWindow(const Results& results, QWidget* parent = nullptr);

  // The rate as shown: Int(W / (W + L) × 1000) / 10 with at most one decimal
  // and no trailing ".0"; "0" when there is no game at that level.
  static QString RateText(int wins, int losses);

  QLabel* label(const QString& name) const { return findChild<QLabel*>(name); }

 protected:
  void paintEvent(QPaintEvent*) override;
};

// Shows FrmRecord modally with the counters as they are now.
void ShowResultsWindow(const Results& results, QWidget* parent);

}  // namespace potoran::ui
