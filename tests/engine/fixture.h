// A small world for engine tests: headless services over a fresh temporary data directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "engine/world.h"

namespace enginetest {

inline std::filesystem::path freshDir(const std::string& name) {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("relic-engine-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A fresh directory that is removed when it goes: declared before the world that writes in it, it
// goes after the world (and its save writer) has stopped.
struct ScratchDir {
    std::filesystem::path path;
    explicit ScratchDir(const std::string& name) : path(freshDir(name)) {}
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

struct WorldFixture : ::testing::Test {
    ScratchDir scratch{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::filesystem::path dir = scratch.path;
    engine::World world{engine::Platform::headless(dir, 7)};
    engine::HeadlessRunner run{world, 0.1f};
};

// Records every callback it gets, with its own name, into a shared journal.
struct Recorder : engine::Behaviour {
    Recorder(std::vector<std::string>& journal, std::string id) : log_(journal), id_(std::move(id)) {}
    void onCreated() override { note("created"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onContactBegin(engine::GameObject& o) override { note("begin:" + o.name); }
    void onContactEnd(engine::GameObject& o) override { note("end:" + o.name); }
    void onTapped() override { note("tapped"); }
    void onPause(bool p) override { note(p ? "pause" : "resume"); }
    void onQuit() override { note("quit"); }
    void onDestroyed() override { note("destroyed"); }
    void note(const std::string& what) { log_.push_back(id_ + "." + what); }
    std::vector<std::string>& log_;
    std::string id_;
};

} // namespace enginetest
