#pragma once

#include "Infrastructure/JavaBridge.h"

namespace Vesperloom {

/// A desktop has no Android classes, so every one is reported as missing.
class DesktopJavaBridge final : public IJavaBridge {
public:
    JavaObject CurrentActivity() override { throw Missing("android.app.Activity"); }
    JavaObject FindClass(std::string_view className) override { throw Missing(className); }
    JavaObject New(std::string_view className) override { throw Missing(className); }

    JavaObject NewProxy(std::string_view interfaceName, std::string_view, Callback) override
    {
        throw Missing(interfaceName);
    }

private:
    static JavaError Missing(std::string_view className)
    {
        return JavaError("The Java class " + std::string(className) + " is missing on this platform.");
    }
};

} // namespace Vesperloom
