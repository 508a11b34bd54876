// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application_setup.h"

#include <QApplication>
#include <QGuiApplication>

#include "ui/platform/fonts.h"

namespace potoran::ui {

// Sets the process-wide desktop entry, font and language, which windows built afterwards pick up.
void SetUpApplication(Language language) {
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.potoran.Potoran"));
  QApplication::setFont(GothicFont(9));
  // The returned success flag is not passed on to the caller.
  InstallLanguage(language);
}

}  // namespace potoran::ui
