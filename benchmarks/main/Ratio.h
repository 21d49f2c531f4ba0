#pragma once

#include <string>

/** A ratio of two benchmarks' times, printed when the run ends. Declare one at namespace scope:

        const Ratio speedUp { "Plain model / engine", "plainModel", "engine/512", Ratio::atLeast, 4
   };

    The names are the benchmarks' with their arguments. Each time is the best of its repetitions,
    and CPU time unless the benchmark asks for real or manual time. The denominator may also be a
    fixed time.
*/
struct Ratio
{
    enum Goal
    {
        atLeast,
        atMost,
        reportOnly
    };

    Ratio (std::string description,
           std::string numerator,
           std::string denominator,
           Goal goal = reportOnly,
           double limit = 0.0);

    /** A time that the product has to keep to, such as one tick of the editor. */
    struct FixedTime
    {
        double seconds;
    };

    /** The benchmark's time as a share of that. */
    Ratio (std::string description,
           std::string numerator,
           FixedTime denominator,
           Goal goal = reportOnly,
           double limit = 0.0);
};

/** The editor's widgets share a timer of 20 Hz: what the message thread does at one go should fit
    between two of its ticks. */
inline constexpr Ratio::FixedTime editorTick { 0.05 };
