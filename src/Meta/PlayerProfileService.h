#pragma once

#include "Base/Event.h"
#include "Core/SaveData.h"
#include "Meta/PersistCallback.h"

namespace Vesperloom {

/// The player's local identity: an id, a display name and a creature as avatar.
class PlayerProfileService {
public:
    /// In UTF-16 units.
    static constexpr int MaxDisplayNameLength = 16;

    Event<> Changed;

    /// Repairs the stored profile, without writing it.
    PlayerProfileService(SaveData& save, const PieceCatalogSO& catalog, PersistCallback persist);

    /// Keeps letters, digits, hyphens and single spaces between them, for as long as they fit.
    static std::string NormalizeDisplayName(std::string_view value);

    const std::string& LocalPlayerId() const { return save.Profile.LocalPlayerId; }
    const std::string& DisplayName() const { return save.Profile.DisplayName; }
    const std::string& AvatarPieceId() const { return save.Profile.AvatarPieceId; }

    /// Falls back to the first creature; null only when the catalog has none.
    const PieceDefinition* GetAvatarDefinition() const;

    /// The first creature, or one that the player has discovered.
    bool IsAvatarAvailable(std::string_view pieceId) const;

    // Both say whether the profile changed. A name of which nothing is left becomes the guest name.
    bool SetAvatar(std::string_view pieceId);
    bool SetDisplayName(std::string_view value);

private:
    bool TryChange(std::string& field, std::string_view value);

    SaveData& save;
    const PieceCatalogSO& catalog;
    PersistCallback persist;
};

} // namespace Vesperloom
