// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// verinfo: the version window with the program's name and version, the
// maker's name and the game's home page.
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>

namespace potoran::ui {

class VersionWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(VersionWindow)

 public:
  // homepage: the page shown under the version, by default the one the game
  // was built with; empty leaves its place blank.
  explicit VersionWindow(QWidget* parent = nullptr, const QString& homepage = BuiltHomepage());
  static QString BuiltHomepage();
  QLabel* label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }
};

}  // namespace potoran::ui
