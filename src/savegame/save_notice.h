// The quiet line in the top bar that says progress is not being saved ("Progress is not being saved:
// the disk is full"), shown while the last write failed (or the data folder cannot be written at
// all) and gone again once a write succeeds. No dialog, nothing to tap: play goes on under it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/ui.h"

class SaveNotice : public engine::Behaviour {
  public:
    // The line and the strip behind it; both are shown and hidden together.
    engine::Text* text = nullptr;
    engine::GameObject* strip = nullptr;

    void onUpdate() override;
    // The line for a reason in the player's words.
    static std::string lineFor(const std::string& reason);

  private:
    // The files' health as last shown: a frame that finds it unchanged does nothing.
    uint64_t shown_ = UINT64_MAX;
};
