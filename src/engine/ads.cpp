/*
 * Plays adverts against a local clock and queues each notification instead of calling receivers on
 * the spot. show, close and finish append to due_; poll advances the clock, may finish the advert,
 * and then delivers the queue in order. One advert plays at a time, and initialize must come
 * before show.
 */
#include "engine/ads.h"

#include <algorithm>

namespace engine {

void LocalAds::addListener(AdsListener& listener, std::weak_ptr<const char> alive) {
    receivers_.push_back({&listener, std::move(alive)});
}

void LocalAds::initialize(const std::string& gameId, bool testMode) {
    gameId_ = gameId;
    testMode_ = testMode;
    initialized_ = true;
}

// Placements are not registered anywhere, so any non-empty name counts as ready.
bool LocalAds::isReady(const std::string& placementId) const {
    return initialized_ && !showing_ && !placementId.empty();
}

void LocalAds::show(const std::string& placementId) {
    if (!isReady(placementId)) {
        due_.push_back({Note::Kind::Error, "No advert is ready for \"" + placementId + "\""});
        // A refused advert still ends with a Finish note, so a receiver waiting for the end is not
        // left hanging.
        due_.push_back({Note::Kind::Finish, placementId, AdResult::Failed});
        return;
    }
    showing_ = AdShowing{placementId, 0.0f, length_};
    shown_.push_back(placementId);
    due_.push_back({Note::Kind::Start, placementId});
}

void LocalAds::close() {
    if (showing_) finish(showing_->elapsed >= showing_->length ? AdResult::Finished : AdResult::Skipped);
}

// Needs an advert in showing_, which both callers check first.
void LocalAds::finish(AdResult result) {
    due_.push_back({Note::Kind::Finish, showing_->placement, result});
    // The next advert of the placement is ready at once.
    due_.push_back({Note::Kind::Ready, showing_->placement});
    // Cleared last because both notes above copy the placement out of it.
    showing_.reset();
}

void LocalAds::poll(float seconds) {
    if (showing_) {
        // A negative step counts as zero, so the advert never runs backwards.
        showing_->elapsed += std::max(0.0f, seconds);
        if (showing_->elapsed >= showing_->length) finish(AdResult::Finished);
    }
    // A receiver may show the next advert from its notification: that one waits for the next poll.
    std::vector<Note> due = std::move(due_);
    // A moved-from vector has no guaranteed contents; clearing it ensures that no note is
    // delivered twice.
    due_.clear();
    for (const Note& n : due)
        deliver(n);
}

void LocalAds::deliver(const Note& n) {
    std::erase_if(receivers_, [](const Receiver& r) { return r.alive.expired(); });
    // Iterates over a copy because a callback may call addListener and reallocate receivers_.
    // Expiry is tested again in the loop, since one callback may destroy a later receiver.
    const std::vector<Receiver> receivers = receivers_;
    for (const Receiver& r : receivers) {
        if (r.alive.expired()) continue;
        switch (n.kind) {
        case Note::Kind::Ready:
            r.listener->OnAdsReady(n.text);
            break;
        case Note::Kind::Error:
            r.listener->OnAdsDidError(n.text);
            break;
        case Note::Kind::Start:
            r.listener->OnAdsDidStart(n.text);
            break;
        case Note::Kind::Finish:
            r.listener->OnAdsDidFinish(n.text, n.result);
            break;
        }
    }
}

} // namespace engine
