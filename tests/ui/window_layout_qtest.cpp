// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout pass as a function of the window's size: a table
// of sizes and where the controls go, without a window.
#include <QRect>
#include <QTest>

#include "ui/window_layout.h"

using namespace potoran::ui;

namespace {

// The designed places of the controls the pass moves, in twips.
LayoutInput Designed(double width, double height) {
  LayoutInput in;
  in.outerWidth = width;
  in.outerHeight = height;
  in.frameArea = {120, 850, 9375, 4815};
  in.vScroll = {120, 850, 255, 4815};
  in.hScroll = {120, 5640, 9375, 255};
  in.statusLine = {0, 7440, 7695, 255};
  in.firstReachHeight = 375;
  in.secondReachHeight = 375;
  in.historyFrameWidth = 1815;
  return in;
}

void CompareRect(const TwipRect& got, const TwipRect& want) {
  QCOMPARE(got.left, want.left);
  QCOMPARE(got.top, want.top);
  QCOMPARE(got.width, want.width);
  QCOMPARE(got.height, want.height);
}

}  // namespace

class WindowLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void placesEveryControl_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // The frame: 10 % in, 80 % wide, eight label heights above the bottom.
    QTest::addColumn<double>("frameLeft");
    QTest::addColumn<double>("frameWidth");
    QTest::addColumn<double>("frameHeight");
    QTest::addColumn<double>("statusTop");
    QTest::addColumn<double>("growth");
    // The designed window: 9885 twips wide, the status line at its designed
    // top 7440.
    QTest::newRow("designed") << 9885.0 << 8332.5 << 988.0 << 7908.0 << 5332.5 << 7440.0 << 518.0;
    // A large window: the frame grows by as much as the window.
    QTest::newRow("large") << 15000.0 << 12000.0 << 1500.0 << 12000.0 << 9000.0 << 11107.5 << 4185.0;
    // Odd widths round the frame's edges down to whole twips.
    QTest::newRow("odd width") << 9999.0 << 8332.5 << 999.0 << 7999.0 << 5332.5 << 7440.0 << 518.0;
    // Exactly as low as the rows below the frame: a frame of no height.
    QTest::newRow("lowest") << 6000.0 << 3000.0 << 600.0 << 4800.0 << 0.0 << 2107.5 << -4815.0;
  }
  void placesEveryControl() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, frameLeft);
    QFETCH(double, frameWidth);
    QFETCH(double, frameHeight);
    QFETCH(double, statusTop);
    QFETCH(double, growth);
    const LayoutResult out = LayOutMainWindow(Designed(width, height));
    QVERIFY(out.apply);
    CompareRect(out.frameArea, {frameLeft, 850, frameWidth, frameHeight});
    // The vertical bar left of the frame and as high; the horizontal one
    // under it and as wide.
    CompareRect(out.vScroll, {frameLeft - 255, 850, 255, frameHeight});
    CompareRect(out.hScroll, {frameLeft, 850 + frameHeight, frameWidth, 255});
    CompareRect(out.statusLine, {0, statusTop, width, 255});
    // The reach labels one label height under the bar, the second 1.2
    // heights under the first; Retry! and the auto-play images beside the first.
    QCOMPARE(out.firstReachTop, 850 + frameHeight + 375);
    QCOMPARE(out.secondReachTop, 850 + frameHeight + 375 + 450);
    QCOMPARE(out.buttonsTop, out.firstReachTop);
    QCOMPARE(out.historyLeft, width - 1815);
    QCOMPARE(out.frameGrowth, growth);
  }

  // The auto-play images beside the reach labels never touch them, on
  // screen, whatever the window's size: their places across are fixed in
  // twips, in either box size and language.
  void thePlayImageKeepsClearOfTheReachLabels_data() { placesEveryControl_data(); }
  void thePlayImageKeepsClearOfTheReachLabels() {
    QFETCH(double, width);
    QFETCH(double, height);
    const LayoutResult out = LayOutMainWindow(Designed(width, height));
    auto pixels = [](double left, double top, const TwipRect& size) {
      return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(size.width), TwipsToPixels(size.height));
    };
    const QRect image = pixels(kAutoPlayImagePlace.left, out.buttonsTop, kAutoPlayImagePlace);
    for (const QRect reach : {pixels(kFirstReachPlace.left, out.firstReachTop, kFirstReachPlace),
                              pixels(kSecondReachPlace.left, out.secondReachTop, kSecondReachPlace)}) {
      QVERIFY(!image.intersects(reach));
      // Not even side by side: a pixel of the board's colour stays between.
      QVERIFY(image.left() > reach.right() + 1);
    }
  }

  // A window lower than the rows under the frame changes nothing.
  void aWindowTooLowChangesNothing() {
    QVERIFY(!LayOutMainWindow(Designed(9885, 2999)).apply);
    QVERIFY(LayOutMainWindow(Designed(9885, 3000)).apply);
  }

  void theStartUpStepsPlaceTheFrameAndBars() {
    const StartUpLayout l = LayOutAtStartUp(9885, 255);
    QCOMPARE(l.statusWidth, 9885.0);
    QCOMPARE(l.frameLeft, 988.0);
    QCOMPARE(l.frameWidth, 7908.0);
    QCOMPARE(l.vScrollLeft, 733.0);
    QCOMPARE(l.hScrollLeft, 988.0);
    QCOMPARE(l.hScrollWidth, 7908.0);
  }
};

QTEST_GUILESS_MAIN(WindowLayoutTest)
#include "window_layout_qtest.moc"
