/*
 * Maps wallet error codes to the text shown to the player, by exact match against a small table.
 */
#pragma once

#include <string_view>

namespace Vesperloom {

/// What the player is told of a wallet error code.
constexpr std::string_view WalletErrorLabel(std::string_view error)
{
    // The views refer to string literals, so a returned text stays valid after this local table is
    // gone. Several codes may share one text.
    constexpr struct {
        std::string_view Code, Text;
    } labels[] = {
        {"wallet_request_cancelled", "WALLET REQUEST CANCELLED"},
        {"cancelled", "WALLET REQUEST CANCELLED"},
        {"wallet_request_in_progress", "A WALLET REQUEST IS ALREADY OPEN"},
        {"wallet_android_only", "WALLET CONNECTION IS AVAILABLE ON SEEKER"},
        {"wallet_session_expired", "SESSION EXPIRED - CONNECT AGAIN"},
        {"invalid_wallet_signature", "SIGNATURE COULD NOT BE VERIFIED"},
        {"signature_rejected", "SIGNATURE COULD NOT BE VERIFIED"},
        {"backend_not_configured", "ONLINE SYNC IS NOT CONFIGURED"},
    };
    for (const auto& [code, text] : labels) {
        if (code == error)
            return text;
    }
    // Any code not listed above ends here.
    return "WALLET SYNC FAILED - PLEASE TRY AGAIN";
}

} // namespace Vesperloom
