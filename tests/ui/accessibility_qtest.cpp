// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds, read through Qt's accessibility interface: a
// name and a role on every control, the pointers as buttons of their columns
// that can be pressed and that tell what their columns hold, the keyboard's
// column heard as the focus, a description of the board, the move number read
// as one, the menu captions without their spaces, and the words of the face
// window.
#include <QAccessible>
#include <QAbstractButton>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "face/face_window.h"
#include "tests/ui/screen_reader_listener.h"
#include "tests/ui/window_fixture.h"
#include "ui/platform/accessibility.h"
#include "ui/platform/fonts.h"
#include "ui/platform/image_control.h"

using namespace potoran;
using namespace potoran::testing;
using potoran::ui::MainWindow;

namespace {

QAccessibleInterface* Reader(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

QString Name(QObject* o) { return Reader(o)->text(QAccessible::Name); }

QString Description(QObject* o) { return Reader(o)->text(QAccessible::Description); }

// What a screen reader is told of the pointers and of the board picture while
// it listens: focus, selection and description events, each with the
// control's state and description as the reader then finds them.
class HeardEvents {
 public:
  struct Heard {
    QObject* control;
    QAccessible::Event type;
    bool focused, selected;
    QString description;
  };
  HeardEvents() { listening_ = this; }
  ~HeardEvents() { listening_ = nullptr; }
  // Whether the toolkit sends its events at all: without them nothing here
  // could be heard.
  static bool Listening() { return testing::ScreenReaderListener::Listening(); }

  std::vector<Heard> heard;
  // The pointers that were told they have the focus, in order.
  std::vector<QObject*> focusedInTurn() const {
    std::vector<QObject*> v;
    for (const Heard& h : heard)
      if (h.type == QAccessible::Focus) v.push_back(h.control);
    return v;
  }
  // The descriptions control was told to have, in order.
  std::vector<QString> descriptionsOf(const QObject* control) const {
    std::vector<QString> v;
    for (const Heard& h : heard)
      if (h.type == QAccessible::DescriptionChanged && h.control == control) v.push_back(h.description);
    return v;
  }

 private:
  static void Record(QAccessibleEvent* e) {
    // Only the pointers' and the board's events, and not those of a control
    // being destroyed (which no longer is a widget then).
    auto* control = qobject_cast<QWidget*>(e->object());
    if (!listening_ || !control ||
        (control->objectName() != QLatin1String("pointer") && control->objectName() != QLatin1String("view")))
      return;
    switch (e->type()) {
      case QAccessible::Focus:
      case QAccessible::Selection:
      case QAccessible::SelectionRemove:
      case QAccessible::StateChanged:
      case QAccessible::DescriptionChanged: {
        QAccessibleInterface* reader = e->accessibleInterface();
        const QAccessible::State s = reader->state();
        listening_->heard.push_back(
            {control, e->type(), bool(s.focused), bool(s.selected), reader->text(QAccessible::Description)});
        break;
      }
      default:
        break;
    }
  }
  static HeardEvents* listening_;
  // A reader listens: the toolkit tells events only then.
  testing::ScreenReaderListener reader_{&HeardEvents::Record};
};
HeardEvents* HeardEvents::listening_ = nullptr;

// The pointers whose state a screen reader finds focused (and selected).
QList<int> FocusedColumns(WiredWindow& w) {
  QList<int> cols;
  Game& g = w.game();
  for (int c = g.leftCol; c <= g.rightCol; ++c) {
    const QAccessible::State s = Reader(w.board().pointer(c))->state();
    if (s.focused || s.selected) cols << c;
    if (s.focused != s.selected) return {kNoColumn};  // never one without the other
  }
  return cols;
}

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
    QCOMPARE(Name(&w.history()), QStringLiteral("棋譜の欄"));
    QCOMPARE(Name(w.image("img_ply")), QStringLiteral("コンピュータ同士の対局を進める"));
    QCOMPARE(Name(w.image("s_rea")), QStringLiteral("先手　リーチ"));
    QCOMPARE(Name(w.history().backButton()), QStringLiteral("一手戻す"));
  }

