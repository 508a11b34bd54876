// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hooks that remember what the face window was asked to show while the
// computer players thought: every expression in order, and the last caption.
// The engine tool prints them for a choice; tests read them the same way.
#include <string>
#include <vector>

#include "core/hooks.h"

namespace potoran {

class FaceRecorder : public Hooks {
 public:
  void FaceCtrl(int id) override {
    Hooks::FaceCtrl(id);
    faces.push_back(id);
  }
  void SetFaceCaption(const std::string& text) override { caption = text; }

  std::vector<int> faces;  // every FaceCtrl id, in order
  std::string caption;     // the last SetFaceCaption text
};

}  // namespace potoran
