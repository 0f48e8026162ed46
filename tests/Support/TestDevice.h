#pragma once

#include "Engine/Host/IDevice.h"
#include "Engine/Host/IKeyStore.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace Vesperloom {

/// A device whose clocks the test sets, and which notes what the game asked of it.
struct TestDevice : IDevice {
    std::chrono::sys_seconds Now = std::chrono::sys_days(std::chrono::year(2025) / 3 / 14) + std::chrono::hours(12);
    std::chrono::minutes ZoneOffset{0};
    std::int32_t Ticks = 12345;
    std::string Clipboard;

    std::vector<std::string> OpenedUrls;
    int Vibrations = 0;
    bool TextInputActive = false;

    std::chrono::sys_seconds UtcNow() const override { return Now; }
    std::chrono::local_seconds LocalNow() const override
    {
        return std::chrono::local_seconds(Now.time_since_epoch() + ZoneOffset);
    }
    std::int32_t TickCount() const override { return Ticks; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void Vibrate() override { ++Vibrations; }
    std::string ClipboardText() const override { return Clipboard; }
    void SetTextInputActive(bool active) override { TextInputActive = active; }
};

/// A key store in memory, which can be told to fail.
struct MemoryKeyStore : IKeyStore {
    std::map<std::string, std::string> Secrets;
    bool Failing = false;
    /// The calls that fail before it works, like a keyring that is unlocked later.
    int FailuresLeft = 0;
    int Calls = 0;

    std::optional<std::string> Find(const std::string& key) override
    {
        Enter();
        const auto found = Secrets.find(key);
        return found == Secrets.end() ? std::nullopt : std::optional(found->second);
    }

    void Store(const std::string& key, const std::string& secret) override
    {
        Enter();
        Secrets[key] = secret;
    }

    void Remove(const std::string& key) override
    {
        Enter();
        Secrets.erase(key);
    }

private:
    void Enter()
    {
        ++Calls;
        const bool fails = Failing || FailuresLeft > 0;
        FailuresLeft = std::max(FailuresLeft - 1, 0);
        if (fails)
            throw std::runtime_error("there is no key store");
    }
};

} // namespace Vesperloom
