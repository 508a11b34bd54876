// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "ui/language.h"

namespace potoran::ui {

// Any language other than English gives the Japanese locale.
QLocale GameLocale() {
  return CurrentLanguage() == Language::kEnglish ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                 : QLocale(QLocale::Japanese, QLocale::Japan);
}

bool InstallQtTranslations(const QLocale& locale) {
  // Qt does not take ownership of an installed translator, so this pointer keeps it alive between
  // calls.
  static std::unique_ptr<QTranslator> installed;
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed.reset();

  // qtbase holds the texts of the widgets the game uses.
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto t = std::make_unique<QTranslator>();
  // The earlier translator is already gone here, so a failed load leaves none of this function's
  // installed.
  if (!t->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) return false;
  QCoreApplication::installTranslator(t.get());
  installed = std::move(t);
  return true;
}

}  // namespace potoran::ui
