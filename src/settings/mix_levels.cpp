/*
 * Plays and stops named sounds, and carries the music and effect levels from the stored settings
 * to the mixer. onStart reads the levels into musicVol and sfxVol; from then on the two switches
 * change those fields and store them, and onUpdate passes them to the mixer and the "on" marks.
 * Each sound method hands its own Sound to play or stop, so the methods differ only in the member
 * they name. The menu methods pair a sound with an animator trigger.
 */
#include "settings/mix_levels.h"

#include "engine/world.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"

namespace {
// Has to stay negative: apply mutes and hides the mark only for a level below zero.
constexpr float kOff = -80.0f;

// Puts the sound's clip on its source and plays it (or stops it).
void play(const MixLevels::Sound& s) {
    // An unwired source makes the sound silently do nothing, so callers need no test of their own.
    if (!s.source) return;
    // The clip goes on before play(), so this sound is the one heard even if the source last held
    // another.
    s.source->clip = s.clip;
    s.source->play();
}
void stop(const MixLevels::Sound& s) {
    if (!s.source) return;
    // Stopping also leaves this sound's clip on the source, replacing whichever clip was there.
    s.source->clip = s.clip;
    s.source->stop();
}

// 0 dB shows the switch's "on" mark; below 0 the level goes to the mixer and the mark hides.
void apply(engine::Audio& audio, const char* parameter, float level, const engine::Ref<engine::GameObject>& on) {
    // The exact comparison works because the switches write a literal 0 or kOff, with no
    // arithmetic between. A level above zero matches neither branch, so the mixer and the mark
    // keep what they had.
    if (level == 0.0f) {
        audio.setMixerLevel(parameter, 0.0f);
        shared::setActive(on, true);
    } else if (level < 0.0f) {
        audio.setMixerLevel(parameter, level);
        shared::setActive(on, false);
    }
}
} // namespace

void MixLevels::onStart() {
    // With nothing stored yet the level reads as 0 dB, so a first run starts with sound.
    musicVol = world().settings().getFloat("musicLvl", 0.0f);
    sfxVol = world().settings().getFloat("sfxLvl", 0.0f);
    settingsOpened = false;
    musicToggle = true;
    sfxToggle = true;
}

void MixLevels::onUpdate() {
    // Runs on every update, so a switch only has to change its field: the mixer and the mark
    // follow at the next update.
    apply(world().audio(), "musicVol", musicVol, musicOn);
    apply(world().audio(), "sfxVol", sfxVol, sfxOn);
}

void MixLevels::MusicOnOff() {
    // The toggle's value before the flip picks the new level: true gives -80, false gives 0. The
    // level is stored before the flush, so the flush includes it. SFXOnOff follows the same steps
    // with its own toggle, field and key.
    const bool wasOn = musicToggle;
    musicToggle = !musicToggle;
    musicVol = wasOn ? kOff : 0.0f;
    world().settings().setFloat("musicLvl", musicVol);
    world().settings().flush();
}

void MixLevels::SFXOnOff() {
    const bool wasOn = sfxToggle;
    sfxToggle = !sfxToggle;
    sfxVol = wasOn ? kOff : 0.0f;
    world().settings().setFloat("sfxLvl", sfxVol);
    world().settings().flush();
}

void MixLevels::SetSfxLvl(float sfxLvl) { world().audio().setMixerLevel("sfxVol", sfxLvl); }
void MixLevels::SetMusicLvl(float musicLvl) { world().audio().setMixerLevel("musicVol", musicLvl); }

void MixLevels::OpenSettings() {
    // A second call while the menu is open returns before the sound and the trigger, so neither
    // repeats. CloseSettings clears the flag and has no such test: it clicks and triggers on each
    // call.
    if (settingsOpened) return;
    LeaderSelectSound();
    shared::trigger(settings, "open");
    settingsOpened = true;
}

void MixLevels::CloseSettings() {
    ButtonClickSound();
    shared::trigger(settings, "close");
    settingsOpened = false;
}

void MixLevels::OpenCredits() {
    ButtonClickSound();
    // The credits triggers are capitalised, unlike the settings menu's "open" and "close".
    shared::trigger(credits, "Open");
}

void MixLevels::CloseCredits() {
    ButtonClickSound();
    shared::trigger(credits, "Close");
}

