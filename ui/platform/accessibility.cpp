// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QVariant>

#include "ui/platform/image_control.h"

namespace potoran::ui {

namespace {

// Gives screen readers their view of image controls and of labels that belong to a larger whole.
// Qt calls Factory when a widget's interface is first asked for; Factory looks for the property
// named here, then at the widget's type, and leaves other widgets to Qt. ReadAsPartOf sets that
// property, with the speaking control as its value. The two SetSpoken functions change a text and
// then send the matching event.
constexpr const char* kWholeProperty = "potoranReadAsPartOf";

// An image control is a push button: named by its accessible name, else by
// its text, and pressed like a click.
class ImageControlAccessible : public QAccessibleWidget {
 public:
  explicit ImageControlAccessible(ImageControl* control) : QAccessibleWidget(control, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    // A name set explicitly wins; the label's text is only the fallback. The cast holds because
    // Factory creates this class for an ImageControl only.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return static_cast<const ImageControl*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    // Press emits the click signal directly, with no mouse events involved.
    if (action == pressAction()) static_cast<ImageControl*>(widget())->Press();
    else QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    // Space is offered only when the control can take focus, since key events reach it no other
    // way.
    if (action == pressAction() && widget()->focusPolicy() != Qt::NoFocus) return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }
};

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
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  // This test comes before the type test, so an image control marked as a part is read as a part
  // and not as a button.
  if (w->property(kWholeProperty).isValid()) return new PartAccessible(w);
  if (auto* control = qobject_cast<ImageControl*>(w)) return new ImageControlAccessible(control);
  // Null passes the object on to Qt's own interfaces.
  return nullptr;
}

void Tell(QWidget* w, QAccessible::Event what) {
  QAccessibleEvent event(w, what);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void SetSpokenName(QWidget* w, const QString& name) {
  if (w->accessibleName() == name) return;
  w->setAccessibleName(name);
  Tell(w, QAccessible::NameChanged);
}

void SetSpokenDescription(QWidget* w, const QString& description) {
  if (w->accessibleDescription() == description) return;
  w->setAccessibleDescription(description);
  Tell(w, QAccessible::DescriptionChanged);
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
