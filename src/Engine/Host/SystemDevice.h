#pragma once

#include "Engine/Host/IDevice.h"

#include <filesystem>

namespace Vesperloom {

/// The machine the game really runs on.
class SystemDevice final : public IDevice {
public:
    /// The player's folder for the game's data, made if it can be. Throws std::runtime_error without a home.
    static std::filesystem::path DataFolder();

    /// "resources" beside the program.
    static std::filesystem::path ResourceFolder();

    std::chrono::sys_seconds UtcNow() const override;
    std::chrono::local_seconds LocalNow() const override;
    std::int32_t TickCount() const override;
    void OpenUrl(const std::string& url) override;
    std::string ClipboardText() const override;
    void SetTextInputActive(bool active) override;

    /// A desktop has nothing to vibrate.
    void Vibrate() override {}
};

} // namespace Vesperloom
