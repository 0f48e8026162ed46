#pragma once

#include "Solana/PublicKey.h"

#include <vector>

// The one JSON-RPC call that the game makes: "getAccountInfo".

namespace Vesperloom {

std::string WriteAccountInfoCall(const PublicKey& account);

/// The account's data. Empty when there is no such account, or the answer cannot be read.
std::vector<std::uint8_t> ReadAccountInfoAnswer(std::string_view json);

} // namespace Vesperloom
