// The include check that ./check runs: the game's own sources pass, and a tree with an include that
// points up or with modules that include each other fails, naming the culprit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Checked {
    int code;
    std::string output;
};

// Runs the script from the source tree on the given folder. A code of -1 means that it could not
// be started or was killed; since that is not 0 either, the tests that expect a failure also look
// for the message.
Checked check(const fs::path& tree) {
    std::string cmd =
        "bash '" + std::string(RELIC_SOURCE_DIR) + "/tools/check_layers.sh' '" + tree.string() + "' 2>&1";
    Checked out{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p))
        out.output += buf;
    int status = pclose(p);
    out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

struct Tree {
    support::ScratchDir scratch{"layers"};
    fs::path root = scratch.path;
    Tree() {
        file("engine/world.h", "");
        file("shared/party.h", "#include \"engine/world.h\"\n");
        file("combat/mob.h", "#include \"shared/party.h\"\n");
        file("combat/mob.cpp", "#include \"combat/mob.h\"\n");
        file("runs/scene_change.h", "");
        file("runs/scene_change.cpp", "#include \"runs/scene_change.h\"\n#include \"combat/mob.h\"\n");
    }
    void file(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
};

TEST(Layers, TheGameItselfPasses) {
    Checked c = check(fs::path(RELIC_SOURCE_DIR) / "src");
    EXPECT_EQ(c.code, 0) << c.output;
}

TEST(Layers, AnIncludeUpOrACircleFails) {
    Tree t;
    EXPECT_EQ(check(t.root).code, 0) << check(t.root).output;

    t.file("shared/party.h", "#include \"combat/mob.h\"\n");
    Checked up = check(t.root);
    EXPECT_NE(up.code, 0);
    EXPECT_NE(up.output.find("include points up: shared/party.h includes combat/mob.h"), std::string::npos)
        << up.output;

    // The game folders stand one above the other: the model below the fight, the fight below the
    // scene flow.
    t.file("economy/wallet.h", "#include \"combat/mob.h\"\n");
    Checked model = check(t.root);
    EXPECT_NE(model.code, 0);
    EXPECT_NE(model.output.find("include points up: economy/wallet.h includes combat/mob.h"), std::string::npos)
        << model.output;
    t.file("economy/wallet.h", "");

    t.file("shared/party.h", "#include \"engine/world.h\"\n");
    // The member reads the scene flow's state while the scene flow drives the member: a circle,
    // even though each header alone includes nothing of the other.
    t.file("combat/mob.cpp", "#include \"combat/mob.h\"\n#include \"runs/scene_change.h\"\n");
    Checked circle = check(t.root);
    EXPECT_NE(circle.code, 0);
    EXPECT_NE(circle.output.find("combat/mob -> runs/scene_change (combat/mob.cpp)"), std::string::npos)
        << circle.output;
    EXPECT_NE(circle.output.find("runs/scene_change -> combat/mob (runs/scene_change.cpp)"),
              std::string::npos)
        << circle.output;
}

TEST(Layers, OnlyTheWorldAndItsComponentsMayIncludeEachOther) {
    Tree t;
    t.file("engine/world.h", "#include \"engine/object.h\"\n");
    t.file("engine/object.cpp", "#include \"engine/object.h\"\n#include \"engine/world.h\"\n");
    t.file("engine/object.h", "");
    EXPECT_EQ(check(t.root).code, 0) << check(t.root).output;

    t.file("engine/files.h", "#include \"engine/log.h\"\n");
    t.file("engine/log.h", "");
    t.file("engine/log.cpp", "#include \"engine/log.h\"\n#include \"engine/files.h\"\n");
    Checked circle = check(t.root);
    EXPECT_NE(circle.code, 0);
    EXPECT_NE(circle.output.find("engine/log -> engine/files (engine/log.cpp)"), std::string::npos) << circle.output;
}

TEST(Layers, AClassWideVariableInTheGameFoldersFails) {
    Tree t;
    // Of the two static data members only the one that can change may be reported. The constant
    // kTiers has to stay out of the output.
    t.file("combat/mob.h",
           "#include \"shared/party.h\"\nstruct Mob {\n    static inline Mob* current = nullptr;\n    "
           "static constexpr int kTiers = 18;\n    static int tierOf(int n);\n};\n");
    Checked c = check(t.root);
    EXPECT_NE(c.code, 0);
    EXPECT_NE(c.output.find("static inline Mob* current"), std::string::npos) << c.output;
    EXPECT_EQ(c.output.find("kTiers"), std::string::npos) << c.output;
}

} // namespace
