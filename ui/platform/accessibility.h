// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader meets in the game's windows: every image control (the
// pointers, the reach labels, the play and stop pictures, the small face) is
// a button that can be pressed, and labels that only make sense together
// read as one.
#include <QWidget>

namespace potoran::ui {

// Lets the game's accessible interfaces answer for its controls. Called by
// the controls that need them; more calls change nothing.
void InstallAccessibility();

// part is read only as a piece of whole, the control that speaks for all of
// them (its accessible name holds the whole text): a screen reader passes
// over part.
void ReadAsPartOf(QWidget* part, QWidget* whole);

// Sets a control's accessible name or description and tells a screen reader
// that it changed (this toolkit does not tell it by itself), so that a change
// is heard as it happens. Setting the same text again tells nothing.
void SetSpokenName(QWidget* w, const QString& name);
void SetSpokenDescription(QWidget* w, const QString& description);

}  // namespace potoran::ui
