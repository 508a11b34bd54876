// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help menu's commands and the decoy button: the help page and the
// download page opened with the system's associated application, the version
// window, and the decoy program started directly (never through a shell).
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "ui/language.h"

class QWidget;

namespace potoran::ui {

// The help page in a language (help/help.htm in Japanese, help/help.en.htm in
// English) beside the program (the build), or in the shared data folder of an
// installed copy; empty when neither exists. Without a language: the one the
// game speaks now.
QString HelpPagePath(Language language);
QString HelpPagePath();
QUrl DownloadPageUrl();

// The decoy program: the configured one when set, else the first solitaire
// game of `candidates` found on PATH; empty when there is none.
QString DecoyProgram(const QStringList& candidates = {});

// Opens a document or address with its associated application; replaceable
// so that tests open nothing. When no application opened it, notOpened (if
// any) is called, at once or once the desktop's opener has given up.
using UrlOpener = std::function<void(const QUrl&, std::function<void()> notOpened)>;
UrlOpener SetUrlOpener(UrlOpener opener);
// Starts a program without arguments; replaceable for tests. Answers whether
// it started.
using ProgramStarter = std::function<bool(const QString&)>;
ProgramStarter SetProgramStarter(ProgramStarter starter);

// The help page in the language in use, with its associated application;
// when none opens it, in the game's own help window, and when even that
// cannot read it, a message box beside parent names the file.
void OpenHelpPage(QWidget* parent);
void OpenHelpPage(QWidget* parent, const QString& page);
void OpenDownloadPage();
void ShowVersionWindow(QWidget* parent);
// Starts the decoy program; only when it started is the decoy button hidden.
// Answers whether it started.
bool StartDecoy(QWidget* decoyButton);

}  // namespace potoran::ui
