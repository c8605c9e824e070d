// The social menu in town: three one-time rewards of 25 relics each, for rating the game and for
// following its two social pages. Each opens its outside page and pays at once (nobody checks that
// the player rated or followed); once taken its entry button is gone for good, and with all three
// taken the social menu's button too. The reward flags are the wallet's, in the currency file; the
// entries follow them at every frame's end, so a game loaded with rewards taken shows none of theirs.
#pragma once

#include <array>
#include <string>

#include "engine/animator.h"
#include "engine/object.h"

namespace shared {
class Fields;
}

class MixLevels;
class CurrencyManager;

class RatingManager : public engine::Behaviour {
  public:
    static constexpr int kStars = 5;

    // rating1 … rating5: the lit stars of the rating row.
    std::array<engine::Ref<engine::GameObject>, kStars> rating{};
    // The button that sends the rating, shown once a star is chosen.
    engine::Ref<engine::GameObject> ratingBtn;
    // The menu's three entries, each gone once its reward is taken.
    engine::Ref<engine::GameObject> ratingMenuBtn, facebookMenuBtn, instagramMenuBtn;
    engine::Ref<engine::Animator> ratingsMenu, socialMenu, facebookMenu, instagramMenu;
    bool ratingsMenuOpened = false;
    bool socialMenuOpened = false;
    engine::Ref<MixLevels> sfx;
    engine::Ref<CurrencyManager> CM;
    // The outside pages: the game's rating page in the store, and its two social pages (settings
    // the scene gives).
    std::string ratingPage, facebookPage, instagramPage;

    void onFrameEnd() override;

    void OpenSocialMenu();
    void CloseSocialMenu();
    void OpenFacebookMenu();
    void CloseFacebookMenu();
    void OpenInstagramMenu();
    void CloseInstagramMenu();
    void OpenRatingMenu();
    void CloseRatingMenu();
    // Rating1 … Rating5: lights the first `stars` stars and shows the send button.
    void Rating(int stars);
    void RatingBtnOpen();
    void FacebookFollow();
    void InstagramFollow();

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    // One reward: close its window, open its page, hide its entry button, pay; with all three taken
    // the social menu closes and its button goes.
    void takeReward(const engine::Ref<engine::Animator>& window, const std::string& page,
                    const engine::Ref<engine::GameObject>& entry, void (CurrencyManager::*pay)());
};
