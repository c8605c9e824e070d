// The advertising service: rewarded adverts shown by placement, with four notifications to the
// receivers registered with it. The game's own service is LocalAds: an advert is a short card of the
// game's own that the game draws while it plays (showing()), watched to its end or closed early; no
// network. Notifications are delivered on the main thread, when the world polls the service once a
// frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AdResult { Failed, Skipped, Finished };

// The receiver of the service's notifications.
class AdsListener {
  public:
    virtual ~AdsListener() = default;
    virtual void OnAdsReady(const std::string& placementId) = 0;
    virtual void OnAdsDidError(const std::string& message) = 0;
    virtual void OnAdsDidStart(const std::string& placementId) = 0;
    virtual void OnAdsDidFinish(const std::string& placementId, AdResult showResult) = 0;
};

// The advert on the screen now: its placement, how long it has played and how long it lasts.
struct AdShowing {
    std::string placement;
    float elapsed = 0;
    float length = 0;
};

class Ads {
  public:
    virtual ~Ads() = default;
    // Registers a receiver; it is dropped once `alive` expires (its object is gone).
    virtual void addListener(AdsListener& listener, std::weak_ptr<const char> alive) = 0;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isReady(const std::string& placementId) const = 0;
    // Shows the placement's advert; its start and its end arrive as notifications.
    virtual void show(const std::string& placementId) = 0;
    // The advert playing now, for the game that draws it; none while nothing plays.
    virtual std::optional<AdShowing> showing() const = 0;
    // The player closes the advert before its end: it finishes as skipped.
    virtual void close() = 0;
    // Lets `seconds` of play pass and delivers the notifications that are due; once a frame.
    virtual void poll(float seconds) = 0;
};

class LocalAds : public Ads {
  public:
    // How long one advert plays, in seconds.
    static constexpr float kDefaultLength = 5.0f;

    // Every placement has its advert ready once the service is initialised and nothing plays; when
    // one ends, the next of its placement is ready at once.
    explicit LocalAds(float length = kDefaultLength) : length_(length) {}

    void addListener(AdsListener& listener, std::weak_ptr<const char> alive) override;
    void initialize(const std::string& gameId, bool testMode) override;
    bool isInitialized() const override { return initialized_; }
    bool isReady(const std::string& placementId) const override;
    void show(const std::string& placementId) override;
    std::optional<AdShowing> showing() const override { return showing_; }
    void close() override;
    void poll(float seconds) override;

    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    // Every advert shown, by placement, in order (tests).
    const std::vector<std::string>& shown() const { return shown_; }

  private:
    struct Note {
        enum class Kind { Ready, Error, Start, Finish } kind;
        std::string text;
        AdResult result = AdResult::Failed;
    };
    struct Receiver {
        AdsListener* listener;
        std::weak_ptr<const char> alive;
    };
    void finish(AdResult result);
    void deliver(const Note& n);

    float length_;
    bool initialized_ = false;
    bool testMode_ = false;
    std::string gameId_;
    std::optional<AdShowing> showing_;
    std::vector<Note> due_;
    std::vector<Receiver> receivers_;
    std::vector<std::string> shown_;
};

} // namespace engine
