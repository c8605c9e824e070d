#include "combat/member_stats.h"

#include "engine/dotnet_format.h"

void MemberStats::onUpdate() {
    const std::optional<float> damage = memberDamage();
    if (!damage || !mobDmg) return;
    // Formatting every frame is wasted work when neither the damage nor the label has changed.
    if (*damage == shown_ && !shownText_.empty() && mobDmg->text == shownText_) return;
    shown_ = *damage;
    shownText_ = engine::dotnet::formatCustom(shown_, "#0");
    mobDmg->text = shownText_;
}
