#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vesperloom {

class IJavaReference;
class JavaObject;

/// An argument or a result of a Java call. The empty value is null, or the result of a void method.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

/// A Java exception, a missing class or member, or a result of the wrong type.
class JavaError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A Java object, a class (whose members are the static ones) or null. The last copy releases the reference.
/// Every call may throw JavaError.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<IJavaReference> held) : reference(std::move(held)) {}

    explicit operator bool() const { return reference != nullptr; }

    /// The bridge's own side of the object. Throws for null.
    IJavaReference& Reference() const;

    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, Arguments... arguments) const;

    template <class Result>
    Result Field(std::string_view name) const;

private:
    std::shared_ptr<IJavaReference> reference;
};

/// What a bridge puts behind a JavaObject.
class IJavaReference {
public:
    virtual ~IJavaReference() = default;

    virtual JavaValue Call(std::string_view method, const JavaArguments& arguments) = 0;
    virtual JavaValue Field(std::string_view name) = 0;
};

/// The way to Android's Java classes, from any thread. Every call may throw JavaError.
class IJavaBridge {
public:
    using Callback = std::function<void(const JavaArguments&)>;

    virtual ~IJavaBridge() = default;

    virtual JavaObject CurrentActivity() = 0;
    virtual JavaObject FindClass(std::string_view className) = 0;
    virtual JavaObject New(std::string_view className) = 0;

    /// Implements an interface of one method. Java may call it on any thread, any number of times, at any later time.
    virtual JavaObject NewProxy(std::string_view interfaceName, std::string_view method, Callback callback) = 0;
};

/// Only an object and an optional string may be null.
template <class T>
T FromJava(const JavaValue& value)
{
    const bool isNull = std::holds_alternative<std::monostate>(value);
    if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return isNull ? T() : FromJava<std::string>(value);
    } else if constexpr (!std::is_void_v<T>) {
        if (const T* held = std::get_if<T>(&value))
            return *held;
        if (isNull && std::is_same_v<T, JavaObject>)
            return {};
        throw JavaError("A Java value has an unexpected type.");
    }
}

inline IJavaReference& JavaObject::Reference() const
{
    if (!reference)
        throw JavaError("A null Java object was used.");
    return *reference;
}

template <class Result, class... Arguments>
Result JavaObject::Call(std::string_view method, Arguments... arguments) const
{
    return FromJava<Result>(Reference().Call(method, {JavaValue(std::move(arguments))...}));
}

template <class Result>
Result JavaObject::Field(std::string_view name) const
{
    return FromJava<Result>(Reference().Field(name));
}

} // namespace Vesperloom
