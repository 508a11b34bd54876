// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/help_commands.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "dialogs/about_settings.h"
#include "dialogs/version_window.h"

namespace potoran::ui {

namespace {

UrlOpener& Opener() {
  static UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return opener;
}

ProgramStarter& Starter() {
  static ProgramStarter starter = [](const QString& program) {
    return QProcess::startDetached(program, QStringList());
  };
  return starter;
}

// Solitaire games of the usual desktops, in the order they are tried.
const QStringList kSolitaires = {QStringLiteral("sol"), QStringLiteral("kpat"), QStringLiteral("pysolfc"),
                                 QStringLiteral("xpat2"), QStringLiteral("ace-solitaire")};

}  // namespace

UrlOpener SetUrlOpener(UrlOpener opener) {
  UrlOpener old = Opener();
  if (opener) Opener() = std::move(opener);
  return old;
}

ProgramStarter SetProgramStarter(ProgramStarter starter) {
  ProgramStarter old = Starter();
  if (starter) Starter() = std::move(starter);
  return old;
}

QString HelpPagePath(Language language) {
  const QString name = language == Language::kEnglish ? QStringLiteral("help.en.htm") : QStringLiteral("help.htm");
  const QDir program(QCoreApplication::applicationDirPath());
  const QStringList candidates = {
      program.filePath(QStringLiteral("help/") + name),
      program.filePath(QString::fromUtf8(POTORAN_HELP_FROM_PROGRAM_TEXT) + QStringLiteral("/") +
                       name),
  };
  for (const QString& c : candidates)
    if (QFileInfo::exists(c)) return QFileInfo(c).canonicalFilePath();
  return {};
}

QString HelpPagePath() { return HelpPagePath(CurrentLanguage()); }

QUrl DownloadPageUrl() { return QUrl(QString::fromUtf8(POTORAN_DOWNLOAD_URL_TEXT)); }

QString DecoyProgram(const QStringList& candidates) {
  const QString configured = QString::fromUtf8(POTORAN_DECOY_PROGRAM_TEXT);
  if (!configured.isEmpty()) return configured;
  for (const QString& name : candidates.isEmpty() ? kSolitaires : candidates) {
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return found;
  }
  return {};
}

void OpenHelpPage() {
  // Nothing is reported when the page cannot be opened.
  const QString page = HelpPagePath();
  if (!page.isEmpty()) Opener()(QUrl::fromLocalFile(page));
}

void OpenDownloadPage() { Opener()(DownloadPageUrl()); }

void ShowVersionWindow(QWidget* parent) {
  VersionWindow window(parent);
  window.exec();
}

bool StartDecoy(QWidget* decoyButton) {
  const QString program = DecoyProgram();
  if (program.isEmpty() || !Starter()(program)) return false;
  if (decoyButton) decoyButton->hide();
  return true;
}

}  // namespace potoran::ui
