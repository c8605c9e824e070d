// The sound player: every sound of the game is a source and a clip with a method that plays it, and
// the settings menu's two switches keep the music and effect levels (0 dB on, -80 dB off) in the
// stored settings and apply them to the mixer.
#pragma once

#include <span>
#include <string>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/object.h"

namespace shared {
class Fields;
}

class MixLevels : public engine::Behaviour {
  public:
    bool musicToggle = true;
    bool sfxToggle = true;
    bool settingsOpened = false;
    float musicVol = 0.0f;
    float sfxVol = 0.0f;
    engine::Ref<engine::Animator> settings;
    engine::Ref<engine::Animator> credits;
    engine::Ref<engine::GameObject> musicOn;
    engine::Ref<engine::GameObject> sfxOn;

    // A sound: the source it plays on and the clip it puts there.
    struct Sound {
        engine::Ref<engine::AudioSource> source;
        std::string clip;
    };
    Sound music{{}, "gameMusic"}, game{{}, "gameSong"}, enemyHit{{}, "enemyHit"}, essSFX{{}, "essSFX"},
        weaponSlash{{}, "weaponSlash"}, buttonClick{{}, "buttonClick"}, button2Click{{}, "button2Click"},
        pageButtonClick{{}, "pageButtonClick"}, buttonPlayClick{{}, "buttonPlayClick"}, smoke{{}, "smokeSFX"},
        achievement{{}, "achievementSFX"}, leaderSelect{{}, "leaderSelectSFX"}, weaponEqMenu{{}, "weaponEqMenuSFX"},
        swordEq{{}, "swordEqSFX"}, bossHorn{{}, "bossHornSFX"}, weaponPur{{}, "weaponPurSFX"},
        blacksmith{{}, "blacksmithSFX"}, artificer{{}, "artificerSFX"}, wizard{{}, "wizardSFX"},
        portal{{}, "portalSFX"}, chest{{}, "chestSFX"}, goblinActive{{}, "goblinActiveSFX"},
        goblinCollected{{}, "goblinCollectedSFX"}, terrorBells{{}, "terrorBellsSFX"};

    void OpenSettings();
    void CloseSettings();
    void OpenCredits();
    void CloseCredits();
    void MusicOnOff();
    void SFXOnOff();
    void SetSfxLvl(float sfxLvl);
    void SetMusicLvl(float musicLvl);

    void PlayTownMusic();
    void StopTownMusic();
    void PlayGameMusic();
    void StopGameMusic();
    void EnemyHitSound();
    void EssSFXSound();
    void AttackSound();
    void ButtonClickSound();
    void Button2ClickSound();
    void PageButtonClickSound();
    void ButtonPlayClickSound();
    void EnemySmokeSound();
    void AchievementSound();
    void LeaderSelectSound();
    void WeaponEqMenuSound();
    void SwordEqSound();
    void BossHornSound();
    void WeaponPurchaseSound();
    void BlacksmithSound();
    void ArtificerSound();
    void WizardSound();
    void PortalSound();
    void ChestSound();
    void GoblinActiveSound();
    void GoblinCollectedSound();
    void WTLBells();

    // Every sound method of the game in the sound player's order: its name, the method, the source and
    // clip it uses, and whether it stops the source instead of playing (the two tunes' Stop…).
    struct SoundMethod {
        const char* name;
        void (MixLevels::*method)();
        Sound MixLevels::*sound;
        bool stops;
    };
    static std::span<const SoundMethod> soundMethods();

    void onStart() override;
    void onUpdate() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};
