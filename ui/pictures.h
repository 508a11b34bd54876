// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small pictures of the main window, drawn at the screen's resolution.
#include <QIcon>
#include <QPixmap>

namespace potoran::ui {

QPixmap PointerPicture();  // 24 x 23: light yellow downward arrow on dark green
QPixmap PlayPicture();     // 24 x 22: grey button face, black right-pointing triangle
QPixmap StopPicture();     // 24 x 22: grey button face, black square
QPixmap SmallFacePicture();  // 32 x 32
QIcon WindowIcon();        // 32 x 32

}  // namespace potoran::ui
