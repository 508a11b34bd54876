// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help page in a window of the game's own, for a desktop where no
// application opens it: the page and its style sheet read by the toolkit's
// rich-text browser.
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace potoran::ui {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // Shows the page at path (reusing the window already open beside parent);
  // null when the page cannot be read.
  static HelpWindow* Open(QWidget* parent, const QString& path);
  QTextBrowser* browser() const { return browser_; }

 private:
  explicit HelpWindow(QWidget* parent);
  bool Load(const QString& path);

  QTextBrowser* browser_;
};

}  // namespace potoran::ui
