#pragma once

class VerdantineParameterFloat;

/** Turns lengths given for the editor's base size into lengths at its current size.

    A cheap view of the "uiscale" parameter, passed by value and read afresh at every call. Without
    a parameter the factor is 1. Any thread.
*/
class UiScale
{
public:
    /** Implicit, so that the parameter (or nullptr) can be passed wherever a scale is wanted. */
    UiScale (VerdantineParameterFloat* scaleParameter = nullptr) noexcept // NOLINT(*-explicit-*)
        : parameter (scaleParameter)
    {
    }

    [[nodiscard]] float factor() const noexcept;

    [[nodiscard]] float scaled (float baseLength) const noexcept { return baseLength * factor(); }

    /** The scaled length in whole pixels, truncated toward zero. */
    [[nodiscard]] int pixels (float baseLength) const noexcept
    {
        return static_cast<int> (scaled (baseLength));
    }

    /** May be null. */
    [[nodiscard]] VerdantineParameterFloat* getParameter() const noexcept { return parameter; }

private:
    VerdantineParameterFloat* parameter;
};