  // On the board a reader meets the pointers alone: what is drawn over the
  // boxes (the keyboard's outline, the winning four's frame) is told in the
  // board's description.
  void theBoardHoldsOnlyItsPointers() {
    CapturedMessages messages;
    WiredWindow w;
    w.menuItem("MnuWinLine")->trigger();  // the winning four marked, the boxes not falling
    QVERIFY(w.menuItem("MnuWinLine")->isChecked());
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    auto onlyPointers = [&](QWidget* drawnOver) {
      QVERIFY(drawnOver->isVisible());
      QAccessibleInterface* board = Reader(w.board().picture());
      bool met = false;
      for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface* part = board->child(i);
        met = met || part->object() == drawnOver;
        if (part->object()->objectName() != QLatin1String("pointer"))
          QVERIFY2(part->state().invisible, qPrintable(part->object()->objectName()));
      }
      QVERIFY(met);
    };
    onlyPointers(w.board().keyboard().keyOutline());
    for (int col : {0, 1, 0, 1, 0, 1, 0}) Click(w.board().pointer(col));
    QVERIFY(!w.game().inPlay);
    onlyPointers(w.board().overlay());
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
    QCOMPARE(description(), QStringLiteral("第 3 手目、先手番、最後の手は後手の 列 1 の高さ 0"));
    Click(w.board().pointer(0));
    QCOMPARE(description(), QStringLiteral("第 4 手目、後手番、最後の手は先手の 列 0 の高さ 1"));

    QCOMPARE(Name(w.label("TE")), QStringLiteral("第 4 手目"));
    for (const char* part : {"Label2", "Label1"}) {
      QVERIFY2(Reader(w.label(part))->state().invisible, part);
      QCOMPARE(Name(w.label(part)), QStringLiteral("第 4 手目"));
    }

