// SPDX-License-Identifier: GPL-3.0-or-later
// The key windows in both languages: the Japanese texts exactly as designed,
// the English ones as translated, every control in the same place in both,
// and every English text within the room its control has (or no wider than
// the Japanese one there).
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "core/random_source.h"
#include "core/version.h"
#include "dialogs/about_settings.h"
#include "dialogs/new_game_dialog.h"
#include "dialogs/version_window.h"
#include "face/face_window.h"
#include "stats/results_window.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/platform/fonts.h"

using namespace potoran;
using namespace potoran::ui;

namespace {

// One control as the player sees it: its text, its place, the width its text
// needs and the width it has.
struct Shown {
  QString text;
  QRect place;
  int needed = 0;
  int room = 0;
  QRect inWindow;  // the place seen from the window, whatever frame holds it
};
using Controls = QMap<QString, Shown>;

int Widest(const QFontMetrics& m, const QString& text) {
  int w = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) w = std::max(w, m.horizontalAdvance(line));
  return w;
}

// Every named label, button, check box, option and frame below root, keyed by
// "window/name"; the window's own title as "window/title".
void Collect(const QString& window, QWidget* root, Controls& out) {
  out[window + QStringLiteral("/title")] = {root->windowTitle(), {}, 0, root->width(), {}};
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty()) continue;
    const QString key = window + QLatin1Char('/') + w->objectName();
    const QFontMetrics m(w->font());
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (!l->pixmap().isNull()) continue;
      out[key] = {l->text(), l->geometry(), Widest(m, l->text()), l->width(), {}};
    } else if (auto* b = qobject_cast<QRadioButton*>(w)) {
      const QStyle* s = b->style();
      const int indicator =
          s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
      out[key] = {b->text(), b->geometry(), indicator + m.horizontalAdvance(b->text()), b->width(), {}};
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
      const QStyle* s = b->style();
      const int indicator = s->pixelMetric(QStyle::PM_IndicatorWidth) + s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
      out[key] = {b->text(), b->geometry(), indicator + m.horizontalAdvance(b->text()), b->width(), {}};
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      const int margin = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin);
      out[key] = {b->text(), b->geometry(), margin + m.horizontalAdvance(b->text()), b->width(), {}};
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      out[key] = {g->title(), g->geometry(), m.horizontalAdvance(g->title()) + 16, g->width(), {}};
    }
    if (out.contains(key)) out[key].inWindow = QRect(w->mapTo(root, QPoint(0, 0)), w->size());
  }
}

// The key windows, made anew in the language in force: the main window in a
// game of a human against 強, with its menus and status line; the new-game
// dialog; the results window; the version window; the face window's greeting
// and each of its words.
Controls KeyWindows() {
  Controls out;
  MainWindow main;
  ListRandom keep({0.9f});
  main.game().SetRandom(&keep);
  main.game().sente = kHuman;
  main.game().gote = kStrong;
  main.game().StartGame();
  Collect(QStringLiteral("main"), &main, out);
  for (QAction* a : main.findChildren<QAction*>())
    if (!a->objectName().isEmpty()) out[QStringLiteral("menu/") + a->objectName()] = {a->text(), {}, 0, 0, {}};
  const QMenuBar* bar = main.menuBar();
  out[QStringLiteral("menu/bar")] = {QString(), {}, bar->sizeHint().width(), main.width(), {}};

  NewGameDialog dialog(main.game(), [] {});
  Collect(QStringLiteral("dialog"), &dialog, out);

  Results results;
  results.winNum3 = 2;
  results.lostNum3 = 1;
  ResultsWindow record(results);
  Collect(QStringLiteral("results"), &record, out);

  VersionWindow version;
  Collect(QStringLiteral("version"), &version, out);

  FaceWindow::SetNameSource([] { return std::optional<std::string>("taro"); });
  ListRandom draws({0.5f, 0.5f});
  Game faceGame(nullptr, &draws);
  faceGame.sente = kHuman;
  faceGame.gote = kStrong;
  FaceWindow face(faceGame);
  Collect(QStringLiteral("face"), &face, out);
  QLabel* words = face.label("Label3");
  for (int id : {kFaceGreeting, kFaceComputerWon, kFaceComputerLost, kFaceHesitation, kFaceSurprise,
                 kFaceConfidence, kFaceComputerReach, kFaceLongThinking}) {
    face.FaceCtrl(id);
    out[QStringLiteral("words/") + QString::number(id)] = {
        words->text(), words->geometry(), Widest(QFontMetrics(words->font()), words->text()), words->width(), {}};
  }
  FaceWindow::SetNameSource(nullptr);
  return out;
}

struct Expected {
  const char* key;
  const char* japanese;
  const char* english;
};

