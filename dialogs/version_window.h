#pragma once
// verinfo: the version window with the program's name and version, the
// maker's name and contact address.
#include <QDialog>
#include <QLabel>

namespace potoran::ui {

class VersionWindow : public QDialog {
 public:
  explicit VersionWindow(QWidget* parent = nullptr);
  QLabel* label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }
};

}  // namespace potoran::ui
