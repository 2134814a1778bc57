#pragma once
// The names of the interface's own sounds, which the sound bank makes.
namespace content::ui {

inline constexpr const char* kCoinBurstClip = "UI_Coin_Burst";
// The click every interface button gives.
inline constexpr const char* kClickClip = "UI_Click";
// A claimed mission or achievement.
inline constexpr const char* kRewardClaimClip = "UI_Reward_Claim";
// The gift screen opening, and a gift skin revealed.
inline constexpr const char* kOpenGiftClip = "UI_Open_Gift";
inline constexpr const char* kGiftRevealClip = "UI_Gift_Reveal";

}  // namespace content::ui
