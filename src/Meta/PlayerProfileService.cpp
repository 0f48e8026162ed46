/*
 * Keeps the player's name and avatar valid inside the shared save. The constructor fills in
 * defaults and replaces an avatar that is not available. Both setters vet their input and then go
 * through TryChange, which writes the save before it raises Changed and does neither when the
 * value is the same.
 */
#include "Meta/PlayerProfileService.h"

#include "Base/Strings.h"

#include <utf8proc.h>

namespace Vesperloom {

namespace {

/// Names are judged by UTF-16 unit, and half of a surrogate pair is no letter. So what passes is one unit long.
bool IsNameCharacter(char32_t character)
{
    constexpr char32_t LastSingleUnit = 0xFFFF;
    if (character > LastSingleUnit)
        return false;
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(character))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_ND:
        return true;
    default:
        return character == U'-';
    }
}

} // namespace

PlayerProfileService::PlayerProfileService(SaveData& save, const PieceCatalogSO& catalog, PersistCallback persist)
    : save(save), catalog(catalog), persist(RequirePersist(std::move(persist)))
{
    save.Profile.EnsureDefaults();
    // Without a piece of level 1 there is nothing to fall back on, and the stored avatar stays as
    // it is.
    const auto* first = catalog.GetByLevel(1);
    if (first && !IsAvatarAvailable(AvatarPieceId()))
        save.Profile.AvatarPieceId = first->Id;
}

std::string PlayerProfileService::NormalizeDisplayName(std::string_view value)
{
    std::u32string name;
    bool spacePending = false;
    for (const char32_t character : DecodeUtf8(value)) {
        if (IsWhiteSpace(character)) {
            // A space is only noted here and written before the next kept character. So leading
            // and trailing spaces vanish, and a run of them becomes one.
            spacePending = !name.empty();
        } else if (IsNameCharacter(character)) {
            // A pending space needs room as well. After 15 characters "x" still fits, but " x"
            // would make 17 and ends the name.
            if (std::ssize(name) + (spacePending ? 2 : 1) > MaxDisplayNameLength)
                break;
            if (std::exchange(spacePending, false))
                name += U' ';
            name += character;
        }
    }
    return EncodeUtf8(name);
}

const PieceDefinition* PlayerProfileService::GetAvatarDefinition() const
{
    const auto* avatar = catalog.GetById(AvatarPieceId());
    return avatar ? avatar : catalog.GetByLevel(1);
}

bool PlayerProfileService::IsAvatarAvailable(std::string_view pieceId) const
{
    const auto* piece = catalog.GetById(pieceId);
    return piece && (piece->Level == 1 || save.IsDiscovered(pieceId));
}

bool PlayerProfileService::SetAvatar(std::string_view pieceId)
{
    return IsAvatarAvailable(pieceId) && TryChange(save.Profile.AvatarPieceId, pieceId);
}

bool PlayerProfileService::SetDisplayName(std::string_view value)
{
    const std::string name = NormalizeDisplayName(value);
    return TryChange(save.Profile.DisplayName, name.empty() ? save.Profile.GuestName() : name);
}

bool PlayerProfileService::TryChange(std::string& field, std::string_view value)
{
    if (field == value)
        return false;
    field = value;
    persist();
    Changed.Raise();
    return true;
}

} // namespace Vesperloom
