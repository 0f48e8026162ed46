/*
 * Keeps each secret as a keyring item found by two attributes, the data folder and the key. Calls
 * to libsecret block until the service answers, and their errors become std::runtime_error through
 * ThrowIfFailed. Find and Remove follow an empty outcome with a second search, to tell a missing
 * item from a locked one.
 */
#include "Engine/Host/SecretServiceKeyStore.h"

#include <libsecret/secret.h>

#include <memory>
#include <stdexcept>

namespace Vesperloom {

namespace {

const SecretSchema Schema{"com.kestrelmoor.Vesperloom",
                          SECRET_SCHEMA_NONE,
                          {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

using Attributes = std::unique_ptr<GHashTable, void (*)(GHashTable*)>;

// The table holds the exact folder text, so the same folder spelled differently, say without its
// last separator, finds none of its entries.
Attributes Identify(const std::string& folder, const std::string& key)
{
    return {secret_attributes_build(&Schema, "folder", folder.c_str(), "key", key.c_str(), nullptr),
            g_hash_table_unref};
}

void ThrowIfFailed(GError* error)
{
    // Takes ownership of the error. The exception copies the message before this frees it.
    const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
    if (error)
        throw std::runtime_error(error->message);
}

/// A look-up answers "nothing" also when the player declines to unlock the keyring. This tells the two apart.
bool Exists(const Attributes& attributes)
{
    GError* error = nullptr;
    // Without flags the search neither unlocks items nor loads their secrets, so the player is not
    // prompted a second time.
    GList* matches = secret_password_searchv_sync(&Schema, attributes.get(), SECRET_SEARCH_NONE, nullptr, &error);
    const bool found = matches != nullptr;
    // Freed before the check below, which may throw.
    g_list_free_full(matches, g_object_unref);
    ThrowIfFailed(error);
    return found;
}

} // namespace

std::optional<std::string> SecretServiceKeyStore::Find(const std::string& key)
{
    const Attributes attributes = Identify(folder, key);
    GError* error = nullptr;
    const std::unique_ptr<gchar, void (*)(gchar*)> secret(
        secret_password_lookupv_sync(&Schema, attributes.get(), nullptr, &error), secret_password_free);
    // An error has to be ruled out first, since a null secret alone may just mean that there is
    // none.
    ThrowIfFailed(error);
    if (secret)
        return secret.get();
    if (Exists(attributes))
        throw std::runtime_error("the keyring is locked");
    return std::nullopt;
}

void SecretServiceKeyStore::Store(const std::string& key, const std::string& secret)
{
    GError* error = nullptr;
    // An item with the same attributes is replaced, not doubled. The key also serves as the label
    // that keyring tools show.
    const bool stored = secret_password_storev_sync(&Schema, Identify(folder, key).get(), SECRET_COLLECTION_DEFAULT,
                                                    key.c_str(), secret.c_str(), nullptr, &error);
    ThrowIfFailed(error);
    if (!stored)
        throw std::runtime_error("the keyring refused the secret");
}

void SecretServiceKeyStore::Remove(const std::string& key)
{
    const Attributes attributes = Identify(folder, key);
    GError* error = nullptr;
    const bool removed = secret_password_clearv_sync(&Schema, attributes.get(), nullptr, &error);
    ThrowIfFailed(error);
    // False alone may mean that nothing matched, which counts as success. Only an item that is
    // still there is a failure.
    if (!removed && Exists(attributes))
        throw std::runtime_error("the keyring is locked");
}

} // namespace Vesperloom
