// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names as the system holds them: bytes, which need not be UTF-8. The
// toolkit shows such a name with a replacement character "\uFFFD" for each
// byte that is not; the game passes the bytes themselves to the files.
#include <QByteArray>
#include <QString>

namespace potoran::ui {

// The bytes of a name the file dialog gives. A part of it that holds the
// replacement character and names nothing as written stands for the one
// entry of its folder shown that way; a part that matches no entry, or more
// than one, is written as it stands.
QByteArray SystemFileName(const QString& name);

// The bytes of the command line's argument that the toolkit shows as
// `shown` (its first file argument), found in argv as the program got it;
// shown's own bytes when none matches.
QByteArray CommandLineFileName(int argc, const char* const* argv, const QString& shown);

// path made absolute against the working folder, "." and ".." taken out, its
// bytes kept.
QByteArray AbsoluteFileName(const QByteArray& path);

}  // namespace potoran::ui
