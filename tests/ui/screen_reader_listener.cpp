// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/screen_reader_listener.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace potoran::testing {

namespace {

// Null until a QGuiApplication has loaded its platform plugin, so both callers test the result
// before using it.
QPlatformAccessibility* Platform() {
  QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
  return integration ? integration->accessibility() : nullptr;
}

}  // namespace

ScreenReaderListener::ScreenReaderListener(QAccessible::UpdateHandler heard)
    : previous_(QAccessible::installUpdateHandler(heard)) {
  // The handler is already installed by the initializer, so no event sent from activation onwards
  // misses it.
  if (QPlatformAccessibility* platform = Platform()) platform->setActive(true);
}

ScreenReaderListener::~ScreenReaderListener() {
  if (QPlatformAccessibility* platform = Platform()) platform->setActive(false);
  // Each listener puts back the handler it found, so nested ones must end in reverse order of
  // creation.
  QAccessible::installUpdateHandler(previous_);
}

bool ScreenReaderListener::Listening() { return QAccessible::isActive(); }

}  // namespace potoran::testing
