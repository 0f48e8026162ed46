/*
 * Writes the request for an account's data and unpacks the answer. The reading side follows the
 * nesting result, value, data, and turns whatever it cannot use into empty bytes.
 */
#include "Solana/SolanaRpc.h"

#include "Base/Base64.h"
#include "Base/Json.h"

namespace Vesperloom {

namespace {

struct AccountInfo {
    /// The data, then the name of its encoding.
    std::vector<std::string> data;

    void Fields(JsonArchive& field) { field("data", data); }
};

struct AccountInfoResult {
    AccountInfo value;

    void Fields(JsonArchive& field) { field("value", value); }
};

struct AccountInfoAnswer {
    AccountInfoResult result;

    void Fields(JsonArchive& field) { field("result", result); }
};

} // namespace

std::string WriteAccountInfoCall(const PublicKey& account)
{
    // The address can be pasted in as it is, because base58 has no character that JSON escapes.
    return R"({"jsonrpc":"2.0","id":1,"method":"getAccountInfo","params":[")" + account.ToString() +
           R"(",{"encoding":"base64","commitment":"confirmed"}]})";
}

std::vector<std::uint8_t> ReadAccountInfoAnswer(std::string_view json)
{
    try {
        // A null or missing value keeps the default, an empty list, so an unknown account ends as
        // empty bytes without an exception.
        const auto data = FromJson<AccountInfoAnswer>(json).result.value.data;
        return DecodeBase64(data.empty() ? "" : data.front()).value_or(std::vector<std::uint8_t>());
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace Vesperloom
