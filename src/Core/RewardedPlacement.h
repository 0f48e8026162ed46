#pragma once

namespace Vesperloom {

/// The two places where a rewarded video is offered.
enum class RewardedPlacement { LoginRewardDouble, CreatureSkinUnlock };

} // namespace Vesperloom
