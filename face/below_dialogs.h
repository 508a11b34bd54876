// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The face window stays on top of the main window, but never above a dialog
// or a message box of the game: each one, as it opens, joins the face on top
// of the other windows, and being the newer it lies above the face.
#include <QObject>
#include <QWidget>

namespace potoran::ui {

class BelowDialogs : public QObject {
 public:
  // Watches the program's windows for as long as face lives.
  explicit BelowDialogs(QWidget* face);

  // Whether w is a dialog or message box that the face stays below.
  bool Covers(const QWidget* w) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* face_;
};

}  // namespace potoran::ui
