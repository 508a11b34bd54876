// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QVariant>
#include <QWindow>

#include "ui/platform/image_control.h"

namespace potoran::ui {

namespace {

constexpr const char* kWholeProperty = "potoranReadAsPartOf";
// Set on a control the keys have ever acted on (MoveKeyFocus): true while they
// act on it.
constexpr const char* kKeyFocusProperty = "potoranKeyFocus";

// An image control is a push button: named by its accessible name, else by
// its text, and pressed like a click.
class ImageControlAccessible : public QAccessibleWidget {
 public:
  explicit ImageControlAccessible(ImageControl* control) : QAccessibleWidget(control, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<const ImageControl*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == pressAction()) static_cast<ImageControl*>(widget())->Press();
    else QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction() && widget()->focusPolicy() != Qt::NoFocus) return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }
  // A control the board's keys walk over can take their focus and is
  // selected while it has it.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const QVariant keys = widget()->property(kKeyFocusProperty);
    if (keys.isValid()) {
      s.focusable = s.selectable = true;
      if (keys.toBool()) s.focused = s.selected = true;
    }
    return s;
  }
};

// An item of a menu bar or of a menu: the toolkit's own reading of it, except
// that its name is the caption as spoken (SpokenMenuCaption).
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QWidget* owner, QAction* action) : owner_(owner), action_(action) {}

  bool isValid() const override { return owner_ && action_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override {
    return owner_ && owner_->window() ? owner_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
  // A submenu is the item's one child.
  int childCount() const override { return action_->menu() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* sub = child(0);
    return sub && sub->rect().contains(x, y) ? sub : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return SpokenMenuCaption(action_->text());
    if (t == QAccessible::Accelerator) return action_->shortcut().toString(QKeySequence::NativeText);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QRect r;
    if (auto* bar = qobject_cast<QMenuBar*>(owner_)) r = bar->actionGeometry(action_);
    else if (auto* menu = qobject_cast<QMenu*>(owner_)) r = menu->actionGeometry(action_);
    return r.translated(owner_->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override {
    return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!owner_->isVisible() || !action_->isVisible()) s.invisible = true;
    QAction* active = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(owner_)) active = bar->activeAction();
    else if (auto* menu = qobject_cast<QMenu*>(owner_)) active = menu->activeAction();
    if (active == action_) s.focused = true;
    if (owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, owner_)) s.hotTracked = true;
    if (action_->isSeparator() || !action_->isEnabled()) s.disabled = true;
    if (action_->isCheckable()) s.checkable = true;
    if (action_->isChecked()) s.checked = true;
    if (action_->menu()) s.hasPopup = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  // A submenu's item opens (or closes) it; any other item runs its command.
  QStringList actionNames() const override {
    if (!action_ || action_->isSeparator()) return {};
    return {action_->menu() ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& name) override {
    if (!action_->isEnabled()) return;
    if (name == pressAction()) {
      action_->trigger();
    } else if (name == showMenuAction()) {
      if (action_->menu() && action_->menu()->isVisible()) action_->menu()->hide();
      else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) bar->setActiveAction(action_);
      else if (auto* menu = qobject_cast<QMenu*>(owner_)) menu->setActiveAction(action_);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QWidget> owner_;
  QPointer<QAction> action_;
};

// The menu bar or menu that shows action among its items.
QWidget* MenuOf(QAction* action) {
  for (QObject* o : action->associatedObjects()) {
    auto* w = qobject_cast<QWidget*>(o);
    if ((qobject_cast<QMenuBar*>(o) || qobject_cast<QMenu*>(o)) && w->actions().contains(action)) return w;
  }
  return nullptr;
}

// A piece of a whole that another control speaks for: not shown to a reader.
class PartAccessible : public QAccessibleWidget {
 public:
  explicit PartAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = true;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    // If the stored pointer is null, the part falls back to its own name.
    if (t == QAccessible::Name)
      if (auto* whole = widget()->property(kWholeProperty).value<QWidget*>()) return whole->accessibleName();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* action = qobject_cast<QAction*>(object)) {
    QWidget* menu = MenuOf(action);
    return menu ? new MenuItemAccessible(menu, action) : nullptr;
  }
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  if (w->property(kWholeProperty).isValid()) return new PartAccessible(w);
  if (auto* control = qobject_cast<ImageControl*>(w)) return new ImageControlAccessible(control);
  return nullptr;
}

void Tell(QWidget* w, QAccessible::Event what) {
  QAccessibleEvent event(w, what);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

// The toolkit tells of every setting, even of the same text.
void SetSpokenName(QWidget* w, const QString& name) {
  if (w->accessibleName() != name) w->setAccessibleName(name);
}

void SetSpokenDescription(QWidget* w, const QString& description) {
  if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

void MoveKeyFocus(QWidget* from, QWidget* to) {
  if (from == to) return;
  if (from) {
    from->setProperty(kKeyFocusProperty, false);
    Tell(from, QAccessible::SelectionRemove);
    if (!to) {
      // Nothing takes the focus over, which would tell that it left from.
      QAccessible::State changed;
      changed.focused = true;
      QAccessibleStateChangeEvent event(from, changed);
      QAccessible::updateAccessibility(&event);
    }
  }
  if (to) {
    to->setProperty(kKeyFocusProperty, true);
    Tell(to, QAccessible::Focus);
    Tell(to, QAccessible::Selection);
  }
}

QString SpokenMenuCaption(const QString& caption) {
  QString spoken;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // "&x" underlines x on screen and reads as x; "&&" is one "&".
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    spoken += caption[i];
  }
  return spoken.trimmed();
}

void InstallAccessibility() {
  // The static's initialiser runs on the first call only, so the factory is registered once
  // however many controls ask.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void ReadAsPartOf(QWidget* part, QWidget* whole) {
  InstallAccessibility();
  // The property must be set before the query below: that query runs Factory when no interface
  // exists yet, and Qt keeps the interface it makes.
  part->setProperty(kWholeProperty, QVariant::fromValue(whole));
  // An interface made before (setting a label's text may make one) is
  // dropped; the next question gets the part's own.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(part);
  if (made && !dynamic_cast<PartAccessible*>(made)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace potoran::ui
