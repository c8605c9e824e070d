/*
 * Drives a panel of five difficulty modes, numbered from 1, of which activating one switches off
 * the others. Each choice updates the buttons and texts first, then the flags in the scene record,
 * which is saved at once. Without a record the panel still changes, but nothing is kept.
 */
#include "runs/difficulty_mode.h"

#include "economy/run_state.h"
#include "shared/fields.h"
#include "shared/party.h"
#include "shared/scene_refs.h"

namespace {

// Two blanks before the "x", as the panel has always shown them.
constexpr std::array<DifficultyMode::Texts, DifficultyMode::kModes> kTexts = {{
    {"Enemy Health  x200%", "Gold Earned  x150%", "Ess Earned  x150%",
     "Gold earned is 150X the defeated count.", "Ess earned is 75X the defeated count."},
    {"Enemy Health  x400%", "Gold Earned  x300%", "Ess Earned  x300%",
     "Gold earned is 300X the defeated count.", "Ess earned is 150X the defeated count."},
    {"Enemy Health  x600%", "Gold Earned  x450%", "Ess Earned  x450%",
     "Gold earned is 450X the defeated count.", "Ess earned is 225X the defeated count."},
    {"Enemy Health  x800%", "Gold Earned  x600%", "Ess Earned  x600%",
     "Gold earned is 600X the defeated count.", "Ess earned is 300X the defeated count."},
    {"Enemy Health  x1000%", "Gold Earned  x750%", "Ess Earned  x750%",
     "Gold earned is 750X the defeated count.", "Ess earned is 375X the defeated count."},
}};

// Turns mode 1 to 5 into index 0 to 4. Check valid() first: 0 would wrap to a huge index.
size_t at(int n) {
    return static_cast<size_t>(n - 1);
}
bool valid(int n) {
    return n >= 1 && n <= DifficultyMode::kModes;
}

} // namespace

// A number out of range gets the texts of mode 1, so the reference is always good.
const DifficultyMode::Texts& DifficultyMode::textsOf(int n) {
    return kTexts[at(valid(n) ? n : 1)];
}

std::string DifficultyMode::activateName(int n) {
    return shared::numberedName("mode", n, "Activate");
}
std::string DifficultyMode::deActivateName(int n) {
    return shared::numberedName("mode", n, "DeActivate");
}

void DifficultyMode::OpenMenu() {
    shared::trigger(huntingModeMenu, "Open");
}
void DifficultyMode::CloseMenu() {
    shared::trigger(huntingModeMenu, "Close");
}

void DifficultyMode::OpenInfo() {
    // Keeps a second press from triggering "Open" again until CloseInfo clears the flag.
    if (infoMenuCheck) return;
    shared::trigger(huntingModeInfo, "Open");
    infoMenuCheck = true;
}

void DifficultyMode::CloseInfo() {
    shared::trigger(huntingModeInfo, "Close");
    infoMenuCheck = false;
}

// With 3, mode 3 shows its pressed look and the other four their normal one. With 0 no mode
// matches, so all five show as not pressed.
void DifficultyMode::showLooks(int pressed) {
    for (int k = 1; k <= kModes; ++k) {
        shared::setActive(mode[at(k)], k != pressed);
        shared::setActive(modePressed[at(k)], k == pressed);
    }
}

// Changes only what is shown; the flags are neither set nor saved here.
void DifficultyMode::showMode(int n) {
    if (!valid(n)) return;
    // Only this mode's look changes: a record with two flags set (a hand-edited one) shows both
    // pressed, as it always has, and the texts of the last.
    shared::setActive(mode[at(n)], false);
    shared::setActive(modePressed[at(n)], true);
    const Texts& t = textsOf(n);
    shared::setText(enemyHealth, t.enemyHealth);
    shared::setText(gold, t.gold);
    shared::setText(ess, t.ess);
    shared::setText(huntingModeGoldText, t.huntingModeGoldText);
    shared::setText(huntingModeEssText, t.huntingModeEssText);
}

void DifficultyMode::modeActivate(int n) {
    if (!valid(n)) return;
    // Resets all five looks first, since showMode alone would leave an earlier mode pressed.
    showLooks(n);
    showMode(n);
    if (SC) {
        for (int k = 1; k <= kModes; ++k)
            SC->huntingModeActive[at(k)] = k == n;
        // Saved after the loop, so the record holds exactly one set flag: mode 2 gives false,
        // true, false, false, false.
        SC->SaveSceneData();
    }
}

// The number is ignored: whichever mode is named, every flag is cleared.
void DifficultyMode::modeDeActivate(int /*n*/) {
    showLooks(0);
    shared::setText(enemyHealth, "");
    shared::setText(gold, "");
    shared::setText(ess, "");
    if (SC) {
        SC->huntingModeActive.fill(false);
        SC->SaveSceneData();
    }
}

void DifficultyMode::DebugHuntingMode() {
    if (SC) {
        SC->huntingModeUnlocked = true;
        SC->SaveSceneData();
    }
    // Shown even without a record, though the unlock is then not saved.
    shared::setActive(modeUnlocked, true);
}

void DifficultyMode::describe(shared::Fields& f) const {
    f.add("infoMenuCheck", infoMenuCheck);
}
