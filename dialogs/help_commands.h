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
// so that tests open nothing. Answers whether the system took it.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener SetUrlOpener(UrlOpener opener);
// Starts a program without arguments; replaceable for tests. Answers whether
// it started.
using ProgramStarter = std::function<bool(const QString&)>;
ProgramStarter SetProgramStarter(ProgramStarter starter);

void OpenHelpPage();
void OpenDownloadPage();
void ShowVersionWindow(QWidget* parent);
// Starts the decoy program; only when it started is the decoy button hidden.
// Answers whether it started.
bool StartDecoy(QWidget* decoyButton);

}  // namespace potoran::ui
