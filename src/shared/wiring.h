// The peers a behaviour needs in every scene the game builds. Behaviours still test a peer before
// they use it, since a test's scene may leave one out; a game scene that forgot one would go unnoticed
// behind that test, so the behaviour names what it needs when it starts, and each peer missing is
// logged as an error ("CurrencyManager: LM is not wired").
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/object.h"

namespace shared {

struct Wired {
    std::string_view name;
    bool present;
};

inline void expectWired(const engine::Behaviour& self, std::string_view owner, std::initializer_list<Wired> peers) {
    for (const Wired& p : peers)
        if (!p.present) self.log().error(std::string(owner) + ": " + std::string(p.name) + " is not wired");
}

} // namespace shared
