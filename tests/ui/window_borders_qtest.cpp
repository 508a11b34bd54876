// SPDX-License-Identifier: GPL-3.0-or-later
// The border and the buttons each window asks the window manager for: the
// main window resizable with minimise and maximise, the face window and the
// dialogs fixed in size without them, the face window out of the task bar and
// above the others.
#include <QTest>

#include "dialogs/new_game_dialog.h"
#include "dialogs/version_window.h"
#include "face/face_window.h"
#include "stats/results_window.h"
#include "ui/main_window.h"

using namespace potoran;

class WindowBordersTest : public QObject {
  Q_OBJECT

 private slots:
  void eachWindowAsksForItsDesignedBorder() {
    ui::MainWindow main;
    Game& g = main.game();
    ui::FaceWindow face(g, &main);
    ui::ResultsWindow results(Results{}, &main);
    ui::VersionWindow version(&main);
    ui::NewGameDialog dialog(g, nullptr, &main);

    struct Case {
      QWidget* window;
      bool minMax, fixed, taskBar;
    };
    const Case cases[] = {
        {&main, true, false, true},
        {&face, false, true, false},
        {&results, false, true, false},
        {&version, false, true, false},
        {&dialog, false, true, false},
    };
    for (const Case& c : cases) {
      const char* name = qPrintable(c.window->objectName());
      const Qt::WindowFlags f = c.window->windowFlags();
      // With the designed border the window manager draws a title with a
      // close box; the main window also asks for minimise and maximise.
      QVERIFY2(f.testFlag(Qt::WindowCloseButtonHint) || !f.testFlag(Qt::CustomizeWindowHint), name);
      if (!c.minMax) {
        QVERIFY2(f.testFlag(Qt::CustomizeWindowHint) || f.testFlag(Qt::Dialog), name);
        QVERIFY2(!f.testFlag(Qt::WindowMinimizeButtonHint) && !f.testFlag(Qt::WindowMaximizeButtonHint), name);
      }
      // A window that is not resizable cannot be resized: its least and
      // greatest sizes are its size.
      const bool fixed = c.window->minimumSize() == c.window->maximumSize();
      QCOMPARE(fixed, c.fixed);
      if (c.fixed) QCOMPARE(c.window->minimumSize(), c.window->size());
      // Out of the task bar: a tool window, or a dialog owned by the main
      // window.
      const Qt::WindowType type = c.window->windowType();
      const bool taskBar = !(type == Qt::Tool || (type == Qt::Dialog && c.window->parentWidget()));
      QCOMPARE(taskBar, c.taskBar);
    }
    QVERIFY(face.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }
};

QTEST_MAIN(WindowBordersTest)
#include "window_borders_qtest.moc"
