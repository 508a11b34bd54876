// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/messages.h"

#include <QMessageBox>
#include <utility>

namespace potoran::ui {

namespace {
void ModalBox(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.exec();
}
MessageSink& Sink() {
  static MessageSink sink = ModalBox;
  return sink;
}
}  // namespace

MessageSink SetMessageSink(MessageSink sink) {
  MessageSink old = Sink();
  Sink() = sink ? std::move(sink) : MessageSink(ModalBox);
  return old;
}

void ShowMessageBox(QWidget* parent, const QString& text, const QString& title) { Sink()(parent, text, title); }

}  // namespace potoran::ui
