// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/messages.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>

#include "ui/language.h"
#include "ui/platform/fonts.h"

namespace potoran::ui {

QString BreakableText(const QString& text, int longestRun) {
  QString out;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype from = 0;
  while (from < text.size()) {
    qsizetype to = breaks.toNextBoundary();
    if (to < 0) to = text.size();
    // One unbreakable run: cut into pieces of longestRun characters at most,
    // never between the halves of a surrogate pair; in a long run, a
    // backslash begins a piece, so that an escape ("\x00") stays whole.
    const bool longRun = to - from > longestRun;
    qsizetype piece = 0;
    for (qsizetype i = from; i < to; ++i) {
      const bool escape = longRun && piece > 0 && text[i] == QLatin1Char('\\');
      if ((escape || piece >= longestRun) && !text[i].isLowSurrogate() && !text[i].isSpace()) {
        out += QChar(0x200B);
        piece = 0;
      }
      out += text[i];
      ++piece;
    }
    from = to;
  }
  return out;
}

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

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, const QString& title) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, BreakableText(text), QMessageBox::Ok, parent);
  box->setTextFormat(Qt::PlainText);
  LeaveRoomForTitle(*box);
  if (CurrentLanguage() == Language::kEnglish)
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
      label->setFont(WithBackslash(label->font()));
  return box;
}

namespace {
void ModalBox(QWidget* parent, const QString& text, const QString& title) { MakeMessageBox(parent, text, title)->exec(); }
bool ModalQuestion(QWidget* parent, const QString& text, const QString& title, const QString& extraButton) {
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(parent, text, title);
  QPushButton* extra = box->addButton(extraButton, QMessageBox::ActionRole);
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(QMessageBox::Ok);
  box->exec();
  return box->clickedButton() == extra;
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
