/*
 * Builds three fixed scenes from engine objects and hands their builder functions to the world by
 * name. The helpers stack up: label and image rest on element, button on image and label, and the
 * scene builders on all of them. World sprites are placed in world units, while everything under a
 * canvas is placed in canvas pixels. Button callbacks keep a reference to the world and load
 * another scene through it, so the world must outlive the buttons. Apart from the looping particle
 * burst, movement comes from the two small behaviours, which rewrite their object's position at
 * each update.
 */
#include "platform/sdl/demo_scenes.h"

#include <string>

#include "engine/animator.h"
#include "engine/presentation.h"
#include "engine/ui.h"

namespace platform::sdl::demo {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

namespace {

// Drifts an object left and wraps it around, as clouds do.
class Drift : public engine::Behaviour {
  public:
    // World units per second. It is subtracted from x, so a positive value moves left.
    float speed = 0.3f;
    void onUpdate() override {
        Vec2 p = gameObject().localPosition;
        p.x -= speed * deltaTime();
        // Adding the span instead of setting x to 5 keeps the overshoot: -5.02 becomes 4.98, so
        // the drift stays even.
        if (p.x < -5.0f) p.x += 10.0f;
        gameObject().localPosition = p;
    }
};

// A damage number that rises and fades, then starts again from the enemy.
class RisingNumber : public engine::Behaviour {
  public:
    // The lowest point of the climb. Set it after adding the behaviour, or the number rises from
    // the origin.
    Vec2 from{};
    float age = 0;
    void onUpdate() override {
        age += deltaTime();
        // Restarting before the position and alpha are worked out keeps age at 1.2 or less, so the
        // alpha below cannot turn negative.
        if (age > 1.2f) age = 0;
        // Halfway, at age 0.6, the number stands 0.48 above its start with alpha 0.5.
        gameObject().localPosition = from + Vec2{0, age * 0.8f};
        if (auto* t = gameObject().get<engine::Text>()) t->color.a = 1.0f - age / 1.2f;
    }
};

// Frame 0 is a real frame, so a negative value is what means no SpriteMesh. The returned reference
// lets a caller add further components, as the clouds do.
GameObject& sprite(World& w, const std::string& name, const std::string& art, Vec2 pos, Vec2 size, int order, int frame = -1) {
    GameObject& o = w.create(name);
    o.localPosition = pos;
    o.add<engine::Sprite>(art, size, Color{}, order);
    if (frame >= 0) o.add<engine::SpriteMesh>().frame = frame;
    return o;
}

// Orders run from the sky at -100 to the ground at -70, all below the party's 5 to 9. The clouds
// at -95 sit between the sky and the far layer.
void scenery(World& w, const std::string& theme) {
    sprite(w, "Sky", "bg:sky:" + theme, {0, 3.2f}, {7.2f, 6.4f}, -100);
    // Copies of a layer are spaced by exactly their own width (7.2 here, 3.6 for the near layer),
    // so they meet without a gap. Change the size and the step together.
    for (float x : {0.0f, 7.2f}) sprite(w, "Far", "bg:far:" + theme, {x, 2.4f}, {7.2f, 3.0f}, -90);
    for (float x : {-1.8f, 1.8f, 5.4f}) sprite(w, "Near", "bg:near:" + theme, {x, 2.0f}, {3.6f, 2.4f}, -80);
    for (float x : {0.0f, 7.2f}) sprite(w, "Ground", "bg:ground:" + theme, {x, -0.2f}, {7.2f, 2.4f}, -70);
    for (float x : {-2.0f, 1.5f}) {
        auto& c = sprite(w, "Cloud", "cloud", {x, x < 0 ? 5.2f : 4.6f}, {2.0f, 1.0f}, -95);
        // The sign of x tells the two clouds apart: the left one hangs higher and drifts slower
        // than the right one.
        c.add<Drift>().speed = x < 0 ? 0.25f : 0.4f;
    }
}

// The first member stands at x = left and each next one 0.62 further left, with a lower order so
// that those ahead overlap those behind. With tierBase 2 the tiers run 5, 8, 11, 14, 17. The
// outfit frame wraps at 5, so member 5 with outfitBase 0 wears frame 0.
void party(World& w, float left, int tierBase, int outfitBase) {
    for (int m = 1; m <= 5; ++m) {
        std::string art = "member" + std::to_string(m) + ":tier" + std::to_string(tierBase + 3 * m);
        sprite(w, "Mob" + std::to_string(m), art, {left - 0.62f * static_cast<float>(m - 1), 0.4f}, {1.0f, 1.4f}, 10 - m,
               (outfitBase + m) % 5);
    }
}

// The root is centred and spans the whole canvas. A higher order puts one canvas above another, as
// the shop's 10 does over the interface's 0.
GameObject& canvas(World& w, const std::string& name, int order) {
    GameObject& c = w.create(name);
    c.add<engine::Canvas>().order = order;
    c.localPosition = {engine::kCanvasWidth / 2, engine::kCanvasHeight / 2};
    c.size = {engine::kCanvasWidth, engine::kCanvasHeight};
    return c;
}

// An interface element placed by its centre in canvas pixels.
GameObject& element(World& w, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
    // The parent is given at creation, and the position is then set with setPosition, not
    // localPosition, so nested elements use the same canvas coordinates as their parents.
    GameObject& o = w.create(name, &parent);
    o.setPosition(centre);
    o.size = size;
    return o;
}

// Callers pass either a colour without art, for a plain panel, or art with the default colour, for
// an icon.
GameObject& image(World& w, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size, Color c, float corner = 0,
                  const std::string& art = {}) {
    GameObject& o = element(w, parent, name, centre, size);
    auto& img = o.add<engine::Image>(c, art);
    img.cornerRadius = corner;
    return o;
}

// Each label's object is named "Text", so a label can't be told from its siblings by name. The
// text is aligned within size, not around the centre point alone.
GameObject& label(World& w, GameObject& parent, const std::string& text, Vec2 centre, Vec2 size, float fontSize,
                  Color c = {}, engine::Align align = engine::Align::Center, bool bold = false) {
    GameObject& o = element(w, parent, "Text", centre, size);
    auto& t = o.add<engine::Text>(text, fontSize);
    t.color = c;
    t.align = align;
    t.bold = bold;
    return o;
}

// The handler string names both the object and its Button component. The caption is a child with
// the same centre and size, and its font follows the height: a button 110 high gets 39.6.
GameObject& button(World& w, GameObject& parent, const std::string& handler, const std::string& caption, Vec2 centre,
                   Vec2 size, Color c, std::function<void()> onClick) {
    GameObject& o = image(w, parent, handler, centre, size, c, 18);
    o.add<engine::Button>(handler, std::move(onClick));
    label(w, o, caption, centre, size, size.y * 0.36f, {}, engine::Align::Center, true);
    return o;
}

// Each amount is left-aligned in a box that begins about where its icon ends: the gold icon ends
// at 44 + 23 = 67 and its text starts at 150 - 75 = 75.
void currencyBar(World& w, GameObject& ui) {
    image(w, ui, "TopBar", {360, 44}, {720, 88}, Color::rgb(20, 18, 30, 0.72f));
    image(w, ui, "GoldIcon", {44, 44}, {46, 46}, {}, 0, "gold");
    label(w, ui, "12.5K", {150, 44}, {150, 60}, 34, Color::rgb(255, 214, 90), engine::Align::Left, true);
    image(w, ui, "EssIcon", {284, 44}, {44, 44}, {}, 0, "essence");
    label(w, ui, "840", {380, 44}, {150, 60}, 34, Color::rgb(150, 220, 255), engine::Align::Left, true);
    image(w, ui, "RelicIcon", {516, 44}, {48, 48}, {}, 0, "relic");
    label(w, ui, "36", {600, 44}, {120, 60}, 34, Color::rgb(240, 200, 120), engine::Align::Left, true);
}

void townInterface(World& w, GameObject& ui) {
    currencyBar(w, ui);
    image(w, ui, "TownPanel", {360, 1030}, {720, 500}, Color::rgb(38, 30, 44), 0);
    label(w, ui, "The Town", {360, 820}, {600, 60}, 44, Color::rgb(255, 240, 210), engine::Align::Center, true);
    button(w, ui, "PlayGame", "PLAY", {360, 930}, {420, 110}, Color::rgb(60, 170, 80), [&w] { w.loadScene(kRoad); });
    // The three arrays are read with the same index, so reorder them together. Entry 0 is the one
    // that opens the shop.
    const char* names[4] = {"Weapons", "Upgrades", "Relics", "Armorer"};
    const char* handlers[4] = {"OpenWeaponShop", "OpenUpgrades", "OpenRelicShop", "OpenArmorer"};
    const Color colours[4] = {Color::rgb(170, 90, 50), Color::rgb(90, 80, 180), Color::rgb(190, 150, 40), Color::rgb(60, 120, 170)};
    for (int i = 0; i < 4; ++i) {
        // Two columns, filled row by row: i = 3 lands at column 1, row 1, which is {520, 1180}.
        Vec2 c{200.0f + 320.0f * static_cast<float>(i % 2), 1070.0f + 110.0f * static_cast<float>(i / 2)};
        // Both arms are spelled as std::function because two lambdas have no common type. The idle
        // buttons get a callback that does nothing, since calling an empty std::function would
        // throw.
        std::function<void()> fn = i == 0 ? std::function<void()>([&w] { w.loadScene(kShop); }) : std::function<void()>([] {});
        button(w, ui, handlers[i], names[i], c, {290, 90}, colours[i], fn);
    }
}

// The shop scene calls this too, so a change here also shows behind the shop panel.
void buildTown(World& w) {
    scenery(w, "town");
    party(w, 0.9f, 0, 0);
    sprite(w, "Prisoner", "prisoner", {2.4f, 0.4f}, {1.0f, 1.4f}, 3);
    auto& ui = canvas(w, "Interface", 0);
    townInterface(w, ui);
}

// The health bar, number and burst are separate objects with fixed coordinates around the enemy at
// x = 0.75; move the enemy and they must be moved too.
void buildRoad(World& w) {
    scenery(w, "road");
    party(w, -0.4f, 2, 0);
    sprite(w, "Enemy", "enemy:3", {0.75f, 0.3f}, {1.2f, 1.2f}, 8);
    sprite(w, "Chest", "chest", {2.6f, -0.4f}, {0.8f, 0.6f}, 7, 1);
    sprite(w, "Exit", "exit", {3.2f, 0.9f}, {2.0f, 3.0f}, -60);
    // The enemy's health bar floats above it in the world.
    GameObject& bar = w.create("Healthbar");
    bar.localPosition = {0.75f, 1.15f};
    bar.size = {1.0f, 0.14f};
    bar.add<engine::Image>(Color::rgb(30, 10, 10, 0.85f)).cornerRadius = 4;
    GameObject& fill = w.create("Fill", &bar);
    // With no position of its own the fill stays centred on the bar, leaving a rim of 0.02 on each
    // side: (1.0 - 0.96) / 2.
    fill.size = {0.96f, 0.1f};
    auto& fi = fill.add<engine::Image>(Color::rgb(220, 50, 40));
    fi.fill = engine::Fill::Horizontal;
    fi.fillAmount = 0.62f;
    fi.cornerRadius = 3;
    GameObject& number = w.create("FloatingNumber");
    number.size = {1.6f, 0.5f};
    auto& t = number.add<engine::Text>("128", 44.0f);
    t.color = Color::rgb(255, 230, 90);
    t.bold = true;
    // No position is set here because RisingNumber writes it at each update.
    number.add<RisingNumber>().from = {0.6f, 1.4f};
    GameObject& burst = w.create("EssenceBurst");
    burst.localPosition = {0.75f, 0.4f};
    auto& pe = burst.add<engine::ParticleEffect>();
    pe.color = Color::rgb(150, 120, 255);
    pe.count = 24;
    pe.duration = 0.9f;
    pe.loop = true;
    pe.play();
    sprite(w, "Essence", "essence", {1.3f, 1.0f}, {0.4f, 0.4f}, 12);

    auto& ui = canvas(w, "Interface", 0);
    currencyBar(w, ui);
    image(w, ui, "KillBG", {130, 140}, {220, 60}, Color::rgb(20, 18, 30, 0.6f), 14);
    label(w, ui, "Kills 7 / 20", {130, 140}, {220, 60}, 28);
    image(w, ui, "StageBG", {590, 140}, {220, 60}, Color::rgb(20, 18, 30, 0.6f), 14);
    label(w, ui, "Stage 3", {590, 140}, {220, 60}, 28);
    image(w, ui, "DreadBG", {360, 210}, {520, 34}, Color::rgb(20, 18, 30, 0.7f), 17);
    auto& dread = image(w, ui, "DreadFill", {360, 210}, {510, 26}, Color::rgb(150, 40, 160), 13);
    // image() returns the object, so its Image is fetched back; it can't be null, as image() has
    // just added it.
    dread.get<engine::Image>()->fill = engine::Fill::Horizontal;
    dread.get<engine::Image>()->fillAmount = 0.35f;
    label(w, ui, "Dread", {360, 210}, {520, 34}, 20);
    image(w, ui, "RoadPanel", {360, 1030}, {720, 500}, Color::rgb(38, 30, 44), 0);
    label(w, ui, "Tap the road to strike!", {360, 830}, {640, 60}, 34, Color::rgb(255, 240, 210));
    button(w, ui, "OpenRTTMenu", "Town", {200, 1150}, {260, 90}, Color::rgb(120, 80, 60), [] {});
    button(w, ui, "AutoAttack", "Auto", {520, 1150}, {260, 90}, Color::rgb(60, 120, 170), [] {});
    // Built from a bare element instead of label() so that the object carries its own name.
    auto& bell = element(w, ui, "BossAlert", {360, 980}, {400, 80});
    auto& bt = bell.add<engine::Text>("A boss approaches", 36.0f);
    bt.color = Color::rgb(255, 90, 70);
    bt.bold = true;
}

// The whole town is built first and stays underneath; the shop is a second canvas above it.
void buildShop(World& w) {
    buildTown(w);
    auto& top = canvas(w, "ShopCanvas", 10);
    image(w, top, "Dim", {360, 640}, {720, 1280}, Color::rgb(0, 0, 0, 0.55f));
    auto& panel = image(w, top, "WeaponShop", {360, 660}, {640, 900}, Color::rgb(58, 44, 40), 26);
    panel.add<engine::CanvasGroup>();
    image(w, panel, "Header", {360, 260}, {640, 100}, Color::rgb(120, 70, 40), 26);
    label(w, panel, "Blacksmith", {360, 260}, {600, 100}, 48, Color::rgb(255, 230, 190), engine::Align::Center, true);
    // Six slots share five families, so the last wraps round: i = 5 gives "Sword 17" for 1500
    // gold, at {520, 880}.
    for (int i = 0; i < 6; ++i) {
        int family = i % 5;
        const char* fam[5] = {"Sword", "Spear", "Hammer", "Mace", "Axe"};
        Vec2 c{200.0f + 320.0f * static_cast<float>(i % 2), 420.0f + 230.0f * static_cast<float>(i / 2)};
        image(w, panel, "Slot", c, {290, 210}, Color::rgb(80, 62, 56), 18);
        image(w, panel, "Icon", {c.x - 70, c.y - 10}, {120, 150}, {}, 0, std::string("weapon:") + fam[family] + ":" + std::to_string(3 * i + 2));
        label(w, panel, std::string(fam[family]) + " " + std::to_string(3 * i + 2), {c.x + 60, c.y - 60}, {150, 40}, 24);
        label(w, panel, std::to_string(250 * (i + 1)) + " gold", {c.x + 60, c.y - 15}, {150, 40}, 22, Color::rgb(255, 214, 90));
        // Button names count from 1 and say BuySword whatever the family. The first three are
        // green and the rest grey, but all of them do nothing when pressed.
        button(w, panel, "BuySword" + std::to_string(i + 1), "Buy", {c.x + 60, c.y + 50}, {130, 64},
               i < 3 ? Color::rgb(60, 170, 80) : Color::rgb(110, 110, 110), [] {});
    }
    // Closing loads the town scene afresh instead of hiding the panel.
    button(w, panel, "CloseWeaponShop", "Close", {360, 1040}, {300, 90}, Color::rgb(170, 60, 60), [&w] { w.loadScene(kTown); });
}

} // namespace

// Nothing is built at this point; only the functions are handed over.
void registerDemoScenes(World& world) {
    world.registerScene(kTown, buildTown);
    world.registerScene(kRoad, buildRoad);
    world.registerScene(kShop, buildShop);
}

} // namespace platform::sdl::demo
