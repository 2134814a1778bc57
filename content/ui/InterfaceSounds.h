#pragma once
// The interface's own sounds, synthesised once and registered by name.
namespace content::ui {

inline constexpr const char* kCoinBurstClip = "UI_Coin_Burst";
// The click every interface button gives.
inline constexpr const char* kClickClip = "UI_Click";
// A claimed mission or achievement.
inline constexpr const char* kRewardClaimClip = "UI_Reward_Claim";
// The gift screen opening, and a gift skin revealed.
inline constexpr const char* kOpenGiftClip = "UI_Open_Gift";
inline constexpr const char* kGiftRevealClip = "UI_Gift_Reveal";

// Safe to call for every scene build: the clips are made the first time.
void RegisterInterfaceSounds();

}  // namespace content::ui
