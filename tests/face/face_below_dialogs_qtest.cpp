// SPDX-License-Identifier: GPL-3.0-or-later
// The face window on a desktop with a window manager: it stays on top of the
// main window, but the game's dialogs and message boxes lie above it, so that
// their buttons are never covered, even with the face right over them.
// Without a window manager that stacks windows there is nothing to see: the
// test then says so and skips (tests/face/under_openbox.sh gives it one).
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/ui/window_fixture.h"
#include "ui/platform/fonts.h"

using namespace potoran;
using namespace potoran::testing;

namespace {

QWidget* FaceWindowOf() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("Frm_face")) return w;
  return nullptr;
}

QRect GlobalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Whether the screen shows w as w draws itself: nothing lies over it.
bool Uncovered(QWidget* w) {
  const QRect r = GlobalRect(w);
  const QImage onScreen =
      w->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage drawn = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  return !onScreen.isNull() && onScreen == drawn;
}

// Puts the face window's middle on the middle of target.
void MoveFaceOver(QWidget* face, const QWidget* target) {
  const QPoint frame = face->geometry().topLeft() - face->frameGeometry().topLeft();
  face->move(GlobalRect(target).center() - QPoint(face->width() / 2, face->height() / 2) - frame);
}

QList<QPushButton*> ShownButtons(QWidget* dialog) {
  QList<QPushButton*> out;
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    if (b->isVisible()) out << b;
  return out;
}

}  // namespace

class FaceBelowDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        qEnvironmentVariableIsEmpty("POTORAN_WINDOW_MANAGER"))
      QSKIP("needs an X server with a window manager (tests/face/under_openbox.sh)");
    QApplication::setFont(ui::GothicFont(9));
  }

  // Each of the game's modal windows that the face could cover: the save
  // dialog and the message box of the immediate-win check.
  void dialogsLieAboveTheFace_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("save dialog") << QStringLiteral("save");
    QTest::newRow("message box") << QStringLiteral("MnuTsumi");
  }

  void dialogsLieAboveTheFace() {
    QFETCH(QString, command);
    WiredWindow w(RecordAndFaceParts());
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    QWidget* face = FaceWindowOf();
    QVERIFY(face);
    QVERIFY(QTest::qWaitForWindowExposed(face));
    // Over the main window, the face is seen whole.
    MoveFaceOver(face, w.client());
    QTRY_VERIFY(GlobalRect(w.client()).contains(GlobalRect(face).center()));
    QTRY_VERIFY(Uncovered(face));

    bool checked = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY2(dialog, "no dialog is open");
      // Closed whatever the checks find, so that the command returns.
      struct Close {
        QDialog* d;
        ~Close() { d->reject(); }
      } close{dialog};
      QVERIFY(QTest::qWaitForWindowExposed(dialog));
      const QList<QPushButton*> buttons = ShownButtons(dialog);
      QVERIFY(!buttons.isEmpty());
      for (QPushButton* button : buttons) {
        MoveFaceOver(face, button);
        QTRY_VERIFY(GlobalRect(face).intersects(GlobalRect(button)));
        QTRY_VERIFY2(Uncovered(button), qPrintable(button->text() + " is covered"));
      }
      checked = true;
    });
    w.menuItem(command.toLatin1().constData())->trigger();
    QVERIFY(checked);
    // With the dialog gone, the face is on top of the main window again.
    QTRY_VERIFY(Uncovered(face));
  }

  // The conditions dialog stays open while the game goes on: the face hidden
  // and shown again through its menu item comes back below it.
  void theFaceShownAgainStaysBelowAnOpenDialog() {
    WiredWindow w(RecordAndFaceParts());
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    QWidget* face = FaceWindowOf();
    QVERIFY(face);
    w.menuItem("change")->trigger();
    QDialog* dialog = w.openConditionsDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QWidget* ok = dialog->findChild<QWidget*>(QStringLiteral("ok"));
    QVERIFY(ok);
    MoveFaceOver(face, ok);
    QTRY_VERIFY(GlobalRect(face).intersects(GlobalRect(ok)));
    QTRY_VERIFY(Uncovered(ok));
    QAction* faceItem = w.menuItem("MnuFace");
    faceItem->trigger();
    QTRY_VERIFY(!face->isVisible());
    faceItem->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(face));
    QTRY_VERIFY(GlobalRect(face).intersects(GlobalRect(ok)));
    QTRY_VERIFY(Uncovered(ok));
    dialog->reject();
  }
};

QTEST_MAIN(FaceBelowDialogsTest)
#include "face_below_dialogs_qtest.moc"