// A few texts of each window; the version comes from the build.
const Expected kTexts[] = {
    {"main/title", "ぽとらん", "Potoran"},
    {"main/Label2", "第", "Move"},
    {"main/Label1", "手目", " "},
    {"main/sen", "先手番", "First to move"},
    {"main/go", "後手番", "Second to move"},
    {"main/s_rea", "先手\u3000リーチ", "1st can win"},
    {"main/g_rea", "後手\u3000リーチ", "2nd can win"},
    {"main/retry", "Retry!", "Retry!"},
    {"main/hidebtn", "こんなゲームつまんねえ", "This game is boring"},
    {"main/Lbl_Sbar", "       先手: 人間    後手: 強", "       First: Human    Second: Strong"},
    {"menu/file", "ファイル  ", "File  "},
    {"menu/game", "新規", "New..."},
    {"menu/save", "名前をつけて保存", "Save as..."},
    {"menu/check_r", "リーチの表示", "Show threats"},
    {"menu/change", "対戦条件の変更", "Change settings..."},
    {"menu/MnuTsumi", "即詰みチェック", "Check for a forced win"},
    {"menu/off", "マークを消す", "Hide the arrows"},
    {"menu/ver", "バージョン情報", "About Potoran"},
    {"menu/wait", " 待った  ", " Undo  "},
    {"menu/MnuHis", "棋譜", "Move list"},
    {"menu/help", "ヘルプ  ", "Help  "},
    {"menu/mnu_getit", "最新版のダウンロード", "Download the latest version"},
    {"dialog/title", "新規ゲーム", "New game"},
    {"dialog/Frame1", "先手", "First move"},
    {"dialog/sen_rnd", "ランダム", "Random"},
    {"dialog/sen_1", "第一プレイヤー", "Player one"},
    {"dialog/Frame3", "第二プレイヤー", "Player two"},
    {"dialog/hito1", "人", "Human"},
    {"dialog/com2", "中", "Medium"},
    {"dialog/coms2", "強", "Strong"},
    {"dialog/Check1", "リーチの表示", "Show threats"},
    {"dialog/chk_split", "間隔を空ける", "Wide margins"},
    {"dialog/ok", "ok", "OK"},
    {"dialog/cancel", "キャンセル", "Cancel"},
    {"results/title", "勝敗表", "Results"},
    {"results/LblTytle0", "レベル", "Level"},
    {"results/LblTytle3", "勝率 %", "Win %"},
    {"results/LblLV0", "強", "Strong"},
    {"results/LblLV1", "中", "Medium"},
    {"results/LblRate0", "66.6", "66.6"},
    {"results/LblWrecord", "連勝記録", "Win streak"},
    {"results/LblLrecord", "連敗記録", "Loss streak"},
    {"results/Label1", "現在", "Current"},
    {"results/LblNow", " 0連敗", " 0 losses"},
    {"version/Label1", "ぽとらん", "Potoran"},
    {"face/title", "ぽとらん", "Potoran"},
    {"words/5", "オ願イシマス\n \u3000先手 … taro\n \u3000後手 … 強\n", "Let's play!\n   First: taro\n   Second: Strong\n"},
    {"words/1", "キュウ！", "Eek!"},
    {"words/3", "ムムム...\nそうきたか", "Well, well...\nSo that’s your move"},
    {"words/6", "リーチ！", "I can win!"},
    {"words/7", "長考中...", "Thinking hard..."},
};

}  // namespace

class WindowTextsTest : public QObject {
  Q_OBJECT

  Controls japanese_, english_;

 private slots:
  void initTestCase() {
    QApplication::setFont(GothicFont(9));
    QVERIFY(InstallLanguage(Language::kJapanese));
    japanese_ = KeyWindows();
    QVERIFY(InstallLanguage(Language::kEnglish, QStringLiteral(POTORAN_TRANSLATIONS_DIR)));
    english_ = KeyWindows();
    InstallLanguage(Language::kJapanese);
  }

  void textsInBothLanguages() {
    for (const Expected& e : kTexts) {
      const QString key = QString::fromLatin1(e.key);
      QVERIFY2(japanese_.contains(key), e.key);
      QCOMPARE(japanese_[key].text, QString::fromUtf8(e.japanese));
      QCOMPARE(english_[key].text, QString::fromUtf8(e.english));
    }
    const QString version = QStringLiteral("ver" POTORAN_VERSION_TEXT);
    QCOMPARE(japanese_[QStringLiteral("version/title")].text, QStringLiteral("ぽとらん   ") + version);
    QCOMPARE(english_[QStringLiteral("version/title")].text, QStringLiteral("Potoran   ") + version);
    // The maker's name is a build setting in each language.
    QCOMPARE(japanese_[QStringLiteral("version/Label3")].text, QString::fromUtf8(POTORAN_MAKER_NAME_TEXT));
    QCOMPARE(english_[QStringLiteral("version/Label3")].text, QString::fromUtf8(POTORAN_MAKER_NAME_EN_TEXT));
  }

