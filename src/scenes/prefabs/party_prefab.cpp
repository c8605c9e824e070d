/*
 * Builds the five party members into a world and returns pointers to the parts that later wiring
 * needs; the objects themselves belong to the world. buildParty makes the members front to back
 * through makeMember, which places the object, adds its behaviour and lets buildMember fill in the
 * figures, trigger box, body parts and outfit menu. With the five in place, it hangs the shared
 * pieces under member 1: strike, pick-ups and unlock notice. The strike borrows the animators of
 * members 1 and 2, so it can only be put together after them.
 */
#include "scenes/prefabs/road_prefabs.h"

#include "combat/essence.h"
#include "combat/hit_feedback.h"
#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "combat/mob_attack.h"
#include "engine/animator.h"
#include "engine/physics.h"
#include "engine/presentation.h"
#include "scenes/prefabs/motions.h"
#include "scenes/weapon_catalogue.h"
#include "shared/party.h"

namespace prefabs {

// The five entries come out identical. Catalogue index i fills slot i, so tier 1 sits at index 0;
// the slots hold 18 tiers, which the catalogue must not exceed, and a shorter one leaves the rest
// at zero.
std::array<MemberTuning, 5> defaultMemberTuning() {
    std::array<MemberTuning, 5> all{};
    const auto& catalogue = scenes::weaponCatalogue();
    for (MemberTuning& t : all) {
        t.mobDmg = 10.0f;
        for (size_t i = 0; i < catalogue.size(); ++i) {
            t.wpDmg[i] = catalogue[i].damage;
            t.wpGold[i] = catalogue[i].goldBonus;
            t.wpEss[i] = catalogue[i].essBonus;
        }
    }
    return all;
}

namespace {

// The body, the outfit menu and the trigger box every member shares.
void buildMember(engine::World& w, engine::GameObject& o, PartyMember& m, int n, const PartyTuning& t, Party& p) {
    const MemberTuning& mt = t.members[static_cast<size_t>(n - 1)];
    m.mobDmg = mt.mobDmg;
    m.totalDmg = mt.mobDmg;
    m.wpDmg = mt.wpDmg;
    m.wpGold = mt.wpGold;
    m.wpEss = mt.wpEss;

    const float x = o.localPosition.x;
    o.tag = "Mob";
    o.layer = kPartyLayer;
    // The figure with its starting weapon, and with each tier of the member's family: one is shown.
    const std::string art = "member" + std::to_string(n);
    const std::string family(shared::familyName(shared::familyOfMember(n)));
    // The drawing order 10 - n runs from 9 for member 1 down to 5 for member 5, so a member nearer
    // the front covers the one behind it.
    auto figure = [&](const std::string& name, const std::string& id) {
        engine::GameObject& f = child(w, o, name);
        // Untinted: the figure wears its own skin, hair and outfit colours, as the portraits do.
        f.add<engine::Sprite>(id, t.memberSize, engine::Color{}, 10 - n);
        return &f;
    };
    p.startingWeapon[static_cast<size_t>(n - 1)] = figure("default" + family, art);
    // Tier figures start switched off, leaving the starting weapon as the one shown. For member 2,
    // k = 3 gives the art id "member2:tier3" and lands in weaponFigure[1][2]; kWeaponTiers must
    // stay within that table's 18 columns.
    for (int k = 1; k <= shared::kWeaponTiers; ++k) {
        engine::GameObject* f = figure(family + std::to_string(k), art + ":tier" + std::to_string(k));
        f->setActive(false);
        p.weaponFigure[static_cast<size_t>(n - 1)][static_cast<size_t>(k - 1)] = f;
    }
    m.mobAnim = &o.add<engine::Animator>(motions::member());
    // The box reaches forward to the front line, so the whole party meets an enemy at once.
    const float back = x - 0.25f;
    // The width is measured back from the shared front line and the offset recentres the box from
    // the member. With the defaults, member 5 stands at -3.4, so back is -3.65, the width 3.15 and
    // the offset 1.325: the box runs from -3.65 to -0.5.
    auto& box = o.add<engine::BoxCollider>(engine::Vec2{t.frontLine - back, 1.2f});
    box.offset = {(t.frontLine + back) / 2.0f - x, 0.0f};

    auto part = [&](const char* name) -> engine::SpriteMesh* {
        return &child(w, o, name).add<engine::SpriteMesh>();
    };
    m.head = part("head");
    // The figure itself wears the torso's costume, so the outfit put on is the one drawn.
    m.torso = &o.add<engine::SpriteMesh>();
    m.rArm = part("rArm");
    m.lArm = part("lArm");
    m.rLeg = part("rLeg");
    m.lLeg = part("lLeg");

    engine::GameObject& menu = child(w, o, "OutfitMenu");
    m.outfitAnim = &menu.add<engine::Animator>();
    for (int k = 1; k <= m.outfitCount(); ++k) {
        engine::GameObject& marker = child(w, menu, "eqOutfitBG" + std::to_string(k));
        marker.setActive(false);
        m.eqOutfitBG[static_cast<size_t>(k - 1)] = &marker;
        m.outfitLock[static_cast<size_t>(k - 1)] = &child(w, menu, "outfit" + std::to_string(k) + "Lock");
    }
}

// The position has to be set before buildMember, which reads x from it to size the trigger box.
// With the default spacing member 3 stands at -1.0 - 0.6 * 2 = -2.2.
template <class M> M& makeMember(engine::World& w, int n, const PartyTuning& t, Party& p) {
    engine::GameObject& o = w.create(std::string(n == 1 ? "Mob" : "Mob" + std::to_string(n)));
    o.localPosition = t.front - engine::Vec2{t.spacing * static_cast<float>(n - 1), 0.0f};
    M& m = o.template add<M>();
    buildMember(w, o, m, n, t, p);
    p.members[static_cast<size_t>(n - 1)] = &m;
    return m;
}

template <class M> void addHands(engine::World& w, M& m) {
    m.rHand = &child(w, m.gameObject(), "rHand", {0.2f, 0.0f});
    m.lHand = &child(w, m.gameObject(), "lHand", {-0.2f, 0.0f});
}

} // namespace

Party buildParty(engine::World& w, const PartyTuning& t) {
    w.ignoreContacts(kPartyLayer, kPartyLayer);
    Party p;
    p.mob = &makeMember<Mob>(w, 1, t, p);
    p.mob2 = &makeMember<Mob2>(w, 2, t, p);
    p.mob3New = &makeMember<Mob3New>(w, 3, t, p);
    p.mob4 = &makeMember<Mob4>(w, 4, t, p);
    p.mob5 = &makeMember<Mob5>(w, 5, t, p);
    addHands(w, *p.mob);
    addHands(w, *p.mob2);

    // Everything else of the party hangs under member 1, so a second party arriving with a scene
    // goes with its member 1.
    engine::GameObject& lead = p.mob->gameObject();
    engine::GameObject& notice = child(w, lead, "OutfitUnlocked");
    notice.setActive(false);
    p.mob->outfitUnlocked = &notice;
    p.mob->outfitUnlockedAnim = &notice.add<engine::Animator>();

    // By default the attack point lies at x = -1.0 + 0.9 = -0.1; a range of 0.6 either way covers
    // -0.7 to 0.5, which takes in the front line at -0.5.
    engine::GameObject& strike = child(w, lead, "Strike");
    engine::GameObject& point = child(w, strike, "AttackPoint", t.attackOffset);
    MobAttack& attack = strike.add<MobAttack>();
    attack.attackPos = &point;
    attack.attackRange = t.attackRange;
    attack.whatIsEnemies = engine::layerBit(kEnemyLayer);
    attack.mobAnim = p.mob->mobAnim;
    p.mobAttack = &attack;
    p.mob->mobAttack = &attack;
    MobPartyAttack& party = strike.add<MobPartyAttack>();
    party.mobAnim = p.mob2->mobAnim;
    p.partyAttack = &party;
    // The three at the back swing with the party's strike, one after another.
    for (int n = 3; n <= 5; ++n) {
        engine::GameObject& member = p.members[static_cast<size_t>(n - 1)]->gameObject();
        StrikeEcho& echo = member.add<StrikeEcho>();
        // The echo follows member 2's animator, the same one MobPartyAttack holds, while its own
        // swing plays on the animator added next. The delays come to 0.04, 0.08 and 0.12 for
        // members 3, 4 and 5.
        echo.party = party.mobAnim;
        echo.swing = &member.add<engine::Animator>(motions::member());
        echo.delay = 0.04f * static_cast<float>(n - 2);
    }

    engine::GameObject& end = child(w, lead, "EssenceEnd", t.essenceEndOffset);
    end.tag = "EndPoint";
    p.endPoint = &end;
    // Shares its offset with the end point, so essence heading there meets this circle; the end
    // point has no collider of its own. Move the two together.
    engine::GameObject& pickup = child(w, lead, "EssencePickup", t.essenceEndOffset);
    pickup.tag = "MobEssence";
    pickup.layer = kPartyLayer;
    pickup.add<engine::CircleCollider>(0.25f);
    pickup.add<EssenceSound>();
    p.essencePickup = &pickup;
    engine::GameObject& loot = child(w, lead, "LootPickup", t.lootPickupOffset);
    loot.tag = "MobLoot";
    loot.layer = kPartyLayer;
    loot.add<engine::BoxCollider>(engine::Vec2{0.4f, 1.0f});
    p.lootPickup = &loot;
    return p;
}

} // namespace prefabs
