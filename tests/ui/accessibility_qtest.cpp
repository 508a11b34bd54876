// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds, read through Qt's accessibility interface: a
// name and a role on every control, the pointers as buttons of their columns
// that can be pressed, a description of the board, the move number read as
// one, and the words of the face window.
#include <QAccessible>
#include <QAbstractButton>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "face/face_window.h"
#include "tests/ui/window_fixture.h"
#include "ui/platform/fonts.h"
#include "ui/platform/image_control.h"

using namespace potoran;
using namespace potoran::testing;
using potoran::ui::MainWindow;

namespace {

QAccessibleInterface* Reader(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

QString Name(QObject* o) { return Reader(o)->text(QAccessible::Name); }

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT
  ListRandom noExchange{{0.9f}};

 private slots:
  void init() { QApplication::setFont(ui::GothicFont(9)); }

  // Every control a player can act on has a name, and the pictures that act
  // as buttons are buttons.
  void everyControlHasANameAndARole() {
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    QStringList seen;
    for (QWidget* c : w.centralWidget()->findChildren<QWidget*>()) {
      const bool acts = qobject_cast<QAbstractButton*>(c) || qobject_cast<ui::ImageControl*>(c) ||
                        qobject_cast<QScrollBar*>(c) || qobject_cast<QListWidget*>(c) ||
                        c == w.board().picture();
      // The list's own scroll bars are its parts.
      if (!acts || qobject_cast<QListWidget*>(c->parentWidget()->parentWidget())) continue;
      seen << c->objectName();
      QVERIFY2(!Name(c).trimmed().isEmpty(), qPrintable(c->objectName()));
      if (qobject_cast<ui::ImageControl*>(c)) {
        QCOMPARE(Reader(c)->role(), QAccessible::Button);
        QVERIFY2(Reader(c)->actionInterface(), qPrintable(c->objectName()));
        QVERIFY(Reader(c)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
      }
    }
    for (const char* name : {"His1st", "HisBack", "HisNext", "HisEnd", "LstHis", "HScr", "VScr", "retry", "hidebtn",
                             "s_rea", "g_rea", "img_ply", "img_stop", "Img_face", "view", "pointer"})
      QVERIFY2(seen.contains(QLatin1String(name)), name);
    QCOMPARE(Name(w.image("img_ply")), QStringLiteral("コンピュータ同士の対局を進める"));
    QCOMPARE(Name(w.image("s_rea")), QStringLiteral("先手　リーチ"));
    QCOMPARE(Name(w.history().backButton()), QStringLiteral("一手戻す"));
  }

  // Each pointer is the button of its column; pressing it drops a box there.
  void pointersAreButtonsOfTheirColumns() {
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    Game& g = w.game();
    Click(w.board().pointer(0));
    for (int col = g.leftCol; col <= g.rightCol; ++col) {
      QAccessibleInterface* p = Reader(w.board().pointer(col));
      QCOMPARE(p->role(), QAccessible::Button);
      QCOMPARE(p->text(QAccessible::Name), QStringLiteral("列 %1").arg(col));
    }
    Reader(w.board().pointer(-2))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(int(g.moveNo), 3);
    QCOMPARE(int(g.board.at(-2, 0)), 2);
  }

  // The board tells the move number, the side to move and the last move,
  // in play, after the end and in review; "第", the number and "手目" read
  // as one.
  void theBoardAndTheMoveNumberAreDescribed() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    Game& g = w.game();
    QObject* view = w.board().picture();
    auto description = [&] { return Reader(view)->text(QAccessible::Description); };
    QCOMPARE(description(), QStringLiteral("第 1 手目、先手番"));
    Click(w.board().pointer(0));
    Click(w.board().pointer(1));
    QCOMPARE(description(), QStringLiteral("第 3 手目、先手番、最後の手は 列 1 の高さ 0"));
    Click(w.board().pointer(0));
    QCOMPARE(description(), QStringLiteral("第 4 手目、後手番、最後の手は 列 0 の高さ 1"));

    QCOMPARE(Name(w.label("TE")), QStringLiteral("第 4 手目"));
    for (const char* part : {"Label2", "Label1"}) {
      QVERIFY2(Reader(w.label(part))->state().invisible, part);
      QCOMPARE(Name(w.label(part)), QStringLiteral("第 4 手目"));
    }

    for (int col : {1, 0, 1, 0}) Click(w.board().pointer(col));
    QVERIFY(!g.inPlay);
    QCOMPARE(description(), QStringLiteral("第 7 手目、対局は終わりました、最後の手は 列 0 の高さ 3"));
    QCOMPARE(Name(w.label("TE")), QStringLiteral("第 7 手目"));
  }

  // The face window reads as its words.
  void theFaceWindowReadsItsWords() {
    Game g;
    g.sente = kHuman;
    g.gote = kStrong;
    ui::FaceWindow face(g);
    face.FaceCtrl(kFaceSurprise);
    const QString words = QStringLiteral("ムムム...\nそうきたか");
    QCOMPARE(Reader(&face)->text(QAccessible::Description), words);
    QCOMPARE(Name(face.label("Label3")), words);
    for (const char* stroke : {"Lbl_eye2", "Lbl_eye", "Lbl_Kchi"}) QVERIFY(Reader(face.label(stroke))->state().invisible);
    face.SetWords(QStringLiteral("第12手\r強の勝ち"));
    QCOMPARE(Reader(&face)->text(QAccessible::Description), QStringLiteral("第12手\n強の勝ち"));
    QCOMPARE(Name(face.retryButton()), QStringLiteral("Retry!"));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_qtest.moc"
