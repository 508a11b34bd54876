// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/below_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWindow>

namespace potoran::ui {

BelowDialogs::BelowDialogs(QWidget* face) : QObject(face), face_(face) { qApp->installEventFilter(this); }

bool BelowDialogs::Covers(const QWidget* w) const {
  return w != face_ && w->isWindow() && (qobject_cast<const QDialog*>(w) || w->windowType() == Qt::Dialog);
}

bool BelowDialogs::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || !Covers(w)) return false;
  // The show event comes before the window system maps the dialog: put on top
  // now, it is mapped above the face. Only the window system is told; the
  // dialog's own flags stay as they were, and each showing does it anew.
  if (QWindow* handle = w->windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, true);
  return false;
}

}  // namespace potoran::ui