// The names are easy to mix up: the town tune is the member music with the default clip
// "gameMusic", the other tune is the member game with "gameSong". Neither Play method calls the
// other tune's Stop.
void MixLevels::PlayTownMusic() { play(music); }
void MixLevels::StopTownMusic() { stop(music); }
void MixLevels::PlayGameMusic() { play(game); }
void MixLevels::StopGameMusic() { stop(game); }
void MixLevels::EnemyHitSound() { play(enemyHit); }
void MixLevels::EssSFXSound() { play(essSFX); }
void MixLevels::AttackSound() { play(weaponSlash); }
void MixLevels::ButtonClickSound() { play(buttonClick); }
void MixLevels::Button2ClickSound() { play(button2Click); }
void MixLevels::PageButtonClickSound() { play(pageButtonClick); }
void MixLevels::ButtonPlayClickSound() { play(buttonPlayClick); }
void MixLevels::EnemySmokeSound() { play(smoke); }
void MixLevels::AchievementSound() { play(achievement); }
void MixLevels::LeaderSelectSound() { play(leaderSelect); }
void MixLevels::WeaponEqMenuSound() { play(weaponEqMenu); }
void MixLevels::SwordEqSound() { play(swordEq); }
void MixLevels::BossHornSound() { play(bossHorn); }
void MixLevels::WeaponPurchaseSound() { play(weaponPur); }
void MixLevels::BlacksmithSound() { play(blacksmith); }
void MixLevels::ArtificerSound() { play(artificer); }
void MixLevels::WizardSound() { play(wizard); }
void MixLevels::PortalSound() { play(portal); }
void MixLevels::ChestSound() { play(chest); }
void MixLevels::GoblinActiveSound() { play(goblinActive); }
void MixLevels::GoblinCollectedSound() { play(goblinCollected); }
void MixLevels::WTLBells() { play(terrorBells); }

std::span<const MixLevels::SoundMethod> MixLevels::soundMethods() {
    // Static, so the returned span stays valid after the call. Each row repeats what its method's
    // body does, so changing the Sound a method uses means changing its row too: StopTownMusic
    // calls stop(music), hence &MixLevels::music and true.
    static constexpr SoundMethod kMethods[] = {
        {"PlayTownMusic", &MixLevels::PlayTownMusic, &MixLevels::music, false},
        {"StopTownMusic", &MixLevels::StopTownMusic, &MixLevels::music, true},
        {"PlayGameMusic", &MixLevels::PlayGameMusic, &MixLevels::game, false},
        {"StopGameMusic", &MixLevels::StopGameMusic, &MixLevels::game, true},
        {"EnemyHitSound", &MixLevels::EnemyHitSound, &MixLevels::enemyHit, false},
        {"EssSFXSound", &MixLevels::EssSFXSound, &MixLevels::essSFX, false},
        {"AttackSound", &MixLevels::AttackSound, &MixLevels::weaponSlash, false},
        {"ButtonClickSound", &MixLevels::ButtonClickSound, &MixLevels::buttonClick, false},
        {"Button2ClickSound", &MixLevels::Button2ClickSound, &MixLevels::button2Click, false},
        {"PageButtonClickSound", &MixLevels::PageButtonClickSound, &MixLevels::pageButtonClick, false},
        {"ButtonPlayClickSound", &MixLevels::ButtonPlayClickSound, &MixLevels::buttonPlayClick, false},
        {"EnemySmokeSound", &MixLevels::EnemySmokeSound, &MixLevels::smoke, false},
        {"AchievementSound", &MixLevels::AchievementSound, &MixLevels::achievement, false},
        {"LeaderSelectSound", &MixLevels::LeaderSelectSound, &MixLevels::leaderSelect, false},
        {"WeaponEqMenuSound", &MixLevels::WeaponEqMenuSound, &MixLevels::weaponEqMenu, false},
        {"SwordEqSound", &MixLevels::SwordEqSound, &MixLevels::swordEq, false},
        {"BossHornSound", &MixLevels::BossHornSound, &MixLevels::bossHorn, false},
        {"WeaponPurchaseSound", &MixLevels::WeaponPurchaseSound, &MixLevels::weaponPur, false},
        {"BlacksmithSound", &MixLevels::BlacksmithSound, &MixLevels::blacksmith, false},
        {"ArtificerSound", &MixLevels::ArtificerSound, &MixLevels::artificer, false},
        {"WizardSound", &MixLevels::WizardSound, &MixLevels::wizard, false},
        {"PortalSound", &MixLevels::PortalSound, &MixLevels::portal, false},
        {"ChestSound", &MixLevels::ChestSound, &MixLevels::chest, false},
        {"GoblinActiveSound", &MixLevels::GoblinActiveSound, &MixLevels::goblinActive, false},
        {"GoblinCollectedSound", &MixLevels::GoblinCollectedSound, &MixLevels::goblinCollected, false},
        {"WTLBells", &MixLevels::WTLBells, &MixLevels::terrorBells, false},
    };
    return kMethods;
}

// Sources, clips and animators are left out; only the plain values are dumped.
void MixLevels::describe(shared::Fields& f) const {
    f.add("musicToggle", musicToggle);
    f.add("sfxToggle", sfxToggle);
    f.add("settingsOpened", settingsOpened);
    f.add("musicVol", musicVol);
    f.add("sfxVol", sfxVol);
}
