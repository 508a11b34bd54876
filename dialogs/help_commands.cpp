// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/help_commands.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "dialogs/about_settings.h"
#include "dialogs/help_window.h"
#include "dialogs/version_window.h"
#include "ui/platform/messages.h"

namespace potoran::ui {

namespace {

// The desktop's opener answers only once it has looked for an application
// (and, on a plain desktop, once that application has ended), so it runs
// beside the game and is heard when it finishes. Where there is none, the
// toolkit asks the desktop itself.
void OpenWithAssociatedApplication(const QUrl& url, const std::function<void()>& notOpened) {
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    if (!QDesktopServices::openUrl(url) && notOpened) notOpened();
    return;
  }
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process, [process, notOpened](int code, QProcess::ExitStatus status) {
    if ((status != QProcess::NormalExit || code != 0) && notOpened) notOpened();
    process->deleteLater();
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [process, notOpened](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    if (notOpened) notOpened();
    process->deleteLater();
  });
  process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
}

UrlOpener& Opener() {
  static UrlOpener opener = OpenWithAssociatedApplication;
  return opener;
}

// Where the help page in a language may be: beside the program (the build),
// then in the shared data folder of an installed copy.
QStringList HelpPageCandidates(Language language) {
  const QString name = language == Language::kEnglish ? QStringLiteral("help.en.htm") : QStringLiteral("help.htm");
  const QDir program(QCoreApplication::applicationDirPath());
  return {program.filePath(QStringLiteral("help/") + name),
          program.filePath(QString::fromUtf8(POTORAN_HELP_FROM_PROGRAM_TEXT) + QStringLiteral("/") + name)};
}

void ShowHelpWindow(QWidget* parent, const QString& page) {
  if (HelpWindow::Open(parent, page)) return;
  const QString file = QDir::toNativeSeparators(page.isEmpty() ? HelpPageCandidates(CurrentLanguage()).first() : page);
  ShowMessageBox(parent, QCoreApplication::translate("HelpCommands", "ヘルプのページ「%1」を開けませんでした。").arg(file),
                 parent ? parent->window()->windowTitle() : QString());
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

// Hands back the opener used so far, so the caller can restore it later. An empty function changes
// nothing: Opener() must stay callable, since calling an empty std::function throws.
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
  for (const QString& c : HelpPageCandidates(language))
    if (QFileInfo::exists(c)) return QFileInfo(c).canonicalFilePath();
  return {};
}

QString HelpPagePath() { return HelpPagePath(CurrentLanguage()); }

QUrl DownloadPageUrl() { return QUrl(QString::fromUtf8(POTORAN_DOWNLOAD_URL_TEXT)); }

QString DecoyProgram(const QStringList& candidates) {
  const QString configured = QString::fromUtf8(POTORAN_DECOY_PROGRAM_TEXT);
  // Returned without a look at the disk, so a program that cannot be run shows up only when the
  // starter in StartDecoy answers false.
  if (!configured.isEmpty()) return configured;
  for (const QString& name : candidates.isEmpty() ? kSolitaires : candidates) {
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return found;
  }
  return {};
}

void OpenHelpPage(QWidget* parent) { OpenHelpPage(parent, HelpPagePath()); }

void OpenHelpPage(QWidget* parent, const QString& page) {
  if (page.isEmpty() || !QFileInfo(page).isFile()) {
    ShowHelpWindow(parent, page);
    return;
  }
  // The window that asked may be gone by the time the desktop answers.
  const QPointer<QWidget> owner(parent);
  Opener()(QUrl::fromLocalFile(page), [owner, parent, page] {
    if (parent && !owner) return;
    ShowHelpWindow(owner, page);
  });
}

void OpenDownloadPage() { Opener()(DownloadPageUrl(), {}); }

void ShowVersionWindow(QWidget* parent) {
  // exec() returns only once the window has closed, so it can live on the stack.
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
