// SPDX-License-Identifier: GPL-3.0-or-later
// The face window: its expressions, the greeting, hiding and making it anew.
#include <functional>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTest>

#include "core/game.h"
#include "core/random_source.h"
#include "face/face_controller.h"
#include "face/login_name.h"

using namespace potoran;
using namespace potoran::ui;

namespace {

// Checks FaceWindow on its own and under a FaceController by reading back label texts, words,
// window state and the number of random draws. A ListRandom handed to the Game supplies chosen
// numbers, so that expressions picked at random come out the same on each run. The name source is
// static and shared by the tests, so init() sets it again before every one. The last test only
// saves pictures, and does so when POTORAN_SCREENSHOT_DIR names a folder; Shot writes nothing
// without it.
void Shot(QWidget& w, const char* name) {
  const QByteArray dir = qgetenv("POTORAN_SCREENSHOT_DIR");
  if (!dir.isEmpty()) w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name)));
}

}  // namespace

class FaceWindowTest : public QObject {
  Q_OBJECT

  QString Text(FaceWindow& w, const char* name) { return w.label(name)->text(); }
  // Asks isHidden() and not isVisible(): several tests never show the window, and a child of an
  // unshown window counts as not visible even when nothing hid it.
  bool BrowShown(FaceWindow& w) { return !w.label("Lbl_eye2")->isHidden(); }

 private slots:
  void init() { FaceWindow::SetNameSource([] { return std::optional<std::string>("taro"); }); }

