// SPDX-License-Identifier: GPL-3.0-or-later
// FrmRecord's texts, the version window, and the statistics kept across runs.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/help_commands.h"
#include "dialogs/version_window.h"
#include "stats/results_window.h"

using namespace potoran;
using namespace potoran::ui;

namespace {
void Shot(QWidget& w, const char* name) {
  const QByteArray dir = qgetenv("POTORAN_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  w.show();
  if (!QTest::qWaitForWindowExposed(&w)) return;
  w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}
}  // namespace

class ResultsWindowTest : public QObject {
  Q_OBJECT
  QString Text(ResultsWindow& w, const char* name) { return w.label(QString::fromLatin1(name))->text(); }

 private slots:
  // Qt Test pairs this with rate() by name and runs rate() once for each row.
  void rate_data() {
    QTest::addColumn<int>("wins");
    QTest::addColumn<int>("losses");
    QTest::addColumn<QString>("text");
    // With no games the divisor is zero, so this case needs an answer of its own.
    QTest::newRow("no games") << 0 << 0 << "0";
    // 2 of 3 is 66.66… per cent: the text is cut after one decimal, not rounded to 66.7. Whole
    // results drop the decimal, as in "70".
    QTest::newRow("two of three") << 2 << 1 << "66.6";
    QTest::newRow("wins only") << 1 << 0 << "100";
    QTest::newRow("losses only") << 0 << 5 << "0";
    QTest::newRow("seven of ten") << 7 << 3 << "70";
    QTest::newRow("one of eight") << 1 << 7 << "12.5";
    // Both counters at their largest: the sum, 65534, no longer fits the signed sixteen bits of a
    // single counter.
    QTest::newRow("big counts") << 32767 << 32767 << "50";
    QTest::newRow("one of three") << 1 << 2 << "33.3";
  }
  void rate() {
    QFETCH(int, wins);
    QFETCH(int, losses);
    QFETCH(QString, text);
    QCOMPARE(ResultsWindow::RateText(wins, losses), text);
  }

  void withoutAFileEveryCellIsZero() {
    ResultsWindow w(Results{});
    QCOMPARE(w.windowTitle(), QStringLiteral("勝敗表"));
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(w.label(QStringLiteral("LblWin%1").arg(i))->text(), QStringLiteral("0"));
      QCOMPARE(w.label(QStringLiteral("LblLost%1").arg(i))->text(), QStringLiteral("0"));
      QCOMPARE(w.label(QStringLiteral("LblRate%1").arg(i))->text(), QStringLiteral("0"));
    }
    QCOMPARE(Text(w, "LblW"), QStringLiteral("0"));
    QCOMPARE(Text(w, "LblL"), QStringLiteral("0"));
    // NowWin is false in fresh results, so a streak of zero is worded as losses.
    QCOMPARE(Text(w, "LblNow"), QStringLiteral(" 0連敗"));
  }

  void rowsRunFromStrongToWeak() {
    Results r;
    // The three levels get different counts, so a swapped row or column shows up in the texts.
    r.winNum1 = 5;
    r.lostNum1 = 0;
    r.winNum2 = 2;
    r.lostNum2 = 1;
    r.winNum3 = 0;
    r.lostNum3 = 4;
    r.rWin = 6;
    r.rLost = 3;
    r.NowWin = true;
    r.NowNum = 3;
    ResultsWindow w(r);
    QCOMPARE(Text(w, "LblLV0"), QStringLiteral("強"));
    QCOMPARE(Text(w, "LblLV2"), QStringLiteral("弱"));
    // Row 0 is the strong level and takes winNum3 and lostNum3; row 2 is the weak one and takes
    // winNum1 and lostNum1. The rows run against the numbering of the fields.
    QCOMPARE(Text(w, "LblWin0"), QStringLiteral("0"));
    QCOMPARE(Text(w, "LblLost0"), QStringLiteral("4"));
    QCOMPARE(Text(w, "LblRate0"), QStringLiteral("0"));
    QCOMPARE(Text(w, "LblRate1"), QStringLiteral("66.6"));
    QCOMPARE(Text(w, "LblWin2"), QStringLiteral("5"));
    QCOMPARE(Text(w, "LblRate2"), QStringLiteral("100"));
    QCOMPARE(Text(w, "LblW"), QStringLiteral("6"));
    QCOMPARE(Text(w, "LblL"), QStringLiteral("3"));
    QCOMPARE(Text(w, "LblNow"), QStringLiteral(" 3連勝"));
    QCOMPARE(Text(w, "LblTytle3"), QStringLiteral("勝率 %"));
    // Level label i at top hv·(1.5·i + 2): 750, 1312.5, 1875 twips.
    QCOMPARE(w.label(QStringLiteral("LblLV1"))->y(), 88);
    // Positions are whole pixels worked out from twips, 15 to the pixel: the 1312.5 above is 87.5
    // and lands on 88.
    QCOMPARE(w.label(QStringLiteral("LblWin1"))->x(), 73);
    QCOMPARE(w.size(), QSize(333, 235));
    Shot(w, "results_window.png");
    auto* ok = w.findChild<QPushButton*>(QStringLiteral("OKButton"));
    // The click goes straight to the button, so it works whether or not Shot has shown the window.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(w.result(), int(QDialog::Accepted));
  }

