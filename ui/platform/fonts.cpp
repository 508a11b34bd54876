// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/fonts.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace potoran::ui {

// Finds the Gothic family among the installed Japanese ones, makes fonts of it, and tells by
// drawing whether a font's backslash looks like one. The family is looked up on the first call and
// kept, so GothicFont uses the same name from then on. WithBackslash puts the drawing test to the
// font it is given, then to that font with one candidate family after another in front, and stops
// at the first that passes.
QString GothicFamily() {
  static const QString family = [] {
    const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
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
    return families.isEmpty() ? QString() : families.first();
  }();
  return family;
}

QFont GothicFont(double points, bool bold) {
  QFont f(GothicFamily());
  // A size in pixels does not depend on the screen's own resolution: 9 points give 9 * 96 / 72 =
  // 12 pixels, 10 points give 13.33, rounded to 13.
  f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  f.setBold(bold);
  return f;
}

bool DrawsBackslash(const QFont& font) {
  // Drawn large, a backslash has its ink at the top well left of its ink at
  // the bottom; a yen sign has both about its middle.
  QFont big = font;
  big.setPixelSize(64);
  QImage image(128, 128, QImage::Format_Grayscale8);
  image.fill(255);
  {
    // The block ends the painter before the pixels are read.
    QPainter p(&image);
    p.setFont(big);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("\\"));
  }
  int top = -1, bottom = -1, left = image.width(), right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).value() < 128) {
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, x);
        right = std::max(right, x);
      }
  // No ink, or ink too flat to compare; past this check band is at least 8 / 4 = 2.
  if (top < 0 || bottom - top < 8) return false;
  auto middleOfInk = [&](int from, int to) {
    long sum = 0, count = 0;
    for (int y = from; y <= to; ++y)
      for (int x = left; x <= right; ++x)
        if (image.pixelColor(x, y).value() < 128) sum += x, ++count;
    return count ? static_cast<double>(sum) / count : 0.0;
  };
  const int band = (bottom - top) / 4;
  // Compares the lowest and highest quarters: for ink 20 pixels wide the middles must lie more
  // than 6 apart, the lower one to the right, so a forward slash fails too.
  return middleOfInk(bottom - band, bottom) - middleOfInk(top, top + band) > 0.3 * (right - left + 1);
}

QFont WithBackslash(const QFont& font) {
  if (DrawsBackslash(font)) return font;
  // The desktop's own font first, then common families that ship with most
  // systems.
  QStringList candidates = {QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()};
  for (const char* name : {"DejaVu Sans", "Noto Sans", "Liberation Sans", "Nimbus Sans", "Arial", "Helvetica"})
    candidates << QString::fromLatin1(name);
  const QStringList own = font.families().isEmpty() ? QStringList{font.family()} : font.families();
  for (const QString& family : candidates) {
    if (family.isEmpty() || own.contains(family) || !QFontDatabase::hasFamily(family)) continue;
    QFont f = font;
    f.setFamilies(QStringList{family} + own);
    if (DrawsBackslash(f)) return f;
  }
  // No candidate passed: the font comes back unchanged, still without a true backslash.
  return font;
}

}  // namespace potoran::ui
