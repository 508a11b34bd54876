// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader meets in the game's windows: every image control (the
// pointers, the reach labels, the play and stop pictures, the small face) is
// a button that can be pressed, labels that only make sense together read as
// one, the keyboard's column on the board is heard as the focus, and a menu
// caption is heard without the spaces that lay it out on screen.
#include <QWidget>

namespace potoran::ui {

// Lets the game's accessible interfaces answer for its controls and menu
// items. Called by the controls and menus that need them; more calls change
// nothing.
void InstallAccessibility();

// part is read only as a piece of whole, the control that speaks for all of
// them (its accessible name holds the whole text): a screen reader passes
// over part.
void ReadAsPartOf(QWidget* part, QWidget* whole);

// Sets a control's accessible name or description; the toolkit tells a
// screen reader of the change once, so that it is heard as it happens.
// Setting the same text again tells nothing.
void SetSpokenName(QWidget* w, const QString& name);
void SetSpokenDescription(QWidget* w, const QString& description);

// The keys act on to as if it had the keyboard focus, while the window's real
// focus stays where it is (the board's keys reach it from any control): a
// screen reader hears to focused and selected, and from no longer so. Either
// may be null: null to says that no control has the keys' focus now.
void MoveKeyFocus(QWidget* from, QWidget* to);

// The name a screen reader hears for a menu caption: the caption without the
// spaces around it and without its mnemonic marks.
QString SpokenMenuCaption(const QString& caption);

}  // namespace potoran::ui
