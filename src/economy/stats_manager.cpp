/*
 * Keeps the damage text on a member's card current: the shared onUpdate reads the member that the
 * subclass's member() supplies and rewrites the text after a change.
 */
#include "economy/stats_manager.h"

#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "engine/dotnet_format.h"

void MemberStats::onUpdate() {
    const PartyMember* m = member();
    if (!m || !mobDmg) return;
    // Formatting every frame is wasted work when neither the damage nor the label has changed.
    if (m->totalDmg == shown_ && !shownText_.empty() && mobDmg->text == shownText_) return;
    // shownText_ starts empty, which forces the first write even when the damage equals shown_'s
    // initial 0.
    shown_ = m->totalDmg;
    shownText_ = engine::dotnet::formatCustom(shown_, "#0");
    mobDmg->text = shownText_;
}

const PartyMember* StatsManager::member() const { return mob.get(); }
const PartyMember* StatsManager2::member() const { return mob2.get(); }
const PartyMember* StatsManager3::member() const { return mob3New.get(); }
const PartyMember* StatsManager4::member() const { return mob4.get(); }
const PartyMember* StatsManager5::member() const { return mob5.get(); }
