/*
 * Imitates the parts of Android and of the consent library that the game reaches through Java,
 * without a Java machine. A Java object here is a class name and a table of named functions, and
 * calls and field reads both end in a lookup in that table. The bridge hands out such objects, and
 * their functions read its public switches and record vibrations and consent calls in it.
 * Listeners passed in by the game are kept until an update or a form is answered, either at once
 * or when the test says so.
 */
#include "Support/ScriptedJavaBridge.h"

#include <algorithm>

#include <fmt/format.h>

namespace Vesperloom {

namespace {

// Besides naming classes, this prefix decides in Make whose calls are recorded.
const std::string ConsentPackage = "com.google.android.ump.";

// The value is fixed when the member is made, and the arguments are ignored. A member that must
// follow a later change of a switch needs a function of its own.
auto Returning(JavaValue value)
{
    return [value](const JavaArguments&) { return value; };
}

// Turns an action without a result into a member, which answers with an empty value as a void
// method does.
auto Doing(IJavaBridge::Callback action)
{
    return [action](const JavaArguments& arguments) {
        action(arguments);
        return JavaValue();
    };
}

// Only texts and flags are written out, each in its own parentheses. A method given true becomes
// "method(true)", while numbers and objects leave no trace, so a call with four objects is just
// its name.
std::string DescribeCall(std::string_view method, const JavaArguments& arguments)
{
    std::string call(method);
    for (const JavaValue& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument))
            call += fmt::format("({})", *text);
        else if (const auto* flag = std::get_if<bool>(&argument))
            call += fmt::format("({})", *flag);
    }
    return call;
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const Vibration& vibration)
{
    return stream << vibration.Milliseconds << " ms at " << vibration.Amplitude;
}

// Holds a reference to the bridge, which must therefore outlive the objects it has handed out.
class ScriptedJavaBridge::Object : public IJavaReference {
public:
    Object(ScriptedJavaBridge& owner, std::string_view name, Members all, bool noteCalls)
        : bridge(owner), className(name), members(std::move(all)), notesCalls(noteCalls)
    {}

    /// The argument, which must be of that class.
    static JavaObject Expect(const JavaValue& argument, const std::string& expectedClass)
    {
        // The cast is unchecked. It holds because Make and NewProxy wrap nothing but this class,
        // so objects from another bridge implementation must not be passed in.
        const auto object = FromJava<JavaObject>(argument);
        if (static_cast<Object&>(object.Reference()).className != expectedClass)
            throw JavaError("The argument is no " + expectedClass);
        return object;
    }

    // Fields share the table with methods, so reading one can also be recorded or made to throw.
    JavaValue Field(std::string_view name) override { return Call(name, {}); }

    JavaValue Call(std::string_view method, const JavaArguments& arguments) override
    {
        // Recorded before the lookup, so a call that then throws is still listed. The "ui:" prefix
        // shows that it was made inside runOnUiThread.
        if (notesCalls)
            bridge.ConsentCalls.push_back((bridge.onUiThread ? "ui:" : "") + DescribeCall(method, arguments));
        // A name in Throwing fails on objects of every class, with the same error as a member that
        // does not exist.
        const auto member = std::ranges::find(members, method, &Members::value_type::first);
        if (member == members.end() || bridge.Throwing.contains(method))
            throw JavaError(fmt::format("{} broke", method));
        return member->second(arguments);
    }

private:
    ScriptedJavaBridge& bridge;
    std::string className;
    Members members;
    bool notesCalls;
};

JavaObject ScriptedJavaBridge::CurrentActivity()
{
    // Any other service, or a device without a vibrator, gives an empty value rather than an
    // error.
    const auto getSystemService = [this](const JavaArguments& arguments) {
        return HasVibrator && FromJava<std::string>(arguments.at(0)) == "vibrator" ? Vibrator() : JavaValue();
    };
    // The runnable runs at once on the calling thread, before runOnUiThread returns. Only the flag
    // tells its calls apart from others.
    const auto runOnUiThread = [this](const JavaArguments& arguments) {
        onUiThread = true;
        Object::Expect(arguments.at(0), "java.lang.Runnable").Call("run");
        onUiThread = false;
    };
    return Make("android.app.Activity",
                {{"getSystemService", getSystemService}, {"runOnUiThread", Doing(runOnUiThread)}});
}

JavaObject ScriptedJavaBridge::FindClass(std::string_view className)
{
    if (className == "android.os.Build$VERSION")
        return Make(className, {{"SDK_INT", Returning(ApiLevel)}});
    // Android has this class from API level 26 on. Below that the lookup throws, as on an old
    // device, and only the plain vibrate call is left.
    if (className == "android.os.VibrationEffect" && ApiLevel >= 26)
        return VibrationEffectClass();
    if (className == ConsentPackage + "UserMessagingPlatform")
        return ConsentLibraryClass();
    throw JavaError(fmt::format("There is no class {}", className));
}