  // No Japanese is left in the English windows, apart from the face's
  // drawings; the maker's name has an English one of its own.
  void theEnglishWindowsHoldNoJapaneseText() {
    const QStringList drawings = {QStringLiteral("face/Lbl_eye2"), QStringLiteral("face/Lbl_eye"),
                                  QStringLiteral("face/Lbl_Kchi")};
    for (auto it = english_.cbegin(); it != english_.cend(); ++it) {
      if (drawings.contains(it.key())) continue;
      for (const QChar c : it->text) {
        const char16_t u = c.unicode();
        const bool japanese = (u >= 0x3000 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef);
        QVERIFY2(!japanese, qPrintable(it.key() + QStringLiteral(": ") + it->text));
      }
    }
  }

  // Every control keeps its place. The controls below may grow into the free
  // room beside them where the English text needs it, keeping their top, their
  // height and the edge they grow from, and the room they grow into is free:
  // they meet no control they did not meet in Japanese.
  void everyControlKeepsItsPlace() {
    QCOMPARE(english_.keys(), japanese_.keys());
    const QMap<QString, Qt::Edge> growing = {
        {QStringLiteral("main/Label2"), Qt::LeftEdge},         {QStringLiteral("main/sen"), Qt::RightEdge},
        {QStringLiteral("main/go"), Qt::RightEdge},            {QStringLiteral("dialog/chk_split"), Qt::RightEdge},
        {QStringLiteral("results/LblLV0"), Qt::RightEdge},     {QStringLiteral("results/LblLV1"), Qt::RightEdge},
        {QStringLiteral("results/LblLV2"), Qt::RightEdge},     {QStringLiteral("results/LblWrecord"), Qt::LeftEdge},
        {QStringLiteral("results/LblLrecord"), Qt::LeftEdge},  {QStringLiteral("results/Label1"), Qt::LeftEdge},
        {QStringLiteral("results/LblNow"), Qt::RightEdge},     {QStringLiteral("version/Label3"), Qt::RightEdge},
    };
    for (auto it = japanese_.cbegin(); it != japanese_.cend(); ++it) {
      const QRect ja = it->place, en = english_[it.key()].place;
      const QRect jaSeen = it->inWindow, enSeen = english_[it.key()].inWindow;
      if (!growing.contains(it.key())) {
        QVERIFY2(en == ja, qPrintable(it.key()));
        continue;
      }
      const QString window = it.key().section(QLatin1Char('/'), 0, 0) + QLatin1Char('/');
      QVERIFY2(ja.width() >= it->needed, qPrintable(it.key() + QStringLiteral(": the Japanese fits as designed")));
      QVERIFY2(en.top() == ja.top() && en.height() == ja.height() && en.width() >= ja.width(), qPrintable(it.key()));
      // Growing to the left, a word may end a little earlier than its label
      // did (where "第" ends, before the number), never later.
      QVERIFY2(growing[it.key()] == Qt::RightEdge ? en.left() == ja.left() : en.right() <= ja.right(),
               qPrintable(it.key()));
      QVERIFY2(enSeen.left() >= 0 && enSeen.right() < english_[window + QStringLiteral("title")].room,
               qPrintable(it.key() + QStringLiteral(" leaves its window")));
      for (auto other = english_.cbegin(); other != english_.cend(); ++other) {
        if (other.key() == it.key() || !other.key().startsWith(window) || other->inWindow.isEmpty()) continue;
        // A frame holds its options: growing inside it is not meeting it.
        if (other->inWindow.contains(jaSeen)) continue;
        const bool meets = enSeen.intersects(other->inWindow), met = jaSeen.intersects(japanese_[other.key()].inWindow);
        QVERIFY2(!meets || met, qPrintable(it.key() + QStringLiteral(" meets ") + other.key()));
      }
    }
  }

  // Fits where the Japanese does: within the control, or no wider than the
  // Japanese text in the same control.
  void everyEnglishTextFits() {
    QStringList tooWide;
    for (auto it = english_.cbegin(); it != english_.cend(); ++it) {
      const int allowed = std::max(it->room, japanese_[it.key()].needed);
      if (it->needed > allowed)
        tooWide << QStringLiteral("%1 \"%2\": %3 px, room %4 px").arg(it.key(), it->text).arg(it->needed).arg(allowed);
    }
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QLatin1Char('\n'))));
  }

  // "第", the number and "手目" read as one: the number's label lies over the
  // inner ends of the two word labels, so each word must stay clear of it.
  void theMoveNumberWordsStayClearOfTheNumber() {
    for (const Controls* c : {&japanese_, &english_}) {
      const Shown& before = (*c)[QStringLiteral("main/Label2")];
      const Shown& number = (*c)[QStringLiteral("main/TE")];
      const Shown& after = (*c)[QStringLiteral("main/Label1")];
      QVERIFY2(before.place.left() + before.needed <= number.place.left(), qPrintable(before.text));
      QVERIFY2(after.place.right() - after.needed >= number.place.right(), qPrintable(after.text));
    }
  }
};

QTEST_MAIN(WindowTextsTest)
#include "window_texts_qtest.moc"
