// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

#include "ui/language.h"

namespace potoran::ui {

QLocale GameLocale() {
  return CurrentLanguage() == Language::kEnglish ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                 : QLocale(QLocale::Japanese, QLocale::Japan);
}

bool InstallQtTranslations(const QLocale& locale) {
  static std::vector<std::unique_ptr<QTranslator>> installed;
  for (const auto& t : installed) QCoreApplication::removeTranslator(t.get());
  installed.clear();

  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  bool found = false;
  // qtbase holds the texts of the widgets the game uses.
  for (const char* catalogue : {"qtbase"}) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"), folder)) continue;
    QCoreApplication::installTranslator(t.get());
    installed.push_back(std::move(t));
    found = true;
  }
  return found;
}

}  // namespace potoran::ui
