// SPDX-License-Identifier: GPL-3.0-or-later
// The help page agrees with the game: its example is a position a game
// reaches, and it names settings and commands as the windows do.
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <QAction>

#include "dialogs/new_game_dialog.h"
#include "ui/language.h"
#include "ui/main_window.h"

using namespace potoran;

namespace {

QString HelpPage(const char* name = "help.htm") {
  QFile f(QStringLiteral(POTORAN_SOURCE_DIR "/help/") + QString::fromLatin1(name));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// The example board of the page: column number -> boxes from the ground up
// ('1' for 先手's box, '2' for 後手's).
std::map<int, QString> ExampleBoard(const QString& page) {
  const QRegularExpression table(QStringLiteral("<table class=\"board\">(.*?)</table>"),
                                 QRegularExpression::DotMatchesEverythingOption);
  const QString body = table.match(page).captured(1);
  const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpression cell(QStringLiteral("<td(?: class=\"(\\w)\")?>([^<]*)</td>"));
  std::vector<QStringList> rows;  // top row first
  for (auto r = row.globalMatch(body); r.hasNext();) {
    QStringList cells;
    const QString tr = r.next().captured(1);
    for (auto c = cell.globalMatch(tr); c.hasNext();) {
      const auto m = c.next();
      cells << (m.captured(1) == QLatin1String("x") ? m.captured(2) : m.captured(1));
    }
    rows.push_back(cells);
  }
  std::map<int, QString> columns;
  if (rows.empty()) return columns;
  const QStringList numbers = rows.back();  // the column numbers under the board
  for (qsizetype i = 0; i < numbers.size(); ++i) {
    QString stack;
    for (auto r = rows.rbegin() + 1; r != rows.rend(); ++r) {
      const QString k = i < r->size() ? (*r)[i] : QString();
      if (k == QLatin1String("s")) stack += QLatin1Char('1');
      else if (k == QLatin1String("g")) stack += QLatin1Char('2');
      else break;
    }
    columns[numbers[i].toInt()] = stack;
  }
  return columns;
}

}  // namespace

class HelpPageTest : public QObject {
  Q_OBJECT

 private slots:
  // The example win is the position after these moves, the last one 先手's
  // winning box; in particular column 0 starts with 先手's first box.
  void theExampleIsAPositionOfAGame() {
    const QString page = HelpPage();
    QVERIFY(!page.isEmpty());
    Game g;
    g.splitable = true;
    g.StartGame({.openingBox = false, .exchangeSeats = false});
    for (int col : {0, 1, 3, 2, 1, 3, 2, 3, 2, -1, 3}) QVERIFY(g.PlayMove(col));
    QVERIFY(!g.inPlay);
    QCOMPARE(g.Winner(), 1);
    const std::map<int, QString> shown = ExampleBoard(page);
    QCOMPARE(shown.size(), std::size_t(5));
    for (const auto& [col, stack] : shown) {
      QString played;
      for (int h = 0; h < g.StackHeight(col); ++h) played += QString::number(g.board.at(col, h));
      QCOMPARE(stack, played);
    }
  }

  // The example's boxes look as on the board: 先手's a ring, 後手's a cross.
  void theExampleDrawsTheBoxesAsTheBoardDoes() {
    for (const char* name : {"help.htm", "help.en.htm"}) {
      const QString page = HelpPage(name);
      const QRegularExpression cell(QStringLiteral("<td class=\"([sg])\">([^<]*)</td>"));
      int boxes = 0;
      for (auto c = cell.globalMatch(page); c.hasNext(); ++boxes) {
        const auto m = c.next();
        QCOMPARE(m.captured(2), m.captured(1) == QLatin1String("s") ? QStringLiteral("○") : QStringLiteral("×"));
      }
      QVERIFY2(boxes > 0, name);
      QVERIFY2(!page.contains(QStringLiteral("□")), name);
    }
  }

  void itNamesTheSettingsAndCommandsAsTheGameDoes() {
    const QString page = HelpPage();
    Game g;
    ui::NewGameDialog dlg(g, nullptr);
    // Gap mode goes by the dialog's own caption, and both commands that open
    // the dialog are named.
    const QString gap = dlg.chkSplit()->text();
    QVERIFY(page.contains(QStringLiteral("<h3>") + gap + QStringLiteral("</h3>")));
    const QRegularExpression gapSection(QStringLiteral("<h3>") + gap + QStringLiteral("</h3>\\s*<p>(.*?)</p>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    const QString section = gapSection.match(page).captured(1);
    QVERIFY(section.contains(QStringLiteral("「新規」")));
    QVERIFY(section.contains(QStringLiteral("「対戦条件の変更」")));
    QVERIFY(!page.contains(QStringLiteral("すきまモード")));
    // A game without a winner at move 200 is a draw: the page does not say
    // there are none.
    QVERIFY(page.contains(QStringLiteral("引き分けで終わり")));
    QVERIFY(!page.contains(QStringLiteral("引き分けはありません")));
  }

  // The English page shows the same example and names the settings and
  // every menu command as the English game does.
  void theEnglishPageAgreesWithTheEnglishGame() {
    const QString page = HelpPage("help.en.htm");
    QVERIFY(!page.isEmpty());
    QCOMPARE(ExampleBoard(page), ExampleBoard(HelpPage()));
    QVERIFY(ui::InstallLanguage(ui::Language::kEnglish, QStringLiteral(POTORAN_TRANSLATIONS_DIR)));
    {
      ui::MainWindow w;
      ui::NewGameDialog dlg(w.game(), nullptr);
      const QString gap = dlg.chkSplit()->text();
      QVERIFY(page.contains(QStringLiteral("<h3>") + gap + QStringLiteral("</h3>")));
      for (QAbstractButton* b : {static_cast<QAbstractButton*>(dlg.senRnd()), static_cast<QAbstractButton*>(dlg.chkSplit())})
        QVERIFY2(page.contains(QLatin1Char('"') + b->text() + QLatin1Char('"')), qPrintable(b->text()));
      for (QAction* a : w.findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || a->text().isEmpty()) continue;
        QVERIFY2(page.contains(a->text().trimmed()), qPrintable(a->text()));
      }
      for (const char* label : {"s_rea", "g_rea"})
        QVERIFY2(page.contains(w.image(label)->text()), label);
    }
    ui::InstallLanguage(ui::Language::kJapanese);
    QVERIFY(page.contains(QStringLiteral("ends in a draw")));
    QVERIFY(!page.contains(QStringLiteral("There is no draw")));
  }
};

QTEST_MAIN(HelpPageTest)
#include "help_page_qtest.moc"
