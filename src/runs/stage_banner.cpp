/*
 * Writes the banner's text once at start, with stage 0 when no stage manager is found, and then
 * fires the animation that shows it.
 */
#include "runs/stage_banner.h"

#include "economy/stage_manager.h"
#include "engine/world.h"
#include "shared/scene_refs.h"

std::string StageBanner::bannerText(const std::string& title, bool numbered, int32_t stage) {
    if (!numbered) return title;
    return "Stage " + std::to_string(stage) + " \u2014 " + title;
}

void StageBanner::onStart() {
    SM = world().findObjectOfType<StageManager>();
    shared::setText(text, bannerText(title, numbered, SM ? SM->stageNum : 0));
    shared::trigger(banner, "Show");
}
