// A fresh directory for one save test (support/temp_dir.h), removed afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/temp_dir.h"

namespace testing_streams {

class TempDir {
  public:
    const std::filesystem::path& path() const { return dir_.path; }
    std::string file(std::string_view name) const { return dir_.path.string() + std::string(name); }

  private:
    support::ScratchDir dir_{"persistence"};
};

} // namespace testing_streams
