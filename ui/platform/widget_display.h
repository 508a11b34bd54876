// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers for showing controls as the design wants them: at once, also
// from inside a running event, and in the designed colours.
#include <QColor>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

namespace potoran::ui {

// Shows or hides a control and paints the change at once, also from inside a
// running event.
inline void ShowAtOnce(QWidget* w, bool on) {
  if (w->isHidden() == !on) return;
  w->setVisible(on);
  if (QWidget* p = w->parentWidget(); p && p->isVisible()) p->repaint(w->geometry());
}

// The background (none when invalid: the parent shows through) and the text
// colour of a control.
inline void Colour(QWidget* w, QColor background, QColor text) {
  w->setAutoFillBackground(background.isValid());
  QPalette pal = w->palette();
  if (background.isValid()) pal.setColor(QPalette::Window, background);
  pal.setColor(QPalette::WindowText, text);
  w->setPalette(pal);
}

// Whether w lies in a menu bar, which keeps its own keys while the user walks
// through it.
inline bool InMenuBar(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (qobject_cast<const QMenuBar*>(w)) return true;
  return false;
}

}  // namespace potoran::ui
