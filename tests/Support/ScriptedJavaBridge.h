#pragma once

#include "Infrastructure/JavaBridge.h"

#include <ostream>
#include <set>

namespace Vesperloom {

struct Vibration {
    std::int64_t Milliseconds = 0;
    /// 0 when the call had none.
    int Amplitude = 0;

    bool operator==(const Vibration&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Vibration& vibration);

inline constexpr Vibration LightPulse{18, 55};
inline constexpr Vibration MediumPulse{32, 120};
inline constexpr Vibration HeavyPulse{55, 210};

/// A phone's Java side, with a vibrator and the consent library. Like a real one, it throws for a name it does not
/// know. Left alone, it consents at once and needs no form.
class ScriptedJavaBridge : public IJavaBridge {
public:
    int ApiLevel = 34;
    bool HasVibrator = true;
    std::vector<Vibration> Vibrations;

    bool CanRequestAds = true;
    bool PrivacyOptionsRequired = false;
    bool UpdatesByItself = true;
    bool DismissesFormsByItself = true;

    /// The methods that throw.
    std::set<std::string, std::less<>> Throwing;

    /// Every call to the consent library, with its plain arguments and with "ui:" before it on the UI thread.
    std::vector<std::string> ConsentCalls;

    // The library's answers to the latest request or form. They may be given from any thread, and more than once.
    void SucceedUpdate() const { updateSucceeded.Call("onConsentInfoUpdateSuccess"); }
    void FailUpdate(JavaValue error) const { updateFailed.Call("onConsentInfoUpdateFailure", error); }
    void DismissForm(JavaValue error = {}) const { formDismissed.Call("onConsentFormDismissed", error); }
    JavaObject ConsentError(int code, JavaValue message);

    JavaObject CurrentActivity() override;
    JavaObject FindClass(std::string_view className) override;
    JavaObject New(std::string_view className) override;
    JavaObject NewProxy(std::string_view interfaceName, std::string_view method, Callback callback) override;

private:
    class Object;
    using Member = std::function<JavaValue(const JavaArguments&)>;
    using Members = std::vector<std::pair<std::string, Member>>;

    JavaObject Make(std::string_view className, Members members);
    JavaObject Vibrator();
    JavaObject VibrationEffectClass();
    JavaObject ConsentLibraryClass();
    JavaObject ConsentInformation();

    bool onUiThread = false;
    JavaObject updateSucceeded;
    JavaObject updateFailed;
    JavaObject formDismissed;
};

} // namespace Vesperloom
