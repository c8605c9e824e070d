// The member cards along the foot of the screen, and the town's new panels, as a player reads them.
#include <gtest/gtest.h>

#include <algorithm>

#include "../engine/fixture.h"
#include "combat/member_stats.h"
#include "combat/party_member.h"
#include "town_game.h"

namespace {

using towntest::TownGame;

// At the default 450x800 window the canvas is drawn at 450/720 of its size: 14 pixels on screen are
// 22.4 of the canvas.
constexpr float kSmallestReadable = 14.0f * 720.0f / 450.0f;

TEST(MemberCards, StandLeftToRightAsThePartyAndSayByTheirIconsWhatTheyShow) {
    enginetest::ScratchDir scratch{"cards"};
    TownGame g(scratch.path);
    std::vector<std::pair<float, int>> members, cards;
    for (int n = 1; n <= 5; ++n) {
        PartyMember& m = *partyMember(g.world, n);
        members.push_back({m.gameObject().position().x, n});
        cards.push_back({m.statManager->gameObject().position().x, n});
        // Each row says what it shows by its icon: a blade by the damage, a coin by the gold bonus,
        // a crystal by the essence bonus.
        auto icon = [&](const char* row) {
            engine::GameObject* o = m.statManager->gameObject().find(std::string(row) + "Icon");
            const auto* image = o ? o->get<engine::Image>() : nullptr;
            return image ? image->art : std::string();
        };
        EXPECT_EQ(icon("mobDmg"), "icon:blade") << n;
        EXPECT_EQ(icon("goldIncrease"), "gold") << n;
        EXPECT_EQ(icon("essIncrease"), "essence") << n;
    }
    std::sort(members.begin(), members.end());
    std::sort(cards.begin(), cards.end());
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(cards[i].second, members[i].second) << "place " << i;
}

TEST(MemberCards, TheCardsAndTheTownsNewPanelsReadAtTheDefaultWindow) {
    enginetest::ScratchDir scratch{"readable"};
    TownGame g(scratch.path);
    const char* roots[] = {"Managers/HUD/Card1",
                           "Managers/HUD/Card2",
                           "Managers/HUD/Card3",
                           "Managers/HUD/Card4",
                           "Managers/HUD/Card5",
                           "Managers/Interface/Shops/Vendors",
                           "Managers/Interface/WeaponShop",
                           "Managers/Interface/Equipment",
                           "Managers/Interface/UpgradePanel",
                           "Managers/Interface/RelicDevicePanel",
                           "Managers/Interface/RescueNote1",
                           "Managers/Interface/RescueNote4",
                           "Managers/Interface/LeaderSelection/Request"};
    for (const char* root : roots) {
        SCOPED_TRACE(root);
        engine::GameObject* top = g.world.findByPath(root);
        ASSERT_NE(top, nullptr);
        int labels = 0;
        std::vector<engine::GameObject*> todo{top};
        while (!todo.empty()) {
            engine::GameObject* o = todo.back();
            todo.pop_back();
            for (engine::GameObject* c : o->children())
                todo.push_back(c);
            if (auto* t = o->get<engine::Text>()) {
                ++labels;
                EXPECT_GE(t->fontSize, kSmallestReadable) << o->path() << " \"" << t->text << "\"";
            }
        }
        EXPECT_GT(labels, 0);
    }
}

} // namespace
