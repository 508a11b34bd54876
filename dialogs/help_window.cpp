// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/help_window.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace potoran::ui {

namespace {

const QString kObjectName = QStringLiteral("helpWindow");

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(kObjectName);
  // Closing only hides it: the owner keeps it for the next request.
  browser_->setObjectName(QStringLiteral("helpBrowser"));
  // Addresses on the web go to the desktop; the pages' own links stay here.
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(browser_->documentTitle()); });
  QSize size(780, 720);
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  resize(size);
}

bool HelpWindow::Load(const QString& path) {
  QFile page(path);
  if (path.isEmpty() || !page.open(QIODevice::ReadOnly)) return false;
  page.close();
  // Read through the source, so that the style sheet beside the page is
  // found and the title comes with it.
  browser_->setSource(QUrl::fromLocalFile(path));
  if (browser_->document()->isEmpty()) return false;
  setWindowTitle(browser_->documentTitle());
  return true;
}

// One help window beside each owner (or one of its own): a second request
// brings it back with the page asked for.
HelpWindow* HelpWindow::Open(QWidget* parent, const QString& path) {
  HelpWindow* window = nullptr;
  if (parent) {
    window = parent->findChild<HelpWindow*>(kObjectName, Qt::FindDirectChildrenOnly);
  } else {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* h = qobject_cast<HelpWindow*>(w); h && !h->parentWidget()) window = h;
  }
  const bool fresh = window == nullptr;
  if (fresh) window = new HelpWindow(parent);
  if (!window->Load(path)) {
    if (fresh) delete window;
    return nullptr;
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace potoran::ui