  // Captions and values that share a row stand on one baseline, though
  // their labels are of different heights.
  void labelsOfARowLineUp() {
    Results r;
    r.rWin = 12;
    r.rLost = 3;
    r.NowNum = 4;
    ResultsWindow w(r);
    // Asks the style where the text falls inside the label for its font and alignment, then adds
    // the label's own top and the font's ascent. Comparing y() alone would not do, since labels of
    // different heights place their text differently.
    auto baseline = [&](const char* name) {
      QLabel* l = w.label(QString::fromLatin1(name));
      const QFontMetrics m(l->font());
      const QRect text = l->style()->itemTextRect(m, l->contentsRect(), int(l->alignment()), true, l->text());
      return l->y() + text.top() + m.ascent();
    };
    const QList<QList<const char*>> rows = {
        {"LblWrecord", "LblW", "LblLrecord", "LblL"},
        {"Label1", "LblNow"},
        {"LblLV0", "LblWin0", "LblLost0", "LblRate0"},
        {"LblLV2", "LblWin2", "LblLost2", "LblRate2"},
    };
    // The first label of a row is the measure for the others, and a failure prints the name of the
    // label that is off.
    for (const auto& row : rows)
      for (const char* name : row) QVERIFY2(baseline(name) == baseline(row[0]), name);
  }

  void versionWindow() {
    VersionWindow v;
    QCOMPARE(v.windowTitle(), QStringLiteral("ぽとらん   ver2.10"));
    QCOMPARE(v.label("Label1")->text(), QStringLiteral("ぽとらん"));
    QCOMPARE(v.label("Label2")->text(), QStringLiteral("ver2.10"));
    QVERIFY(!v.label("Label3")->text().isEmpty());
    QCOMPARE(v.label("Label4")->text(), VersionWindow::BuiltHomepage());
    QCOMPARE(v.label("Label4")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(v.label("Label4")->font().italic());
    QCOMPARE(v.size(), QSize(503, 179));
    Shot(v, "version_window.png");
  }

  // The window names the home page the game was given, or nothing in its
  // place (no made-up address); either way every control keeps its place.
  void versionWindowShowsOnlyARealHomepage() {
    const QString page = QStringLiteral("https://potoran.example.org/");
    // The empty string stands for a game that was given no home page.
    VersionWindow given(nullptr, page), none(nullptr, QString());
    QCOMPARE(given.label("Label4")->text(), page);
    QCOMPARE(none.label("Label4")->text(), QString());
    for (QLabel* l : none.findChildren<QLabel*>()) {
      QVERIFY2(!l->text().contains(QLatin1Char('@')), qPrintable(l->text()));
      // The label of the same object name in the other window is the partner, so every label needs
      // a name that is unique in its window.
      QCOMPARE(l->geometry(), given.label(l->objectName().toLatin1().constData())->geometry());
    }
    // The loop walks the labels of one window, so a label present just in the other would escape
    // it; the counts close that gap.
    QCOMPARE(none.findChildren<QLabel*>().size(), given.findChildren<QLabel*>().size());
    QCOMPARE(none.size(), given.size());
  }

  void decoyThatCannotStartChangesNothing() {
    QPushButton hidebtn;
    // Shown first, because whether the button stays visible is what the test measures.
    hidebtn.show();
    QStringList started;
    const ProgramStarter old = SetProgramStarter([&](const QString& p) {
      started << p;
      return false;
    });
    // Depends on whether this machine has a decoy program installed. The expectations below are
    // written in terms of it, so the test holds either way.
    const bool found = !DecoyProgram().isEmpty();
    QVERIFY(!StartDecoy(&hidebtn));
    QVERIFY(hidebtn.isVisible());
    // With a program found, one start was attempted and failed; without one, the starter was not
    // called at all.
    QCOMPARE(started.size(), found ? 1 : 0);
    SetProgramStarter([&](const QString& p) {
      started << p;
      return true;
    });
    QCOMPARE(StartDecoy(&hidebtn), found);
    // The button goes away only when a program has really been started.
    QCOMPARE(hidebtn.isVisible(), !found);
    SetProgramStarter(old);
  }

  void decoyIsFoundOnPath() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kpat"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    // The file has to look like a program, so it gets the execute permission; the test looks it up
    // and does not run it.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // The temporary folder becomes the whole search path, so a kpat installed on this machine
    // cannot be found instead.
    qputenv("PATH", dir.path().toLocal8Bit());
    // The first name is not in the folder, so the search has to go on to the second.
    const QString found = DecoyProgram({QStringLiteral("no-such-solitaire"), QStringLiteral("kpat")});
    // Put back before the comparison, because a failed QCOMPARE leaves the function at once.
    qputenv("PATH", oldPath);
    QCOMPARE(found, path);
  }

  void helpAndDownloadOpenWithTheirApplication() {
    QList<QUrl> opened;
    const UrlOpener old = SetUrlOpener([&](const QUrl& u, const std::function<void()>&) { opened << u; });
    OpenDownloadPage();
    QCOMPARE(opened.size(), 1);
    // Matches https as well.
    QVERIFY(opened[0].scheme().startsWith(QLatin1String("http")));
    const QString page = QStringLiteral(POTORAN_SOURCE_DIR "/help/help.htm");
    OpenHelpPage(nullptr, page);
    QCOMPARE(opened.size(), 2);
    // The page has to arrive as a file address; a bare path made into a QUrl would have no scheme.
    QCOMPARE(opened.last(), QUrl::fromLocalFile(page));
    SetUrlOpener(old);
  }
};

// Supplies main() with an application object, which widgets need. The class with Q_OBJECT is
// defined in this source file, so the moc output has to be included after it.
QTEST_MAIN(ResultsWindowTest)
#include "results_window_qtest.moc"