    for (int col : {1, 0, 1, 0}) Click(w.board().pointer(col));
    QVERIFY(!g.inPlay);
    QCOMPARE(description(), QStringLiteral("第 7 手目、対局は終わりました、最後の手は先手の 列 0 の高さ 3"));
    QCOMPARE(Name(w.label("TE")), QStringLiteral("第 7 手目"));
    // Review: one move back shows the second player's last box.
    w.history().backButton()->click();
    QCOMPARE(description(), QStringLiteral("第 6 手目、対局は終わりました、最後の手は後手の 列 1 の高さ 2"));
  }

  // Each pointer tells its column's boxes from the ground up and whose they
  // are, through moves, undo, review and a new game.
  void theColumnsTellTheirBoxes() {
    CapturedMessages messages;
    WiredWindow w(RecordParts());
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    Game& g = w.game();
    auto column = [&](int col) { return Description(w.board().pointer(col)); };
    const QString empty = QStringLiteral("この列にはこはありません");
    QCOMPARE(column(0), empty);
    for (int col : {0, 1, 0, -1, 0}) Click(w.board().pointer(col));
    QCOMPARE(column(0), QStringLiteral("下から 先手、先手、先手"));
    QCOMPARE(column(1), QStringLiteral("下から 後手"));
    QCOMPARE(column(-1), QStringLiteral("下から 後手"));
    QCOMPARE(column(-2), empty);
    QCOMPARE(column(g.rightCol), empty);
    Click(w.board().pointer(0));  // the second player's box on the first's
    QCOMPARE(column(0), QStringLiteral("下から 先手、先手、先手、後手"));
    w.menuItem("wait")->trigger();
    QCOMPARE(column(0), QStringLiteral("下から 先手、先手、先手"));

    // The first player wins in column 0; review steps through the columns.
    Click(w.board().pointer(1));
    Click(w.board().pointer(0));
    QVERIFY(!g.inPlay);
    QCOMPARE(column(0), QStringLiteral("下から 先手、先手、先手、先手"));
    QCOMPARE(column(1), QStringLiteral("下から 後手、後手"));
    w.history().backButton()->click();
    w.history().backButton()->click();
    QCOMPARE(column(0), QStringLiteral("下から 先手、先手、先手"));
    QCOMPARE(column(1), QStringLiteral("下から 後手"));
    QCOMPARE(column(-1), QStringLiteral("下から 後手"));
    w.history().firstButton()->click();
    for (int c = g.leftCol; c <= g.rightCol; ++c) QCOMPARE(column(c), empty);
    w.history().endButton()->click();
    QCOMPARE(column(0), QStringLiteral("下から 先手、先手、先手、先手"));

    AnswerNextDialog(Choose(kHuman, kHuman));
    w.menuItem("game")->trigger();
    QVERIFY(g.inPlay);
    QCOMPARE(column(0), empty);
  }

  // A move is heard once, as it stands when it is made: in its column's new
  // description and in the board's, never with the move number of the move
  // before (a box on the last move's column made that read as another move).
  void eachMoveIsHeardOnce() {
    CapturedMessages messages;
    WiredWindow w(RecordParts());
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    const QWidget* view = w.findChild<QWidget*>(QStringLiteral("view"));
    HeardEvents events;
    QVERIFY(HeardEvents::Listening());
    struct Move {
      int col;
      const char* column;
      const char* board;
    };
    for (const Move& m : {Move{0, "下から 先手", "第 2 手目、後手番、最後の手は先手の 列 0 の高さ 0"},
                          Move{0, "下から 先手、後手", "第 3 手目、先手番、最後の手は後手の 列 0 の高さ 1"},
                          Move{1, "下から 先手", "第 4 手目、後手番、最後の手は先手の 列 1 の高さ 0"}}) {
      events.heard.clear();
      Click(w.board().pointer(m.col));
      QCOMPARE(events.descriptionsOf(w.board().pointer(m.col)), std::vector<QString>{QString::fromUtf8(m.column)});
      QCOMPARE(events.descriptionsOf(view), std::vector<QString>{QString::fromUtf8(m.board)});
    }
    // Undo takes the box back out of its column, heard once as well.
    events.heard.clear();
    w.menuItem("wait")->trigger();
    QCOMPARE(events.descriptionsOf(w.board().pointer(1)), std::vector<QString>{QStringLiteral("この列にはこはありません")});
    QCOMPARE(events.descriptionsOf(view),
             std::vector<QString>{QStringLiteral("第 3 手目、先手番、最後の手は後手の 列 0 の高さ 1")});
  }

  // The keyboard's column is the one a screen reader hears focused and
  // selected: each move of the focus tells it, a key that moves nothing
  // tells nothing, a dropped box is heard in the column's description, and
  // while the keys do not play (the game over) no pointer has the focus.
  void theKeyboardsColumnIsHeardAsTheFocus() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    Game& g = w.game();
    ui::BoardView& board = w.board();
    HeardEvents events;
    QVERIFY(HeardEvents::Listening());

    Press(w, Qt::Key_Down);  // column 0; the range opens to -2..2
    QCOMPARE(Description(board.pointer(0)), QStringLiteral("下から 先手"));
    QCOMPARE(FocusedColumns(w), QList<int>{0});
    events.heard.clear();

    struct Step {
      Qt::Key key;
      int focus;
    };
    for (const Step& step : {Step{Qt::Key_Right, 1}, Step{Qt::Key_End, 2}, Step{Qt::Key_Home, -2},
                             Step{Qt::Key_Right, -1}, Step{Qt::Key_Left, -2}}) {
      events.heard.clear();
      const int before = board.keyboard().keyColumn();
      Press(w, step.key);
      QCOMPARE(board.keyboard().keyColumn(), step.focus);
      QCOMPARE(FocusedColumns(w), QList<int>{step.focus});
      // The old column is told it lost the selection, the new one that it
      // has the focus and the selection, in that order.
      QCOMPARE(events.heard.size(), size_t(3));
      QCOMPARE(events.heard[0].control, board.pointer(before));
      QCOMPARE(events.heard[0].type, QAccessible::SelectionRemove);
      QVERIFY(!events.heard[0].selected);
      for (int i : {1, 2}) {
        QCOMPARE(events.heard[i].control, board.pointer(step.focus));
        QVERIFY(events.heard[i].focused && events.heard[i].selected);
      }
      QCOMPARE(events.heard[1].type, QAccessible::Focus);
      QCOMPARE(events.heard[2].type, QAccessible::Selection);
    }

    // Left at the left edge moves nothing and tells nothing.
    events.heard.clear();
    Press(w, Qt::Key_Left);
    QCOMPARE(board.keyboard().keyColumn(), -2);
    QVERIFY(events.heard.empty());

    // The second player wins in column 1 while the first plays at -2: the
    // pointers go, and with them the focus.
    auto walkTo = [&](int col) {
      for (int guard = 0; guard < 10 && board.keyboard().keyColumn() != col; ++guard)
        Press(w, col < board.keyboard().keyColumn() ? Qt::Key_Left : Qt::Key_Right);
      return board.keyboard().keyColumn() == col;
    };
    for (int col : {1, -2, 1, -2, 1, -2}) {
      QVERIFY(walkTo(col));
      QCOMPARE(events.focusedInTurn().back(), board.pointer(col));
      Press(w, Qt::Key_Down);
    }
    QVERIFY(g.inPlay);
    QVERIFY(walkTo(1));
    events.heard.clear();
    Press(w, Qt::Key_Down);
    QVERIFY(!g.inPlay);
    QCOMPARE(g.Winner(), 2);
    QCOMPARE(FocusedColumns(w), QList<int>{});
    // The last the reader heard of the pointers: column 1 lost the focus.
    const QWidget* view = w.findChild<QWidget*>(QStringLiteral("view"));
    const auto last = std::find_if(events.heard.rbegin(), events.heard.rend(),
                                   [&](const HeardEvents::Heard& h) { return h.control != view; });
    QVERIFY(last != events.heard.rend());
    QCOMPARE(last->control, board.pointer(1));
    QCOMPARE(last->type, QAccessible::StateChanged);
    QVERIFY(!last->focused);
    events.heard.clear();
    Press(w, Qt::Key_Left);
    QVERIFY(events.heard.empty());
  }

  // The keys' column is heard as soon as the window has the keyboard, again
  // when the player comes back to it, and not while another window has it.
  void theColumnIsHeardOnComingToTheWindow() {
    CapturedMessages messages;
    HeardEvents events;
    QVERIFY(HeardEvents::Listening());
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    ui::ImageControl* column0 = w.board().pointer(0);
    QTRY_VERIFY(!events.focusedInTurn().empty());
    QCOMPARE(events.focusedInTurn().back(), column0);
    QCOMPARE(FocusedColumns(w), QList<int>{0});

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QTRY_COMPARE(FocusedColumns(w), QList<int>{});

    events.heard.clear();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_VERIFY(!events.focusedInTurn().empty());
    QCOMPARE(events.focusedInTurn(), std::vector<QObject*>{column0});
    QCOMPARE(FocusedColumns(w), QList<int>{0});
  }

  // Against a computer the focus leaves the board while it chooses and comes
  // back, on the column the keys stand on, once its box is down.
  void theFocusComesBackAfterTheComputersMove() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kWeak)));
    Game& g = w.game();
    HeardEvents events;
    QVERIFY(HeardEvents::Listening());
    Press(w, Qt::Key_Down);
    QCOMPARE(int(g.moveNo), 3);
    const int col = w.board().keyboard().keyColumn();
    QCOMPARE(FocusedColumns(w), QList<int>{col});
    QVERIFY(!events.focusedInTurn().empty());
    QCOMPARE(events.focusedInTurn().back(), w.board().pointer(col));
    // Between the drop and the answer no pointer had the focus.
    bool lost = false;
    for (const HeardEvents::Heard& h : events.heard)
      if (h.type == QAccessible::StateChanged && !h.focused) lost = true;
    QVERIFY(lost);
  }

  // The menu captions keep their designed spaces on screen; a screen reader
  // hears the words alone, and the items still read and act as menu items.
  void menuNamesCarryNoSpaces() {
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    struct Caption {
      const char* item;
      const char* shown;
      const char* heard;
    };
    for (const Caption& c : {Caption{"file", "ファイル  ", "ファイル"}, Caption{"set", "設定  ", "設定"},
                             Caption{"wait", " 待った  ", "待った"}, Caption{"help", "ヘルプ  ", "ヘルプ"},
                             Caption{"MnuAdvise", "アドバイス", "アドバイス"}, Caption{"game", "新規", "新規"}}) {
      QCOMPARE(w.menuItem(c.item)->text(), QString::fromUtf8(c.shown));
      QCOMPARE(Name(w.menuItem(c.item)), QString::fromUtf8(c.heard));
    }
    QCOMPARE(ui::SpokenMenuCaption(QStringLiteral(" &Undo  ")), QStringLiteral("Undo"));
    QCOMPARE(ui::SpokenMenuCaption(QStringLiteral("Save && quit")), QStringLiteral("Save & quit"));

    // Every item of the bar and of its menus, down to the menus in menus, as
    // a reader walks them.
    std::function<void(QAccessibleInterface*, QWidget*)> walk = [&](QAccessibleInterface* owner, QWidget* shown) {
      QCOMPARE(owner->childCount(), int(shown->actions().size()));
      for (int i = 0; i < owner->childCount(); ++i) {
        QAction* action = shown->actions().at(i);
        QAccessibleInterface* item = owner->child(i);
        QCOMPARE(item->object(), action);
        QCOMPARE(item->parent()->object(), shown);
        QCOMPARE(owner->indexOfChild(item), i);
        if (action->isSeparator()) {
          QCOMPARE(item->role(), QAccessible::Separator);
          continue;
        }
        QCOMPARE(item->role(), QAccessible::MenuItem);
        const QString name = item->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty() && name == name.trimmed(), qPrintable(name));
        QCOMPARE(item->state().disabled, !action->isEnabled());
        QCOMPARE(item->state().checkable, action->isCheckable());
        QCOMPARE(item->state().checked, action->isChecked());
        if (QMenu* menu = action->menu()) {
          QCOMPARE(item->childCount(), 1);
          QCOMPARE(item->child(0)->object(), menu);
          QCOMPARE(item->child(0)->role(), QAccessible::PopupMenu);
          QCOMPARE(item->child(0)->text(QAccessible::Name), name);
          QCOMPARE(item->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
          walk(item->child(0), menu);
        } else {
          QCOMPARE(item->childCount(), 0);
          QCOMPARE(item->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        }
      }
    };
    walk(Reader(w.menuBar()), w.menuBar());
    QCOMPARE(Name(w.menuItem("MnuPace")), QStringLiteral("対局の速さ"));
    QCOMPARE(Reader(w.menuItem("game"))->text(QAccessible::Accelerator), QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText));
    QVERIFY(Reader(w.menuItem("check_r"))->state().checked);
    QVERIFY(Reader(w.menuItem("wait"))->state().disabled);

    // Pressed by a reader, an item runs its command.
    QVERIFY(w.history().isHidden());
    Reader(w.menuItem("MnuHis"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(w.menuItem("MnuHis")->isChecked());
    QVERIFY(w.history().isVisible());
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
