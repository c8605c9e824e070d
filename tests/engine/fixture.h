// A small world for engine tests: headless services over a fresh temporary data directory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "engine/world.h"
#include "support/temp_dir.h"

namespace enginetest {

using support::freshDir;
using support::ScratchDir;

// Members are built in the order they are declared, and each needs the one before it: the
// directory, its path, the world on that path, then the runner on the world. Destruction runs
// backwards, so the world is gone before its scratch directory. Keep this order.
struct WorldFixture : ::testing::Test {
    ScratchDir scratch{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::filesystem::path dir = scratch.path;
    engine::World world{engine::Platform::headless(dir, 7)};
    engine::HeadlessRunner run{world, 0.1f};
};

// Records every callback it gets, with its own name, into a shared journal.
struct Recorder : engine::Behaviour {
    // The journal is held by reference and must outlive the recorder, whose last entry may come
    // from onDestroyed.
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
    // Recorders sharing one journal leave their entries in call order, such as "a.start" then
    // "b.start", so a test can compare the order across objects.
    void note(const std::string& what) { log_.push_back(id_ + "." + what); }
    std::vector<std::string>& log_;
    std::string id_;
};

} // namespace enginetest
