// The sound player's table against the synthesiser: every method's clip is a sound the game makes,
// the tunes on the music bus and looping, and every sound the game makes has its method.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/canvas/synth.h"
#include "scenes/prefabs/road_prefabs.h"
#include "settings/mix_levels.h"
#include "support/temp_dir.h"

namespace platform::canvas {
namespace {

TEST(SoundTable, EverySoundMethodHasItsSynthesisedClipAndEveryClipItsMethod) {
    support::ScratchDir scratch{"sound-table"};
    const std::filesystem::path& dir = scratch.path;
    std::set<std::string> played;
    {
        engine::World w(engine::Platform::headless(dir));
        prefabs::Managers m = prefabs::buildManagers(w);
        w.createPending();
        for (const MixLevels::SoundMethod& s : MixLevels::soundMethods()) {
            SCOPED_TRACE(s.name);
            const MixLevels::Sound& sound = m.sfx->*s.sound;
            EXPECT_FALSE(synthesisedClip(sound.clip).empty());
            ASSERT_TRUE(sound.source);
            EXPECT_EQ(sound.source->group, isMusicClip(sound.clip) ? "Music" : "SFX");
            EXPECT_EQ(sound.source->loop, isMusicClip(sound.clip));
            played.insert(sound.clip);
        }
    }
    const std::set<std::string> made(gameClipIds().begin(), gameClipIds().end());
    EXPECT_EQ(played, made);
}

} // namespace
} // namespace platform::canvas
