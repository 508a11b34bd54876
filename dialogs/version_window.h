// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// verinfo: the version window with the program's name and version, the
// maker's name and contact address.
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>

namespace potoran::ui {

class VersionWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(VersionWindow)

 public:
  explicit VersionWindow(QWidget* parent = nullptr);
  QLabel* label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }
};

}  // namespace potoran::ui
