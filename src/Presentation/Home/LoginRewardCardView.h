#pragma once

#include "Base/AssetRef.h"
#include "Engine/Ui/UiElement.h"

#include <string>

namespace Vesperloom {

/// One tile of the login calendar: its day above, its reward in the middle and the amount below.
class LoginRewardCardView : public UiElement {
public:
    struct Content {
        SpriteRef RewardSprite;
        std::string DayText;
        std::string AmountText;
        bool Claimed = false;
        /// It can be claimed now.
        bool Current = false;
        /// The wide last tile.
        bool Finale = false;
    };

    void Configure(const Content& content);

private:
    void BuildCardArt(const Content& content);
};

} // namespace Vesperloom
