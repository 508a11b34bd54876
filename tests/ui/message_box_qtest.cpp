// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes as the player meets them: wide enough that the
// window manager shows the whole title beside the window's icon and its three
// buttons, however short the message.
#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "ui/platform/fonts.h"
#include "ui/platform/messages.h"

using namespace potoran;

namespace {

// What the title bar needs besides the title itself: an icon and three
// buttons, each a square as high as the bar.
int RoomBesideTitle(const QWidget& box) {
  const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
  const int bar = std::max(box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box), title.height());
  return 4 * bar;
}

int TitleWidth(const QString& title) {
  return QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont)).horizontalAdvance(title);
}

// Runs show, which opens a box, and looks at the box while it is open: its
// width and title; then closes it with its OK button.
struct SeenBox {
  int width = 0;
  int room = 0;
  QString title;
};
SeenBox WhileOpen(const std::function<void()>& show) {
  SeenBox seen;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    QVERIFY(QTest::qWaitForWindowExposed(box));
    seen.width = box->width();
    seen.room = RoomBesideTitle(*box);
    seen.title = box->windowTitle();
    box->button(QMessageBox::Ok)->click();
  });
  show();
  return seen;
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setFont(ui::GothicFont(9)); }

  void titleIsNeverCut_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("question");
    QTest::newRow("immediate-win check") << QString::fromUtf8("即詰みチェック結果") << QString::fromUtf8("ありません")
                                         << false;
    QTest::newRow("long English title") << QStringLiteral("Result of the forced-win check") << QStringLiteral("None")
                                        << false;
    QTest::newRow("game's own title") << QString::fromUtf8("ぽとらん") << QString::fromUtf8("勝ち") << false;
    QTest::newRow("question") << QString::fromUtf8("即詰みチェック結果") << QString::fromUtf8("あります") << true;
  }

  void titleIsNeverCut() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, question);
    const SeenBox seen = WhileOpen([&] {
      if (question) ui::AskMessageBox(nullptr, text, title, QStringLiteral("?"));
      else ui::ShowMessageBox(nullptr, text, title);
    });
    QCOMPARE(seen.title, title);
    QVERIFY2(seen.width >= TitleWidth(title) + seen.room,
             qPrintable(QStringLiteral("%1 < %2 + %3").arg(seen.width).arg(TitleWidth(title)).arg(seen.room)));
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_qtest.moc"