  // The draw column is the first number the random source gives, and id is passed to FaceCtrl().
  // browText is compared also where brow is false, because a hidden label keeps its text.
  void expressions_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<float>("draw");
    QTest::addColumn<bool>("brow");
    QTest::addColumn<QString>("browText");
    QTest::addColumn<QString>("eyes");
    QTest::addColumn<QString>("mouth");
    QTest::addColumn<QString>("words");
    QTest::newRow("0 won") << 0 << 0.5f << true << "＼  ／" << "^  ^" << "ー" << "イェーイ";
    // The three rows for id 1 differ in the draw alone: 0.0, 0.5 and 0.7 each select another face
    // with its own words.
    QTest::newRow("1 lost, first") << 1 << 0.0f << false << "＼  ／" << "×  ×" << "～" << "ぎゃふん！";
    QTest::newRow("1 lost, second") << 1 << 0.5f << false << "＼  ／" << ">  <" << "～" << "キュウ！";
    QTest::newRow("1 lost, third") << 1 << 0.7f << true << "／  ＼" << "'  '" << "＾" << "まいった";
    QTest::newRow("2 hesitation") << 2 << 0.5f << false << "＼  ／" << "-  -" << "⌒" << "うーん";
    QTest::newRow("3 surprise") << 3 << 0.5f << true << "～　～" << "'    '" << " ⌒" << "ムムム...\rそうきたか";
    QTest::newRow("4 confidence") << 4 << 0.5f << true << "＼  ／" << "'  '" << "ー" << "フフフ";
    QTest::newRow("6 reach") << 6 << 0.5f << true << "＼  ／" << "･  ･" << "ー" << "リーチ！";
    QTest::newRow("6 ote") << 6 << 0.95f << true << "＼  ／" << "･  ･" << "ー" << "王手！";
    QTest::newRow("7 long thinking") << 7 << 0.5f << false << "＼  ／" << "-  -" << "" << "長考中...";
    QTest::newRow("8 neutral") << 8 << 0.5f << false << "＼  ／" << "'  '" << "ー" << "";
  }

  // Each expression on a freshly made window (designed texts before it).
  void expressions() {
    QFETCH(int, id);
    QFETCH(float, draw);
    QFETCH(bool, brow);
    // The second number is for expressions that draw twice. At 0.5 it leaves the choice to the
    // first: for id 6, 0.95 then gives 王手！ and 0.5 gives リーチ！.
    ListRandom random({draw, 0.5f});
    Game game(nullptr, &random);
    FaceWindow w(game);
    w.show();
    w.FaceCtrl(id);
    QCOMPARE(w.LastFaceId(), id);
    QCOMPARE(BrowShown(w), brow);
    QFETCH(QString, browText);
    QFETCH(QString, eyes);
    QFETCH(QString, mouth);
    QCOMPARE(Text(w, "Lbl_eye2"), browText);
    QCOMPARE(Text(w, "Lbl_eye"), eyes);
    QCOMPARE(Text(w, "Lbl_Kchi"), mouth);
    QFETCH(QString, words);
    QCOMPARE(w.words(), words);
    // words() keeps the carriage return while Label3 holds a line feed in its place, so the
    // surprise text takes two lines on screen.
    QCOMPARE(Text(w, "Label3"), QString(words).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  }

  void reachWordsDrawTwice() {
    // The second draw decides "チェック！" whatever the first gave.
    ListRandom random({0.95f, 0.97f});
    Game game(nullptr, &random);
    FaceWindow w(game);
    w.FaceCtrl(kFaceComputerReach);
    QCOMPARE(w.words(), QStringLiteral("チェック！"));
    QCOMPARE(random.draws(), std::size_t(2));
  }

  // With a draw of 0.1, surprise leaves the eyes that hesitation set, so the look depends on the
  // expression before it and not on the id alone.
  void surpriseKeepsTheEyesBefore() {
    ListRandom random({0.1f});
    Game game(nullptr, &random);
    FaceWindow w(game);
    w.FaceCtrl(kFaceHesitation);
    w.FaceCtrl(kFaceSurprise);
    QCOMPARE(Text(w, "Lbl_eye"), QStringLiteral("-  -"));
  }

  void unknownIdIsRecordedAndChangesNothing() {
    Game game;
    FaceWindow w(game);
    w.FaceCtrl(kFaceConfidence);
    w.FaceCtrl(12);
    QCOMPARE(w.LastFaceId(), 12);
    QCOMPARE(w.words(), QStringLiteral("フフフ"));
    QCOMPARE(Text(w, "Lbl_eye"), QStringLiteral("'  '"));
  }

  void greetingNamesTheSeats() {
    Game game;
    game.sente = kHuman;
    game.gote = kHuman;
    FaceWindow w(game);
    w.FaceCtrl(kFaceGreeting);
    QCOMPARE(w.words(), QStringLiteral("オ願イシマス\r 　先手 … taro\r 　後手 … taro\r"));
    QVERIFY(!BrowShown(w));
    QCOMPARE(Text(w, "Lbl_Kchi"), QStringLiteral("└─┘"));
    game.gote = kMedium;
    FaceWindow::SetNameSource([] { return std::optional<std::string>(); });
    w.FaceCtrl(kFaceGreeting);
    QCOMPARE(w.words(), QStringLiteral("オ願イシマス\r 　先手 … 人間\r 　後手 … 中\r"));
  }

  void loginNameFromTheSystem() {
    QCOMPARE(FittingLoginName(nullptr), std::optional<std::string>());
    QCOMPARE(FittingLoginName(""), std::optional<std::string>());
    // 127 bytes is the longest name taken here. One more gives no name at all and not a shortened
    // one.
    QCOMPARE(FittingLoginName(std::string(127, 'a').c_str()), std::optional<std::string>(std::string(127, 'a')));
    QCOMPARE(FittingLoginName(std::string(128, 'a').c_str()), std::optional<std::string>());
  }

  void designedLookAndProgress() {
    Game game;
    FaceWindow w(game);
    QCOMPARE(w.windowTitle(), QStringLiteral("ぽとらん"));
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt::Tool consists of several bits, one of them shared with every window, so a plain & test
    // would pass for an ordinary window too.
    QVERIFY((w.windowFlags() & Qt::Tool) == Qt::Tool);  // out of the task bar
    QVERIFY(w.testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(w.size(), QSize(319, 92));
    QCOMPARE(w.GetProgressWidth(), 1095);
    QCOMPARE(w.FullProgressWidth(), 2655);
    QVERIFY(w.retryButton()->isHidden());
    w.SetProgressWidth(4000);  // nothing limits it
    QCOMPARE(w.GetProgressWidth(), 4000);
    w.SetCaption(QStringLiteral("ぽとらん－強"));
    QCOMPARE(w.windowTitle(), QStringLiteral("ぽとらん－強"));
  }

  // A search asks for the long-thinking face many thousands of times in one
  // move: a request that changes nothing on screen paints nothing, and one
  // that changes something paints at once, without waiting for the event loop.
  void paintsOnlyWhatChanges() {
    // Counts Paint events that reach the window itself. Returning false passes each event on, so
    // the window still paints as usual.
    struct PaintCounter : QObject {
      int paints = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
      }
    } counter;
    ListRandom random({0.5f});
    Game game(nullptr, &random);
    FaceWindow w(game);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Delivers the paints left over from showing before the filter goes in; otherwise they could
    // be counted for the first step.
    QCoreApplication::processEvents();
    w.installEventFilter(&counter);

    struct Step {
      const char* what;
      std::function<void()> request;
      bool paints;
    };
    // The steps share one window and build on each other: "the same words" paints nothing because
    // the long-thinking face has already set them. A step moved or added can change what the next
    // ones should expect.
    const Step steps[] = {
        {"long thinking", [&] { w.FaceCtrl(kFaceLongThinking); }, true},
        {"long thinking again", [&] { w.FaceCtrl(kFaceLongThinking); }, false},
        {"the same words", [&] { w.SetWords(QStringLiteral("長考中...")); }, false},
        {"other words", [&] { w.SetWords(QStringLiteral("うーん")); }, true},
        {"bar", [&] { w.SetProgressWidth(500); }, true},
        {"bar unchanged", [&] { w.SetProgressWidth(500); }, false},
        {"Retry! shown", [&] { w.SetRetryVisible(true); }, true},
        {"Retry! shown again", [&] { w.SetRetryVisible(true); }, false},
        {"neutral", [&] { w.FaceCtrl(kFaceNeutral); }, true},
        {"neutral again", [&] { w.FaceCtrl(kFaceNeutral); }, false},
        {"brow only", [&] { w.FaceCtrl(kFaceConfidence); }, true},
    };
    for (const Step& step : steps) {
      const int before = counter.paints;
      step.request();
      // The count is compared right after the request, with no event loop in between, so an update
      // merely scheduled for later would fail.
      QVERIFY2((counter.paints > before) == step.paints, step.what);
    }
    const int before = counter.paints;
    for (int n = 0; n < 10000; ++n) w.FaceCtrl(kFaceConfidence);
    QCOMPARE(counter.paints, before);
    QCOMPARE(w.label("Lbl_eye")->text(), QStringLiteral("'  '"));
  }

  // A repeated expression is shown as the first one was, also after other
  // words came in between, and the expressions that draw at random still
  // draw each time.
  void repeatedExpressionsStayExact() {
    ListRandom random({0.1f, 0.95f, 0.2f, 0.5f});
    Game game(nullptr, &random);
    FaceWindow w(game);
    w.show();
    w.FaceCtrl(kFaceLongThinking);
    // Changed words between two equal requests: skipping the second because its id equals
    // LastFaceId() would leave うーん standing.
    w.SetWords(QStringLiteral("うーん"));
    w.FaceCtrl(kFaceLongThinking);
    QCOMPARE(w.words(), QStringLiteral("長考中..."));
    QCOMPARE(w.LastFaceId(), int(kFaceLongThinking));
    QCOMPARE(random.draws(), std::size_t{0});
    w.FaceCtrl(kFaceComputerReach);  // two draws
    w.FaceCtrl(kFaceComputerReach);  // two more
    QCOMPARE(random.draws(), std::size_t{4});
    w.FaceCtrl(kFaceComputerLost);
    w.FaceCtrl(kFaceComputerLost);
    // Four draws from the two reach calls and one from each lost call make 6. The list holds four
    // numbers, so the test also needs ListRandom to go on past its end.
    QCOMPARE(random.draws(), std::size_t{6});
    w.FaceCtrl(kFaceNeutral);
    w.FaceCtrl(kFaceNeutral);
    QCOMPARE(w.words(), QString());
    QCOMPARE(w.label("Lbl_Kchi")->text(), QStringLiteral("ー"));
  }

  // Hiding by double click, MnuFace, Img_face; closing and making anew.
  void hidingAndMakingAnew() {
    ListRandom random({0.1f});
    Game game(nullptr, &random);
    // main is declared before its child imgFace, so imgFace is destroyed first and takes itself
    // out of main; the other way round main would delete a stack object.
    QWidget main;
    QLabel imgFace(&main);
    imgFace.hide();
    QAction mnuFace(nullptr);
    mnuFace.setCheckable(true);
    mnuFace.setChecked(true);
    int retries = 0;
    FaceController face(game, &imgFace, &mnuFace, [&] { ++retries; }, &main);
    main.show();

    face.FaceCtrl(kFaceGreeting);  // the first hook call makes the window
    QVERIFY(face.window());
    face.ShowFace();
    QVERIFY(face.window()->isVisible());
    QVERIFY(imgFace.isHidden());

    QTest::mouseDClick(face.window(), Qt::LeftButton, {}, QPoint(300, 5));  // outside labels
    QVERIFY(!face.window()->isVisible());
    QVERIFY(!imgFace.isHidden());
    QVERIFY(!mnuFace.isChecked());
    face.FaceCtrl(kFaceConfidence);  // hooks keep working while hidden
    QCOMPARE(face.window()->words(), QStringLiteral("フフフ"));

    mnuFace.setChecked(true);  // the menu's click reverses the mark first
    face.MenuToggled();
    QVERIFY(face.window()->isVisible());
    QVERIFY(imgFace.isHidden());

    // A double click on a label does not hide the window.
    QLabel* words = face.window()->label("Label3");
    QTest::mouseDClick(words, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(face.window()->isVisible());

    face.SetRetryVisible(true);
    QTest::mouseClick(face.window()->retryButton(), Qt::LeftButton);
    QCOMPARE(retries, 1);

    face.window()->close();
    // The closed window is deleted through a posted event, and the test does not return to an
    // event loop, so the deletion is carried out by hand before window() is checked for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!face.window());
    QVERIFY(!imgFace.isHidden());
    QVERIFY(!mnuFace.isChecked());

    // The next hook call makes it anew, hidden, with its designed contents.
    QCOMPARE(face.LastFaceId(), kNoFace);
    QVERIFY(face.window());
    QVERIFY(!face.window()->isVisible());
    QCOMPARE(face.GetProgressWidth(), 1095);
    QVERIFY(face.window()->retryButton()->isHidden());
    QCOMPARE(face.window()->label("Lbl_Kchi")->text(), QStringLiteral("└─┘"));

    imgFace.show();
    face.ShowFace();  // Img_face clicked
    QVERIFY(face.window()->isVisible());
    QVERIFY(imgFace.isHidden());
    QVERIFY(mnuFace.isChecked());
  }

  void screenshots() {
    if (qgetenv("POTORAN_SCREENSHOT_DIR").isEmpty()) QSKIP("no screenshot folder given");
    ListRandom random({0.7f, 0.5f});
    Game game(nullptr, &random);
    game.sente = kHuman;
    game.gote = kStrong;
    FaceWindow w(game);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // One window serves all four pictures, so whatever a step does not set again is left from the
    // earlier ones, such as the caption in the last two.
    w.SetProgressWidth(0);
    w.FaceCtrl(kFaceGreeting);
    Shot(w, "face_greeting.png");
    w.SetProgressWidth(1600);
    w.SetCaption(QStringLiteral("ぽとらん－強"));
    w.FaceCtrl(kFaceLongThinking);
    Shot(w, "face_long_thinking.png");
    w.FaceCtrl(kFaceComputerReach);
    Shot(w, "face_reach.png");
    w.SetRetryVisible(true);
    w.SetProgressWidth(0);
    w.FaceCtrl(kFaceComputerLost);
    Shot(w, "face_lost.png");
  }
};

QTEST_MAIN(FaceWindowTest)
#include "face_window_qtest.moc"
