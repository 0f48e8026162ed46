#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

namespace Vesperloom {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float RadiansPerDegree = Pi / 180;

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Goes from `from` to `to` as `t` goes from 0 to 1, and stays there beyond.
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}

constexpr float MoveTowards(float current, float target, float maxStep)
{
    return std::clamp(target, current - maxStep, current + maxStep);
}

/// The nearest integer, halves going to the even one. Stops at the limits of the type.
inline std::int32_t RoundToEven(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(value))
        return 0;
    return static_cast<std::int32_t>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

/// A sum that stops at the limits of its type.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b)
{
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// A product that stops at the limits of its type.
template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b)
{
    T product{};
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

struct Vec2 {
    float X = 0;
    float Y = 0;

    constexpr float LengthSquared() const { return X * X + Y * Y; }
    float Length() const { return std::sqrt(LengthSquared()); }

    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {X / other.X, Y / other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// The same extent on both axes: a square size or a uniform scale.
constexpr Vec2 Square(float side)
{
    return {side, side};
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// An axis-aligned rectangle; Y points up.
struct Box {
    Vec2 Min;
    Vec2 Max;

    static constexpr Box Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }
    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Centre() const { return (Min + Max) / 2; }

    /// The point at those fractions of the width and height.
    constexpr Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }

    constexpr bool Contains(Vec2 point) const
    {
        return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
    }

    constexpr bool operator==(const Box&) const = default;
};

/// Scale, rotation and translation in the plane.
struct Affine {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale)
    {
        if (degrees == 0)
            return {{scale.X, 0}, {0, scale.Y}, position};
        const float cosine = std::cos(degrees * RadiansPerDegree);
        const float sine = std::sin(degrees * RadiansPerDegree);
        return {Vec2{cosine, sine} * scale.X, Vec2{-sine, cosine} * scale.Y, position};
    }

    constexpr Vec2 Direction(Vec2 vector) const { return AxisX * vector.X + AxisY * vector.Y; }
    constexpr Vec2 Point(Vec2 point) const { return Direction(point) + Origin; }

    /// The point that Point() maps to `point`; the origin when the transform has collapsed.
    constexpr Vec2 InversePoint(Vec2 point) const
    {
        const float determinant = AxisX.X * AxisY.Y - AxisY.X * AxisX.Y;
        if (determinant == 0)
            return {};
        const Vec2 offset = point - Origin;
        return Vec2{offset.X * AxisY.Y - offset.Y * AxisY.X, offset.Y * AxisX.X - offset.X * AxisX.Y} / determinant;
    }

    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.AxisX), Direction(inner.AxisY), Point(inner.Origin)};
    }
};

/// Red, green, blue and straight alpha, each 0 to 1.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Transparent{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

} // namespace Vesperloom
