// The developer's screenshot key: each press of the space key writes the next numbered picture of the
// screen ("filename0.png", "filename1.png" …) to its directory. The counter is kept in the stored
// settings ("ScreenShot"), so the numbers go on after a restart.
#pragma once

#include <filesystem>
#include <string>

#include "engine/object.h"

namespace shared {
class Fields;
}

class ScreenCapture : public engine::Behaviour {
  public:
    static constexpr const char* kCounterKey = "ScreenShot";
    static constexpr const char* kKey = "Space";

    // The directory the pictures go to, ending with a path separator: inside the data directory
    // (empty: the data directory itself).
    std::string pathToYourFile;
    std::string fileName = "filename";
    std::string fileType = ".png";

    // The file the next picture goes to.
    std::filesystem::path nextFile() const;

    void onUpdate() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};
