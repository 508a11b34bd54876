// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a player meets it: start-up, a game against 強 played
// with the mouse, two computers, the reach labels, the layout and the menus.
#include <QMenuBar>
#include <QTest>

#include "tests/ui/window_fixture.h"
#include "ui/platform/fonts.h"
#include "ui/platform/retained_surface.h"
#include "ui/platform/twips.h"

using namespace potoran;
using namespace potoran::testing;
using potoran::ui::MainWindow;
using potoran::ui::TwipGeometry;

class MainWindowTest : public QObject {
  Q_OBJECT
  ListRandom noExchange{{0.9f}};

 private slots:
  void init() { QApplication::setFont(ui::GothicFont(9)); }

  void startUpRunsInOrderAndTheFirstResizeEnablesTheWindow() {
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QStringList log;
    w.SetCommandHandler(MainWindow::Command::ReadStatistics, [&] { log << "stats"; });
    w.SetCommandHandler(MainWindow::Command::ShowFaceWindow, [&] { log << "face"; });
    bool defaultsSeen = false;
    AnswerNextDialog([&](ui::NewGameDialog* dlg) {
      log << "dialog";
      // The defaults are in force when the dialog opens; the window is not
      // shown yet and the reach labels are still as designed.
      defaultsSeen = dlg->senRnd()->isChecked() && dlg->check1()->isChecked() && dlg->chkSplit()->isChecked() &&
                     !w.isVisible() && !w.image("s_rea")->isHidden();
      dlg->okButton()->click();
    });
    QVERIFY(w.StartUp());
    QCOMPARE(log, (QStringList{"stats", "dialog", "face"}));
    QVERIFY(defaultsSeen);
    QVERIFY(!w.isEnabled());
    QVERIFY(w.historyFrame()->isHidden());
    QVERIFY(!w.menuItem("MnuHis")->isChecked());
    QVERIFY(w.image("s_rea")->isHidden());
    QVERIFY(w.image("g_rea")->isHidden());
    QCOMPARE(w.statusLine()->text(), QString::fromUtf8("       先手: 人間    後手: 強"));
    QCOMPARE(TwipGeometry(w.board().picture()).width, 3 * 8010.0);

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.isEnabled());
    // The first pass places the picture from the scroll bars, without the
    // shift of later resizes.
    QCOMPARE(TwipGeometry(w.board().picture()).left, -8000.0);
    QCOMPARE(TwipGeometry(w.board().picture()).top, -2600.0);
  }

  void cancelledFirstDialogEndsWithoutWritingAnything() {
    WiredWindow w;
    int writes = 0;
    w.SetCommandHandler(MainWindow::Command::WriteStatistics, [&] { ++writes; });
    AnswerNextDialog([](ui::NewGameDialog* dlg) { dlg->cancelButton()->click(); });
    QVERIFY(!w.StartUp());
    QCOMPARE(writes, 0);
  }

  void closeBoxOfTheFirstDialogStartsTwoHumans() {
    WiredWindow w;
    AnswerNextDialog([](ui::NewGameDialog* dlg) { dlg->close(); });
    QVERIFY(w.StartUp());
    QCOMPARE(int(w.game().sente), int(kHuman));
    QCOMPARE(int(w.game().gote), int(kHuman));
    QVERIFY(w.game().randomFirst && w.game().splitable && w.game().showReach && w.game().inPlay);
  }

  void humanAgainstStrongByPointerClicks() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kStrong)));
    Game& g = w.game();
    QVERIFY(!w.label("sen")->isHidden());
    for (int guard = 0; g.inPlay && guard < 120; ++guard) {
      const int col = LeftmostShownPointer(w);
      QVERIFY(col != kNoColumn);
      const int before = g.moveNo;
      Click(w.board().pointer(col));
      if (g.inPlay) {
        QCOMPARE(int(g.moveNo), before + 2);           // the human's move and the answer
        QVERIFY(!w.board().pointer(col)->isHidden());  // shown again for the next click
        QVERIFY(w.label("sen")->isVisible());
      }
    }
    QVERIFY(!g.inPlay);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(messages.texts[0] == QString::fromUtf8("先手の勝利!") ||
            messages.texts[0] == QString::fromUtf8("後手の勝利!"));
    QCOMPARE(messages.titles[0], QString::fromUtf8("ぽとらん"));
    QVERIFY(w.button("retry")->isVisible());
    QCOMPARE(w.historyList()->count(), int(g.moveNo));
    QVERIFY(!w.menuItem("wait")->isEnabled());

    // A finished game shows no pointers, not even after the box-size toggle
    // or a press on the board, and takes no click.
    QCOMPARE(LeftmostShownPointer(w), kNoColumn);
    w.OnSizeChangeClick();
    QCOMPARE(LeftmostShownPointer(w), kNoColumn);
    Click(w.board().picture());
    QCOMPARE(LeftmostShownPointer(w), kNoColumn);
    const int moveNo = g.moveNo;
    Click(w.board().pointer(0));
    QCOMPARE(int(g.moveNo), moveNo);
    QCOMPARE(messages.texts.size(), 1);

    Click(w.button("retry"));
    QVERIFY(g.inPlay);
    QCOMPARE(int(g.moveNo), 1);
    QVERIFY(w.button("retry")->isHidden());
    QCOMPARE(w.historyList()->count(), 0);
  }

  void twoComputersPlayOnAndStop() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kWeak, kMedium)));
    Game& g = w.game();
    QCOMPARE(int(g.moveNo), 2);  // the opening box
    QVERIFY(w.image("img_ply")->isVisible());
    QVERIFY(w.image("img_stop")->isHidden());

    // A pointer click makes one pass: moves 2 and 3, from the opening columns.
    Click(w.board().pointer(0));
    QCOMPARE(int(g.moveNo), 4);
    QVERIFY(w.board().pointer(0)->isHidden());

    // The stop image, clicked while the computer of move 4 thinks, lets the
    // pass make its two moves and no more. (The click is the image's slot: a
    // synthetic mouse click nested in another one goes to the pressed control.)
    QTimer::singleShot(0, &w, [&] {
      QVERIFY(w.image("img_stop")->isVisible());
      w.OnStopClick();
    });
    Click(w.image("img_ply"));
    QCOMPARE(int(g.moveNo), 6);
    QVERIFY(!g.autoPlay);
    QVERIFY(w.image("img_ply")->isVisible());
    QVERIFY(w.image("img_stop")->isHidden());

    Click(w.image("img_ply"));
    QVERIFY(!g.inPlay);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(w.image("img_ply")->isHidden() && w.image("img_stop")->isHidden());
    QVERIFY(w.historyFrame()->isVisible());  // two computers: the move list comes up
  }

  void reachLabelsFollowThePositionAndTheDisplaySetting() {
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, [](ui::NewGameDialog* dlg) {
      dlg->seatOption(2, kHuman)->setChecked(true);
      dlg->sen1()->setChecked(true);
      dlg->chkSplit()->setChecked(false);
      dlg->okButton()->click();
    }));
    Game& g = w.game();
    for (int col : {0, 0, 1, 1, 2}) Click(w.board().pointer(col));
    QWidget* sRea = w.image("s_rea");
    QVERIFY(sRea->isVisible());
    QVERIFY(w.image("g_rea")->isHidden());

    w.menuItem("check_r")->trigger();
    QVERIFY(!w.menuItem("check_r")->isChecked());
    QVERIFY(sRea->isHidden());
    w.menuItem("check_r")->trigger();
    QVERIFY(w.menuItem("check_r")->isChecked());
    QVERIFY(sRea->isVisible());

    // The label plays winCol for the side to move: 後手 blocks column 3.
    Click(sRea);
    QCOMPARE(int(g.board.at(3, 0)), 2);
    QVERIFY(sRea->isHidden());
  }

  void layoutPassEdgeCases() {
    WiredWindow w;
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    QWidget* pic = w.board().frameArea();
    QWidget* view = w.board().picture();
    const auto all = [&] {
      QList<QRect> r;
      for (QWidget* c : w.centralWidget()->findChildren<QWidget*>()) r << c->geometry();
      return r;
    };

    // Figures of the pass after a resize.
    w.resize(900, 600);
    QTRY_COMPARE(w.width(), 900);
    const double W = w.OuterWidthTwips(), H = w.OuterHeightTwips();
    QCOMPARE(TwipGeometry(pic).width, std::floor(0.8 * W));
    QCOMPARE(TwipGeometry(pic).left, std::floor(0.1 * W));
    QCOMPARE(TwipGeometry(pic).height, H - 3000);
    QCOMPARE(TwipGeometry(w.board().hScroll()).top, 850 + H - 3000);
    QCOMPARE(TwipGeometry(w.board().vScroll()).left, std::floor(0.1 * W) - 255);
    QCOMPARE(TwipGeometry(w.image("s_rea")).top, 850 + H - 3000 + 375);
    QCOMPARE(TwipGeometry(w.image("g_rea")).top, 850 + H - 3000 + 375 + 1.2 * 375);
    QCOMPARE(TwipGeometry(w.button("retry")).top, TwipGeometry(w.image("s_rea")).top);
    QCOMPARE(TwipGeometry(w.statusLine()).top, H - 3.5 * 255);
    QCOMPARE(TwipGeometry(w.historyFrame()).left, W - 1815);

    // Growing by 600 twips moves the picture 600 twips down from the scroll
    // bars' place; a change of a scroll bar puts it back.
    w.resize(900, 640);
    QTRY_COMPARE(w.height(), 640);
    QCOMPARE(TwipGeometry(view).top, -100.0 * w.board().vScroll()->value() + 600);
    QCOMPARE(TwipGeometry(view).left, -100.0 * w.board().hScroll()->value());
    w.board().vScroll()->setValue(20);
    QCOMPARE(TwipGeometry(view).top, -2000.0);

    // Below 3000 twips of height nothing moves; growing again lays out anew.
    const QList<QRect> before = all();
    w.resize(900, 150);
    QTRY_COMPARE(w.height(), 150);
    QVERIFY(w.OuterHeightTwips() < 3000);
    QCOMPARE(all(), before);
    w.resize(900, 600);
    QTRY_COMPARE(w.height(), 600);
    QCOMPARE(TwipGeometry(pic).height, w.OuterHeightTwips() - 3000);

    // "棋譜" twice gives the width back; a resize with the list shown gives
    // the full width again.
    const double width = TwipGeometry(pic).width;
    w.menuItem("MnuHis")->trigger();
    QVERIFY(w.historyFrame()->isVisible());
    QCOMPARE(TwipGeometry(pic).width, width - 871.2);
    QCOMPARE(TwipGeometry(w.board().hScroll()).width, width - 871.2);
    w.resize(920, 600);
    QTRY_COMPARE(w.width(), 920);
    QCOMPARE(TwipGeometry(pic).width, std::floor(0.8 * w.OuterWidthTwips()));
    w.resize(900, 600);
    QTRY_COMPARE(w.width(), 900);
    w.menuItem("MnuHis")->trigger();
    QVERIFY(w.historyFrame()->isHidden());
    QVERIFY(!w.menuItem("MnuHis")->isChecked());
    QVERIFY(qAbs(TwipGeometry(pic).width - (std::floor(0.8 * w.OuterWidthTwips()) + 871.2)) < 1);
  }

  void menuTable() {
    WiredWindow w;
    struct Row {
      const char* name;
      const char* caption;
      QKeySequence keys;
      bool checkable, checked, enabled;
    };
    const Row rows[] = {
        {"file", "ファイル  ", {}, false, false, true},
        {"game", "新規", QKeySequence(Qt::CTRL | Qt::Key_N), false, false, true},
        {"save", "名前をつけて保存", QKeySequence(Qt::CTRL | Qt::Key_S), false, false, true},
        {"open", "開く", QKeySequence(Qt::CTRL | Qt::Key_O), false, false, true},
        {"finish", "終了", QKeySequence(Qt::CTRL | Qt::Key_Q), false, false, true},
        {"set", "設定  ", {}, false, false, true},
        {"check_r", "リーチの表示", {}, true, true, true},
        {"change", "対戦条件の変更", {}, false, false, true},
        {"off", "マークを消す", {}, false, false, true},
        {"MnuAdvise", "アドバイス", {}, false, false, true},
        {"MnuTsumi", "即詰みチェック", {}, false, false, true},
        {"wait", " 待った  ", QKeySequence(Qt::CTRL | Qt::Key_Z), false, false, false},
        {"MnuRedo", "やり直し", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), false, false, false},
        {"MnuView", "表示", {}, false, false, true},
        {"MnuSizeChabge", "はこサイズ変更", {}, false, false, true},
        {"MnuRecord", "対戦表", {}, false, false, true},
        {"MnuFace", "顔", {}, true, true, true},
        {"MnuHis", "棋譜", {}, true, true, true},
        // The tests see the window as designed (WiredWindow).
        {"MnuWinLine", "勝ちの並びを示す", {}, true, false, true},
        {"MnuFall", "落下を見せる", {}, true, false, true},
        {"MnuPace", "対局の速さ", {}, false, false, true},
        {"help", "ヘルプ  ", {}, false, false, true},
        {"rule", "ルール", QKeySequence(Qt::Key_F1), false, false, true},
        {"ver", "バージョン情報", {}, false, false, true},
        {"mnu_getit", "最新版のダウンロード", {}, false, false, true},
    };
    for (const Row& r : rows) {
      QAction* a = w.menuItem(r.name);
      QVERIFY2(a, r.name);
      QCOMPARE(a->text(), QString::fromUtf8(r.caption));
      QCOMPARE(a->shortcut(), r.keys);
      QCOMPARE(a->isCheckable() && a->isChecked(), r.checked);
      QCOMPARE(a->isEnabled(), r.enabled);
    }
    // Menu-bar order; the three commands sit on the bar itself.
    QStringList bar;
    for (QAction* a : w.menuBar()->actions()) bar << a->objectName() + (a->menu() ? "+" : "");
    QCOMPARE(bar, (QStringList{"file+", "set+", "MnuAdvise", "MnuTsumi", "wait", "MnuRedo", "MnuView+", "help+"}));
    QStringList view;
    for (QAction* a : w.menu("MnuView")->actions()) view << a->objectName();
    // The designed items, then beside them how moves and the end are shown.
    QCOMPARE(view, (QStringList{"MnuSizeChabge", "MnuRecord", "MnuFace", "MnuHis", "", "MnuWinLine", "MnuFall",
                                "MnuPace"}));
    QStringList pace;
    for (QAction* a : w.menu("MnuPace")->actions()) pace << a->objectName() + (a->isChecked() ? "*" : "");
    QCOMPARE(pace, (QStringList{"MnuPaceFast*", "MnuPaceNormal", "MnuPaceSlow"}));  // the tests' pace
  }

  void newGameWaitsForTheOpenConditionsDialog() {
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    Click(w.board().pointer(0));
    QCOMPARE(int(w.game().moveNo), 2);
    w.ChangeConditionsCommand();
    ui::NewGameDialog* open = w.openConditionsDialog();
    QVERIFY(open && open->isVisible());
    w.ChangeConditionsCommand();  // brought forward, not a second one
    QCOMPARE(w.findChildren<ui::NewGameDialog*>().size(), 1);

    int dialogs = -1;
    AnswerNextDialog([&](ui::NewGameDialog* dlg) {
      dialogs = static_cast<int>(w.findChildren<ui::NewGameDialog*>().size());
      QCOMPARE(dlg, open);
      dlg->seatOption(2, kWeak)->setChecked(true);
      dlg->okButton()->click();
    });
    w.NewGameCommand();
    QCOMPARE(dialogs, 1);
    QCOMPARE(int(w.game().gote), int(kWeak));
    QCOMPARE(int(w.game().moveNo), 1);  // a new game after the dialog closed
    QTRY_VERIFY(!w.openConditionsDialog());
  }

  void conditionsChangedInTheMiddleOfAGameLetTwoComputersGoOn() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    Click(w.board().pointer(0));
    w.ChangeConditionsCommand();
    ui::NewGameDialog* dlg = w.openConditionsDialog();
    dlg->seatOption(1, kWeak)->setChecked(true);
    dlg->seatOption(2, kWeak)->setChecked(true);
    dlg->okButton()->click();
    QVERIFY(w.image("img_ply")->isVisible());
    QCOMPARE(int(w.game().moveNo), 2);  // the board stays as it was
    Click(w.image("img_ply"));
    QVERIFY(!w.game().inPlay);
    QCOMPARE(messages.texts.size(), 1);
  }

  void closingWhileTheComputerThinksEndsCleanlyOnce() {
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    int writes = 0, faceCloses = 0;
    w.SetCommandHandler(MainWindow::Command::WriteStatistics, [&] { ++writes; });
    w.SetCommandHandler(MainWindow::Command::CloseFaceWindow, [&] { ++faceCloses; });
    QVERIFY(StartAndShow(w, Choose(kHuman, kStrong)));
    w.ChangeConditionsCommand();
    QPointer<ui::NewGameDialog> dlg = w.openConditionsDialog();
    Click(w.board().pointer(0));  // the answer to move 1 is an opening column
    QCOMPARE(int(w.game().moveNo), 3);
    QTimer::singleShot(0, &w, [&] { w.close(); });
    Click(w.board().pointer(0));
    // The human's box stands; the computer stopped and placed nothing.
    QCOMPARE(int(w.game().moveNo), 4);
    QVERIFY(!w.game().busy);
    QVERIFY(w.closing());
    QVERIFY(!w.isVisible());
    QTRY_VERIFY(!dlg);
    w.close();
    QCOMPARE(writes, 1);
    QCOMPARE(faceCloses, 1);
  }

  // The labels at the top show the whole of their text: none is cut by the
  // frame area below them or covered by a neighbour, also at move 200.
  void topLabelsShowTheirWholeText() {
    WiredWindow w;
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    QWidget* client = w.centralWidget();
    const QRect frameArea = w.board().frameArea()->geometry();
    // Where the glyphs of a label's text lie, in the client area.
    auto ink = [](QLabel* l) {
      const QFontMetrics m(l->font());
      const QRect text = l->style()->itemTextRect(m, l->contentsRect(), int(l->alignment()), true, l->text());
      return m.tightBoundingRect(l->text()).translated(text.left(), text.top() + m.ascent()).translated(l->pos());
    };
    // The part of a label that the controls stacked above it leave visible.
    auto covered = [&](QLabel* l, const QRect& r) {
      const QList<QObject*> kids = client->children();
      for (qsizetype i = kids.indexOf(l) + 1; i < kids.size(); ++i)
        if (auto* above = qobject_cast<QWidget*>(kids[i]); above && !above->isHidden())
          if (above->geometry().intersects(r)) return above->objectName();
      return QString();
    };
    for (const int n : {1, 9, 10, 99, 100, 200}) {
      w.SetMoveNumber(n);
      w.SetTurnLabel(n % 2 == 1 ? 1 : 2);
      for (const char* name : {"Label2", "TE", "Label1", "sen", "go"}) {
        QLabel* l = w.label(name);
        if (l->isHidden()) continue;
        const QRect r = ink(l);
        const QString where = QStringLiteral("%1 at move %2").arg(QLatin1String(name)).arg(n);
        QVERIFY2(l->geometry().contains(r), qPrintable(where));
        QVERIFY2(r.bottom() < frameArea.top(), qPrintable(where));
        QVERIFY2(covered(l, r).isEmpty(), qPrintable(where + QStringLiteral(" under ") + covered(l, r)));
      }
      // "第", the number and "手目" in this order, apart.
      const QRect first = ink(w.label("Label2")), number = ink(w.label("TE")), last = ink(w.label("Label1"));
      QVERIFY(first.right() < number.left());
      QVERIFY2(number.right() < last.left(), qPrintable(QString::number(n)));
    }
  }

  // The ground row lies inside the frame area in both box sizes, with the
  // designed window whatever the window system reports for its frame (here
  // none at all).
  void theGroundRowIsShownInBothBoxSizes() {
    WiredWindow w;
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    Click(w.board().pointer(0));
    for (const double width : {1650.0, 2000.0}) {
      if (w.board().picture()->ScaleWidth() != width) w.OnSizeChangeClick();
      QCOMPARE(w.board().picture()->ScaleWidth(), width);
      const QImage shot = w.grab().toImage();
      // The bottom edge of the first box, one pixel inside its corners.
      ui::RetainedSurface* view = w.board().picture();
      const QRect box = view->PixelBox(-15, 15, 15, -15);
      for (const QPoint p : {box.bottomLeft() + QPoint(1, 0), box.bottomRight() - QPoint(1, 0)}) {
        const QPoint inWindow = view->mapTo(&w, p);
        QCOMPARE(QColor(shot.pixel(inWindow)), QColor(255, 255, 255));
      }
    }
  }

  // Taking a box away, or the last-move ring, leaves nothing of them behind.
  void erasingLeavesNothingBehind() {
    WiredWindow w;
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    ui::BoardView& board = w.board();
    ui::RetainedSurface* view = board.picture();
    for (const double width : {1650.0, 2000.0}) {
      if (view->ScaleWidth() != width) board.ToggleBoxSize();
      for (const int col : {-7, -1, 0, 3, 12}) {
        for (const int h : {0, 1, 5}) {
          for (const int player : {1, 2}) {
            const QString where = QStringLiteral("scale %1, cell (%2, %3), player %4")
                                      .arg(width).arg(col).arg(h).arg(player);
            // Drawn and erased: the cell and one pixel around it are all
            // background.
            board.ClearView();
            board.DrawBox(col, h, player);
            board.EraseCell(col, h);
            const QImage img = view->image();
            const QRect around =
                view->PixelBox(32 * col - 15, 32 * h + 15, 32 * col + 15, 32 * h - 15).adjusted(-1, -1, 1, 1);
            for (int y = around.top(); y <= around.bottom(); ++y)
              for (int x = around.left(); x <= around.right(); ++x)
                QVERIFY2(QColor(img.pixel(x, y)) == ui::kBoardBackground,
                         qPrintable(where + QStringLiteral(" at pixel %1, %2").arg(x).arg(y)));
            // Marked and unmarked: the box is as if never marked.
            board.ClearView();
            board.DrawBox(col, h, player);
            const QImage plain = view->image().copy(around);
            board.MarkMove(col, h);
            w.game().board.Set(col, h, static_cast<Cell>(player));
            board.UnmarkMove(col, h);
            w.game().board.Set(col, h, 0);
            QVERIFY2(view->image().copy(around) == plain, qPrintable(where));
          }
        }
      }
    }
  }

  // A game between two humans won by either side shows no pointers.
  void aWonGameOfTwoHumansShowsNoPointers() {
    for (const QList<int>& moves : {QList<int>{0, 1, 0, 1, 0, 1, 0}, QList<int>{0, 1, -1, 1, 0, 1, 0, 1}}) {
      CapturedMessages messages;
      WiredWindow w;
      w.game().SetRandom(&noExchange);
      QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
      for (int col : moves) Click(w.board().pointer(col));
      QVERIFY(!w.game().inPlay);
      QCOMPARE(messages.texts.size(), 1);
      QCOMPARE(LeftmostShownPointer(w), kNoColumn);
    }
  }

  void boardGlyphsAndColours() {
    WiredWindow w;
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    Click(w.board().pointer(0));
    Click(w.board().pointer(0));
    // The colour at a view point, or the given one when a neighbouring pixel
    // has it (one-pixel lines fall on either side of a point).
    auto at = [&](double x, double y, QColor expect = QColor()) {
      const QImage img = w.board().picture()->image();
      const QPointF p = w.board().picture()->ToPixels(x, y) * img.devicePixelRatio();
      for (int dx = -1; dx <= 1 && expect.isValid(); ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if (QColor(img.pixel(int(p.x()) + dx, int(p.y()) + dy)) == expect) return expect;
      return QColor(img.pixel(int(p.x()), int(p.y())));
    };
    QCOMPARE(at(-15, 0, QColor(255, 255, 255)), QColor(255, 255, 255));  // left edge of the first box
    QCOMPARE(at(10, 0, QColor(255, 255, 255)), QColor(255, 255, 255));   // its ring
    QCOMPARE(at(0, 5), QColor(0, 64, 64));        // inside the ring
    QCOMPARE(at(15, 32, QColor(255, 255, 0)), QColor(255, 255, 0));    // right edge of the second box
    QCOMPARE(at(8, 40, QColor(255, 255, 0)), QColor(255, 255, 0));     // on its diagonal
    QCOMPARE(at(3, 32, QColor(255, 0, 0)), QColor(255, 0, 0));       // the last-move marker
    QCOMPARE(at(3, 0), QColor(0, 64, 64));        // the first box's marker was removed
    QCOMPARE(at(100, 100), QColor(0, 64, 64));

    // Two toggles give back the same drawing, without the marker.
    w.OnSizeChangeClick();
    QCOMPARE(w.board().picture()->ScaleWidth(), 2000.0);
    QCOMPARE(at(15, 32, QColor(255, 255, 0)), QColor(255, 255, 0));
    w.OnSizeChangeClick();
    QCOMPARE(w.board().picture()->ScaleWidth(), 1650.0);
    QCOMPARE(at(3, 32), QColor(0, 64, 64));
    QCOMPARE(at(15, 32, QColor(255, 255, 0)), QColor(255, 255, 0));

    // Pointers hang over the landing cells: left 32c - 14, top 32h + 12.
    const QPointF p = w.board().picture()->ToPixels(-14, 32 * 2 + 12);
    QCOMPARE(w.board().pointer(0)->pos(), QPoint(qRound(p.x()), qRound(p.y())));
    QCOMPARE(w.board().pointer(0)->size(), QSize(24, 23));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_qtest.moc"
