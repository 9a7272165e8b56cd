// The rewarded-video request of the quest and away-time windows: unlike the lobby windows' common
// request it goes on to the video without a network (the ad side then reports no ad ready).
#pragma once

namespace quest_video {

// loadAds: with a network, shows the busy "Loading Ad..." pop-up and asks the app to load its ads
// unless an interstitial, a rewarded interstitial and a rewarded video are all ready.
void Request(bool loadAds);

} // namespace quest_video
