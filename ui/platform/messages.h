// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's message boxes.
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QMessageBox;

namespace potoran::ui {

// The window manager draws a title beside the window's icon and its buttons
// (up to three), each about as wide as the title bar is high; a box narrower
// than all of them together sees its title cut short. Makes box wide enough
// for them; every message box of the game has it.
void LeaveRoomForTitle(QMessageBox& box);

// Every message box goes through the sink; the default shows a modal box with
// one OK button. Tests install one that records instead of blocking.
using MessageSink = std::function<void(QWidget* parent, const QString& text, const QString& title)>;
// SetMessageSink returns the previous sink (null for the default box).
MessageSink SetMessageSink(MessageSink sink);
void ShowMessageBox(QWidget* parent, const QString& text, const QString& title);

// A message box that offers one more button beside OK, whose caption is
// extraButton; the answer is whether the player pressed it. Such questions go
// through a sink of their own. Without one, a question goes to the message
// sink when that one has been replaced (a test's recorder: the extra button
// counts as not pressed), and otherwise to a real modal box, OK its default
// and Esc button.
using QuestionSink =
    std::function<bool(QWidget* parent, const QString& text, const QString& title, const QString& extraButton)>;
QuestionSink SetQuestionSink(QuestionSink sink);  // returns the previous one; null: the default
bool AskMessageBox(QWidget* parent, const QString& text, const QString& title, const QString& extraButton);

// The box both of the above show: text that a reader can read whole, however
// it runs (a quote of a hundred control bytes breaks over lines instead of
// running off the box), and in English in a font that writes a backslash as
// a backslash (Japanese readers keep their yen sign).
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, const QString& title);

// text with a place to break put (an invisible zero-width space) into every
// run of more than longestRun characters that the line breaker could not
// break; everything else stays as it is.
QString BreakableText(const QString& text, int longestRun = 24);

}  // namespace potoran::ui
