// The screenshot key in the real town: each press of the space key asks for the next numbered
// picture in the data directory, and the numbers go on after a restart.
#include "engine/services.h"
#include "settings/screen_capture.h"
#include "town/town_fixture.h"

using towntest::TownFixture;

TEST_F(TownFixture, EachSpacePressWritesTheNextNumberedPicture) {
    auto requested = [this] {
        return dynamic_cast<engine::RecordingScreenCapture&>(w().capture()).requested;
    };
    for (int i = 0; i < 2; ++i) {
        run->key("Space");
        run->frames(2);
    }
    run->key("T"); // another key takes no picture
    run->frames(2);
    EXPECT_EQ(requested(),
              (std::vector<std::filesystem::path>{dir / "filename0.png", dir / "filename1.png"}));
    EXPECT_EQ(w().settings().getInt("ScreenShot"), 2);
    restart();
    run->key("Space");
    run->frames(2);
    EXPECT_EQ(requested(), std::vector<std::filesystem::path>{dir / "filename2.png"});
}
