// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar from the keyboard, as desktops have it: Alt pressed and
// released alone puts the focus on the menu bar (its first title
// highlighted), F10 opens its first menu and F10 again closes it. From there
// Left and Right walk the titles and the commands on the bar itself, Up and
// Down the items of a menu, Return runs the highlighted one and Esc steps
// back; when the menus close, the focus goes back where it was. No caption
// changes for it.
#include <QMenuBar>

namespace potoran::ui {

// Gives bar these keys (its window's F10, the lone Alt; F10 again closes the
// menus). Call once, after the bar has its window and its menus.
void OpenMenusFromKeyboard(QMenuBar* bar);

}  // namespace potoran::ui
