// The settings of the game's services around the fights, in one place: its identifiers with the
// advertising service and the outside pages the social rewards open.
#pragma once

namespace scenes::town::meta {

// The game's identifiers with the advertising service (seven digits each), and whether it asks for
// test adverts.
inline constexpr const char* kPlayStoreId = "4817305";
inline constexpr const char* kAppStoreId = "4817304";
inline constexpr bool kTestAds = false;

// The game's own pages: its rating page, and its two social pages.
inline constexpr const char* kRatingPage = "https://relic-road.example/rate";
inline constexpr const char* kFacebookPage = "https://relic-road.example/follow/facebook";
inline constexpr const char* kInstagramPage = "https://relic-road.example/follow/instagram";

} // namespace scenes::town::meta
