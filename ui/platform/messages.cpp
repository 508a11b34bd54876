// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/messages.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>
#include <utility>

namespace potoran::ui {

void LeaveRoomForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  const int bar = std::max(box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box), title.height() + 8);
  // The icon, the three buttons and a margin.
  const int width = title.horizontalAdvance(box.windowTitle()) + 5 * bar;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

namespace {
void ModalBox(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  LeaveRoomForTitle(box);
  box.exec();
}
bool ModalQuestion(QWidget* parent, const QString& text, const QString& title, const QString& extraButton) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  LeaveRoomForTitle(box);
  QPushButton* extra = box.addButton(extraButton, QMessageBox::ActionRole);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
  return box.clickedButton() == extra;
}
// A null message sink stands for the real box, so that putting back what
// SetMessageSink returned puts back the default too.
struct Sinks {
  MessageSink message;
  QuestionSink question;
};
Sinks& TheSinks() {
  static Sinks sinks;
  return sinks;
}
}  // namespace

MessageSink SetMessageSink(MessageSink sink) {
  MessageSink old = std::move(TheSinks().message);
  TheSinks().message = std::move(sink);
  return old;
}

void ShowMessageBox(QWidget* parent, const QString& text, const QString& title) {
  // A copy: a sink may put another one in place while it runs.
  if (const MessageSink sink = TheSinks().message) sink(parent, text, title);
  else ModalBox(parent, text, title);
}

QuestionSink SetQuestionSink(QuestionSink sink) {
  QuestionSink old = std::move(TheSinks().question);
  TheSinks().question = std::move(sink);
  return old;
}

bool AskMessageBox(QWidget* parent, const QString& text, const QString& title, const QString& extraButton) {
  const Sinks s = TheSinks();
  if (s.question) return s.question(parent, text, title, extraButton);
  if (s.message) {
    s.message(parent, text, title);
    return false;
  }
  return ModalQuestion(parent, text, title, extraButton);
}

}  // namespace potoran::ui
