// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/version_window.h"

#include <QPushButton>

#include "core/version.h"
#include "dialogs/about_settings.h"
#include "ui/language.h"
#include "ui/platform/fonts.h"
#include "ui/platform/text_room.h"
#include "ui/platform/twips.h"

namespace potoran::ui {

// Builds the version dialog in one pass: the constructor fixes the window's frame, size and
// colours, then places four labels and an OK button at twip coordinates. Nothing is updated
// afterwards, so the language is read once per window. The home page text arrives as an argument,
// with the built-in one decoded here as its default.
QString VersionWindow::BuiltHomepage() { return QString::fromUtf8(POTORAN_HOMEPAGE_TEXT); }

VersionWindow::VersionWindow(QWidget* parent, const QString& homepage) : QDialog(parent) {
  setObjectName(QStringLiteral("verinfo"));
  const QString version = QStringLiteral("ver" POTORAN_VERSION_TEXT);
  setWindowTitle(tr("ぽとらん   %1").arg(version));
  // CustomizeWindowHint drops the default title bar buttons, so the title and close box have to be
  // asked for by name.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  setFixedSize(TwipsToPixels(7545), TwipsToPixels(2685));
  move(TwipsToPixels(1080), TwipsToPixels(1545));
  setAutoFillBackground(true);
  // The labels inherit this palette, which keeps black text on white under a dark desktop theme
  // too.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);

  // The object name given here is the key by which the class's label() finds the control.
  auto label = [this](const char* name, const QString& text, const TwipRect& r, const QFont& font) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    SetTwipGeometry(l, r);
    return l;
  };
  label("Label1", tr("ぽとらん"), {1080, 480, 2295, 735}, GothicFont(26.25, true));
  label("Label2", version, {3960, 840, 2175, 375}, GothicFont(14.25, true));
  // The maker's name is a build setting, given in both languages.
  const char* maker = CurrentLanguage() == Language::kEnglish ? POTORAN_MAKER_NAME_EN_TEXT : POTORAN_MAKER_NAME_TEXT;
  // Label3 ends at 480 + 1455 = 1935 twips and Label4 starts at 2160, leaving 225 between them.
  GrowToText(label("Label3", QString::fromUtf8(maker), {480, 2160, 1455, 375}, GothicFont(14.25, true)),
             Qt::RightEdge);
  QFont italic = GothicFont(14.25);
  italic.setItalic(true);
  // The place of the maker's address holds the game's home page, or stays
  // blank: the window names no address that does not exist.
  QLabel* home = label("Label4", homepage, {2160, 2160, 3975, 375}, italic);
  // Without this QLabel would guess the format, and a text resembling markup would be rendered as
  // rich text.
  home->setTextFormat(Qt::PlainText);
  home->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QPalette blue = home->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  home->setPalette(blue);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  SetTwipGeometry(ok, {5880, 1440, 1215, 495});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace potoran::ui