JavaObject ScriptedJavaBridge::New(std::string_view className)
{
    if (className != ConsentPackage + "ConsentRequestParameters$Builder")
        throw JavaError(fmt::format("There is no class {}", className));
    // The setters return an empty value and not the builder, so their calls cannot be chained. The
    // name of the built object is the one that requestConsentInfoUpdate checks for.
    return Make(className, {{"setTagForUnderAgeOfConsent", Returning({})},
                            {"setAdMobAppId", Returning({})},
                            {"build", Returning(Make("ConsentRequestParameters", {}))}});
}

JavaObject ScriptedJavaBridge::NewProxy(std::string_view interfaceName, std::string_view method, Callback callback)
{
    // The proxy answers to this one method. Its calls are not recorded even for a consent
    // listener, so ConsentCalls holds what the game asks and not what the bridge answers.
    const Members members = {{std::string(method), Doing(std::move(callback))}};
    return JavaObject(std::make_shared<Object>(*this, interfaceName, members, false));
}

JavaObject ScriptedJavaBridge::ConsentError(int code, JavaValue message)
{
    // The name lacks the package prefix, so reading the error adds nothing to ConsentCalls.
    return Make("FormError", {{"getErrorCode", Returning(code)}, {"getMessage", Returning(message)}});
}

JavaObject ScriptedJavaBridge::Make(std::string_view className, Members members)
{
    const bool noteCalls = className.starts_with(ConsentPackage);
    return JavaObject(std::make_shared<Object>(*this, className, std::move(members), noteCalls));
}

JavaObject ScriptedJavaBridge::Vibrator()
{
    // Takes both forms of the Java method: an effect made by createOneShot, whose two fields are
    // read back, or a bare duration in milliseconds, which leaves the amplitude at its default.
    const auto vibrate = [this](const JavaArguments& arguments) {
        if (const auto* effect = std::get_if<JavaObject>(&arguments.at(0)))
            Vibrations.push_back({effect->Field<std::int64_t>("duration"), effect->Field<int>("amplitude")});
        else
            Vibrations.push_back({FromJava<std::int64_t>(arguments.at(0))});
    };
    return Make("android.os.Vibrator", {{"vibrate", Doing(vibrate)}});
}

JavaObject ScriptedJavaBridge::VibrationEffectClass()
{
    // Keeps the arguments under the field names that Vibrator reads, the duration first and the
    // amplitude second.
    const auto createOneShot = [this](const JavaArguments& arguments) {
        return Make("OneShot", {{"duration", Returning(arguments.at(0))}, {"amplitude", Returning(arguments.at(1))}});
    };
    return Make("android.os.VibrationEffect", {{"createOneShot", createOneShot}});
}

JavaObject ScriptedJavaBridge::ConsentLibraryClass()
{
    // Serves both form methods. The listener is stored before the form is dismissed, since
    // DismissForm may come within this call or later from the test.
    const auto showForm = [this](const JavaArguments& arguments) {
        Object::Expect(arguments.at(0), "android.app.Activity");
        formDismissed = Object::Expect(arguments.at(1), ConsentPackage + "ConsentForm$OnConsentFormDismissedListener");
        if (DismissesFormsByItself)
            DismissForm();
    };
    return Make(ConsentPackage + "UserMessagingPlatform", {{"getConsentInformation", Returning(ConsentInformation())},
                                                           {"loadAndShowConsentFormIfRequired", Doing(showForm)},
                                                           {"showPrivacyOptionsForm", Doing(showForm)}});
}

JavaObject ScriptedJavaBridge::ConsentInformation()
{
    const std::string className = ConsentPackage + "ConsentInformation";
    // The success listener comes third and the failure listener fourth, and a swapped pair fails
    // the class check. With UpdatesByItself, the answer arrives before the request returns.
    const auto requestUpdate = [this, className](const JavaArguments& arguments) {
        Object::Expect(arguments.at(0), "android.app.Activity");
        Object::Expect(arguments.at(1), "ConsentRequestParameters");
        updateSucceeded = Object::Expect(arguments.at(2), className + "$OnConsentInfoUpdateSuccessListener");
        updateFailed = Object::Expect(arguments.at(3), className + "$OnConsentInfoUpdateFailureListener");
        if (UpdatesByItself)
            SucceedUpdate();
    };
    // Reads the switch on each call, as canRequestAds does below, so a test can change either
    // while the game holds this object.
    const auto optionsStatus = [this](const JavaArguments&) {
        return Make("Status", {{"name", Returning(PrivacyOptionsRequired ? "REQUIRED" : "NOT_REQUIRED")}});
    };
    return Make(className, {{"requestConsentInfoUpdate", Doing(requestUpdate)},
                            {"isConsentFormAvailable", Returning(true)},
                            {"canRequestAds", [this](const JavaArguments&) { return CanRequestAds; }},
                            {"getPrivacyOptionsRequirementStatus", optionsStatus}});
}

} // namespace Vesperloom
