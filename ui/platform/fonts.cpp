// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace potoran::ui {

// Chooses one Japanese font family and builds the game's fonts from it. GothicFont asks
// GothicFamily, which searches the installed families on its first call and keeps the answer for
// the rest of the run.
QString GothicFamily() {
  static const QString family = [] {
    const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
    // The order of the names is the order of preference.
    for (const char* name : {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "IPA Pゴシック"}) {
      const QString n = QString::fromUtf8(name);
      if (families.contains(n, Qt::CaseInsensitive)) return n;
    }
    // The nearest: a proportional Gothic, then any Gothic, then any family
    // that writes Japanese.
    for (const QString& f : families)
      if (f.contains(QStringLiteral("PGothic"), Qt::CaseInsensitive) ||
          f.contains(QString::fromUtf8("Pゴシック")))
        return f;
    for (const QString& f : families)
      if (f.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive) || f.contains(QString::fromUtf8("ゴシック")))
        return f;
    // With no Japanese family the name is empty.
    return families.isEmpty() ? QString() : families.first();
  }();
  return family;
}

QFont GothicFont(double points, bool bold) {
  QFont f(GothicFamily());
  // A pixel size keeps the text the same whatever the screen's reported density: 9 points give 12
  // pixels, and 10 give 13.33, rounded to 13.
  f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  f.setBold(bold);
  return f;
}

}  // namespace potoran::ui
