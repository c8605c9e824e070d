/*
 * Plays and stops particle effects on request, skipping those not set, and closes member 1's
 * outfit menu.
 */
#include "combat/particles.h"

#include "combat/mob.h"
#include "shared/scene_refs.h"

void ParticleManager::EssenceBurst() {
    if (essBurst) essBurst->play();
}
void ParticleManager::GoldBurst() {
    if (goldBurst) goldBurst->play();
}
void ParticleManager::SmokeBurst() {
    if (smokeBurst) smokeBurst->play();
}

void ParticleEnder::StopRays() {
    if (mob1UnlockRays) mob1UnlockRays->stop();
}

// Also hides the unlock notice, and plays no click sound, unlike CloseOutfitMenu.
void ParticleEnder::Mob1CloseOutfitMenu() {
    if (!mob_1) return;
    shared::trigger(mob_1->outfitAnim, "Close");
    shared::setActive(mob_1->outfitUnlocked, false);
}
