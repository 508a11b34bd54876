// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's message boxes.
#include <QString>
#include <QWidget>
#include <functional>

namespace potoran::ui {

// Every message box goes through the sink; the default shows a modal box with
// one OK button. Tests install one that records instead of blocking.
using MessageSink = std::function<void(QWidget* parent, const QString& text, const QString& title)>;
MessageSink SetMessageSink(MessageSink sink);  // returns the previous one
void ShowMessageBox(QWidget* parent, const QString& text, const QString& title);

}  // namespace potoran::ui
