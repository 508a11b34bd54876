// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/messages.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace potoran::ui {

namespace {
void ModalBox(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.exec();
}
bool ModalQuestion(QWidget* parent, const QString& text, const QString& title, const QString& extraButton) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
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
