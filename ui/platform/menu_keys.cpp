// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/menu_keys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace potoran::ui {

namespace {

// The toolkit's own style, drawing exactly as before, but with the menu bar's
// keyboard walk switched on: Alt alone highlights the first title and gives
// the bar the focus, the arrow keys walk the titles, and Return runs a command
// that stands on the bar itself. Styles of this desktop leave it off.
class MenuKeyStyle : public QProxyStyle {
 public:
  explicit MenuKeyStyle(QMenuBar* bar) : QProxyStyle(QStyleFactory::create(bar->style()->name())) {
    setParent(bar);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  // The toolkit's style lights a title only while its menu is open; walking
  // the bar from the keyboard, the highlighted title is drawn as an open one,
  // so that the player sees where the walk stands.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected)) {
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QStyleOptionMenuItem lit = *item;
        lit.state |= State_Sunken;
        QProxyStyle::drawControl(element, &lit, painter, widget);
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

// Leaves the walk wherever it is: every menu closed, the focus back where it
// was before.
void LeaveMenus(QMenuBar* bar) {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &escape);
}

// The bar enters its keyboard walk only by a lone Alt, which it recognises
// from the window's events: F10 gives it the events of one (the press, as
// the keyboard reports it, then the release), then opens the highlighted
// first menu as Down does.
void OpenFirstMenu(QMenuBar* bar) {
  if (!bar->isVisible() || !bar->isEnabled()) return;
  if (bar->hasFocus()) {
    // Already walking the bar: F10 leaves it.
    LeaveMenus(bar);
    return;
  }
  QKeyEvent altOverride(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(bar->window(), &altOverride);
  QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(bar->window(), &altDown);
  QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(bar->window(), &altUp);
  if (!bar->activeAction()) return;
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &down);
}

// F10 in an open menu, which has the keys while it is open, closes the
// menus as F10 on the bar does.
class F10InMenus : public QObject {
 public:
  explicit F10InMenus(QMenuBar* bar) : QObject(bar), bar_(bar) {
    for (QMenu* menu : bar->findChildren<QMenu*>()) menu->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::NoModifier) return false;
    LeaveMenus(bar_);
    return true;
  }

 private:
  QMenuBar* bar_;
};

}  // namespace

void OpenMenusFromKeyboard(QMenuBar* bar) {
  bar->setStyle(new MenuKeyStyle(bar));
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar->window());
  f10->setObjectName(QStringLiteral("menuKeysF10"));
  QObject::connect(f10, &QShortcut::activated, bar, [bar] { OpenFirstMenu(bar); });
  new F10InMenus(bar);
}

}  // namespace potoran::ui
