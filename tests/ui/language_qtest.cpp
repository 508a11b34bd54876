// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks: chosen from the desktop's settings, with the
// game's texts, the engine's texts, the toolkit's own buttons and the help
// page all in that language.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <QLabel>

#include "core/translation.h"
#include "dialogs/help_commands.h"
#include "stats/results_window.h"
#include "stats/stats_file.h"
#include "ui/language.h"

using potoran::ui::ChooseLanguage;
using potoran::ui::InstallLanguage;
using potoran::ui::Language;

// The data tables below hold Language values in a column, and QTest passes table cells through
// Qt's meta-type system, which has to know the type.
Q_DECLARE_METATYPE(Language)

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test function and each data row, also when one fails. The installed language
  // is shared by the whole process, so without this a row that ended in English would make the
  // next row's Japanese comparison fail.
  void cleanup() { InstallLanguage(Language::kJapanese); }

  void theDesktopsSettingsChooseTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<Language>("expected");
    QTest::newRow("nothing set") << "C" << QStringList{"C"} << Language::kJapanese;
    QTest::newRow("empty") << "" << QStringList{} << Language::kJapanese;
    // The locale name "C" outweighs the list: the same German entries with the locale de_DE give
    // English further down.
    QTest::newRow("C with LANGUAGE=de, ignored as the desktop does") << "C" << QStringList{"de", "de-DE"}
                                                                     << Language::kJapanese;
    QTest::newRow("ja_JP") << "ja_JP" << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << Language::kJapanese;
    QTest::newRow("en_US") << "en_US" << QStringList{"en-US", "en-Latn-US", "en"} << Language::kEnglish;
    QTest::newRow("de_DE") << "de_DE" << QStringList{"de-DE", "de"} << Language::kEnglish;
    QTest::newRow("LANGUAGE=ja:en over LANG=en_US") << "ja_JP" << QStringList{"ja", "ja-JP", "en", "en-US"}
                                                    << Language::kJapanese;
    QTest::newRow("LANGUAGE=de over LANG=ja_JP") << "de_DE" << QStringList{"de", "de-DE"} << Language::kEnglish;
    // Japanese further down the list is not enough: with French in front the game speaks English,
    // its language for readers of neither.
    QTest::newRow("Japanese only second") << "fr_FR" << QStringList{"fr-FR", "ja-JP"} << Language::kEnglish;
  }
  void theDesktopsSettingsChooseTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QStringList, languages);
    QFETCH(Language, expected);
    QCOMPARE(ChooseLanguage(locale, languages), expected);
  }

  void englishTranslatesTheGameTheEngineButNotTheToolkit() {
    QVERIFY(InstallLanguage(Language::kEnglish, QStringLiteral(POTORAN_TRANSLATIONS_DIR)));
    QCOMPARE(potoran::ui::CurrentLanguage(), Language::kEnglish);
    // The Japanese source text is itself the lookup key, so it must match the game's text to the
    // character, the wide dash included.
    QCOMPARE(QCoreApplication::translate("ComputerPlayer", "ぽとらん－強"), QStringLiteral("Potoran – Strong"));
    // The engine gets its texts as std::string through its own Translate, so that path is checked
    // apart from Qt's.
    QCOMPARE(potoran::Translate("Game", "先手の勝利!"), std::string("The first player wins!"));
    // QCoreApplication::translate returns the source text when no translator knows it, and the
    // toolkit's source text is already English.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    InstallLanguage(Language::kJapanese);
    QCOMPARE(potoran::ui::CurrentLanguage(), Language::kJapanese);
    QCOMPARE(QCoreApplication::translate("ComputerPlayer", "ぽとらん－強"), QStringLiteral("ぽとらん－強"));
    QCOMPARE(potoran::Translate("Game", "先手の勝利!"), std::string("先手の勝利!"));
    // The toolkit's own buttons (message boxes, file dialogs) speak Japanese.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
  }

  void aMissingTranslationLeavesTheJapanese() {
    // The failed install has to report false and also leave no half-switched state: the language,
    // Qt's lookup and the engine's lookup are each checked afterwards.
    QVERIFY(!InstallLanguage(Language::kEnglish, QStringLiteral("/nonexistent")));
    QCOMPARE(potoran::ui::CurrentLanguage(), Language::kJapanese);
    QCOMPARE(QCoreApplication::translate("ComputerPlayer", "ぽとらん－強"), QStringLiteral("ぽとらん－強"));
    QCOMPARE(potoran::Translate("Game", "先手の勝利!"), std::string("先手の勝利!"));
  }

  // A text that counts takes the form of its number in English; the Japanese
  // has one form, the same as before.
  void countedTextsTakeTheFormOfTheirNumber_data() {
    QTest::addColumn<QString>("stats");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("english");
    // Zero takes the plural in English, as in "0 lines"; only 1 gets the singular.
    QTest::newRow("no line") << "" << "0行しかありません" << "it has 0 lines instead of 3";
    // The closing line break ends a line and does not begin another, so this text counts as 1
    // line, not 2.
    QTest::newRow("one line") << "0,0,0\r\n" << "1行しかありません" << "it has 1 line instead of 3";
    QTest::newRow("two lines") << "0,0,0\r\n0,0,0\r\n" << "2行しかありません" << "it has 2 lines instead of 3";
    // All three lines are present here, so the complaint is about the items within a line: the
    // first holds 1 where 3 are due.
    QTest::newRow("one item") << "0\r\n0,0,0\r\n0,0,0,0,#FALSE#,0\r\n" << "1行目の項目が1個です（3個のはずです）"
                              << "line 1 has 1 item (it should have 3)";
    QTest::newRow("four items") << "0,0,0\r\n0,0,0\r\n0,0,0,0,#FALSE#\r\n"
                                << "3行目の項目が5個です（6個のはずです）" << "line 3 has 5 items (it should have 6)";
  }
  void countedTextsTakeTheFormOfTheirNumber() {
    QFETCH(QString, stats);
    QFETCH(QString, japanese);
    QFETCH(QString, english);
    // Parses afresh on each call, because the message is worded in the language installed at that
    // moment. A text that parses gives "(read)", which matches no expected message and so fails
    // the comparison visibly.
    auto problem = [&] {
      std::string why;
      const std::string text = stats.toStdString();
      if (potoran::ParseStats(text, &why)) return QStringLiteral("(read)");
      return QString::fromStdString(why);
    };
    QCOMPARE(problem(), japanese);
    QVERIFY(InstallLanguage(Language::kEnglish, QStringLiteral(POTORAN_TRANSLATIONS_DIR)));
    QCOMPARE(problem(), english);
  }

  void theCurrentStreakTakesTheFormOfItsLength_data() {
    QTest::addColumn<bool>("won");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("english");
    // A streak of length 0 with NowWin false is worded as losses. The leading space belongs to the
    // label's text in both languages.
    QTest::newRow("no game yet") << false << 0 << " 0連敗" << " 0 losses";
    QTest::newRow("one win") << true << 1 << " 1連勝" << " 1 win";
    QTest::newRow("two wins") << true << 2 << " 2連勝" << " 2 wins";
    QTest::newRow("one loss") << false << 1 << " 1連敗" << " 1 loss";
    QTest::newRow("twelve losses") << false << 12 << " 12連敗" << " 12 losses";
  }
  void theCurrentStreakTakesTheFormOfItsLength() {
    QFETCH(bool, won);
    QFETCH(int, length);
    QFETCH(QString, japanese);
    QFETCH(QString, english);
    potoran::Results r;
    r.NowWin = won;
    r.NowNum = static_cast<std::int16_t>(length);
    // Builds a new window for each call so that the label is filled in the current language. The
    // window is a temporary, gone once the text has been returned.
    auto shown = [&] { return potoran::ui::ResultsWindow(r).findChild<QLabel*>(QStringLiteral("LblNow"))->text(); };
    QCOMPARE(shown(), japanese);
    QVERIFY(InstallLanguage(Language::kEnglish, QStringLiteral(POTORAN_TRANSLATIONS_DIR)));
    QCOMPARE(shown(), english);
  }

  // The game itself, started as the desktop starts it: the help page it would
  // open follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
  void theGameOpensTheHelpPageOfItsLanguage_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("page");
    QTest::newRow("none") << QStringList{} << "help.htm";
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "help.htm";
    QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << "help.htm";
    QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"LANG=ja_JP.UTF-8"} << "help.htm";
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "help.en.htm";
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "help.en.htm";
    QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL=fr_FR.UTF-8", "LANG=ja_JP.UTF-8"} << "help.en.htm";
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LC_MESSAGES=ja_JP.UTF-8", "LANG=en_US.UTF-8"}
                                           << "help.htm";
    QTest::newRow("LANGUAGE over LANG") << QStringList{"LANGUAGE=ja:en", "LANG=en_US.UTF-8"} << "help.htm";
  }
  void theGameOpensTheHelpPageOfItsLanguage() {
    QFETCH(QStringList, settings);
    QFETCH(QString, page);
    // The child keeps the rest of the tester's environment, which it may need to start, but loses
    // the four language variables, so that only the row's settings decide.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(QString::fromLatin1(name));
    // Splits at the first "=" only: "LANGUAGE=ja:en" becomes the name LANGUAGE and the value
    // "ja:en", and a further "=" would stay in the value.
    for (const QString& s : settings) env.insert(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(POTORAN_GAME_PATH), {QStringLiteral("--help-page")});
    // False if the program cannot be started or is still running after 20 seconds; the exit code
    // means something only once it has finished.
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitCode(), 0);
    const QString printed = QString::fromLocal8Bit(game.readAllStandardOutput()).trimmed();
    // Only the end of the path is compared, since the directories before it depend on where the
    // game lies. The failure message shows the whole output.
    QVERIFY2(printed.endsWith(QStringLiteral("/help/") + page), qPrintable(printed));
  }
};

// Supplies main with the application object, which must exist before the streak test can create
// its widgets.
QTEST_MAIN(LanguageTest)
#include "language_qtest.moc"
