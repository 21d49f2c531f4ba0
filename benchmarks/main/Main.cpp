/*
 * Runs the benchmarks and judges the ratios declared alongside them. Ratio objects at namespace
 * scope add themselves to a shared list before main starts. While the benchmarks run, the reporter
 * keeps the best time for each name, and afterwards it looks up both sides of each ratio and
 * prints the result. The exit code is 0 if nothing failed and no goal was missed, 1 otherwise, and
 * 2 for unknown arguments.
 */
#include "benchmarks/main/Ratio.h"
#include "tests/helpers/Sandbox.h"

#include <benchmark/benchmark.h>

#include <iomanip>
#include <iostream>
#include <map>
#include <optional>

namespace
{
struct DeclaredRatio
{
    std::string description, numerator, denominator;
    Ratio::Goal goal;
    double limit;

    /** Instead of a benchmark's time. */
    std::optional<double> fixedDenominator;
};

// A local static, because the ratios register from other source files during static
// initialisation, whose order across files is not fixed. The first call creates the list,
// whichever file makes it.
std::vector<DeclaredRatio>& declaredRatios()
{
    static std::vector<DeclaredRatio> ratios;
    return ratios;
}

/** Prints as usual, and remembers each benchmark's best time. */
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter (OO_None) {}

    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);

        for (const auto& run : runs)
        {
            anyFailed = anyFailed || run.error_occurred;

            // Repetitions also yield aggregate runs such as mean and standard deviation, which
            // must not count as times.
            if (run.run_type == Run::RT_Iteration && ! run.error_occurred)
                remember (run);
        }
    }

    /** Returns whether every benchmark ran and every goal was met. */
    bool printRatios() const
    {
        auto allMet = ! anyFailed;
        std::cout << '\n' << std::fixed << std::setprecision (2);

        for (const auto& [description, numerator, denominator, goal, limit, fixedDenominator] :
             declaredRatios())
        {
            // A benchmark left out by a filter makes its ratios unmeasured, which does not fail
            // the run. A fixed denominator needs no recorded time.
            if (! bestSeconds.contains (numerator)
                || ! (fixedDenominator.has_value() || bestSeconds.contains (denominator)))
            {
                std::cout << description << ": not measured\n";
                continue;
            }

            const auto ratio =
                bestSeconds.at (numerator)
                / (fixedDenominator.has_value() ? *fixedDenominator : bestSeconds.at (denominator));
            std::cout << description << ": " << ratio;

            if (goal != Ratio::reportOnly)
            {
                // Compares the unrounded ratio, so 1.504 against a limit of 1.5 prints as 1.50 and
                // is still missed.
                const auto met = goal == Ratio::atLeast ? ratio >= limit : ratio <= limit;
                std::cout << (goal == Ratio::atLeast ? " (at least " : " (at most ") << limit
                          << (met ? ")" : ") MISSED");
                allMet = allMet && met;
            }

            std::cout << '\n';
        }

        return allMet;
    }

private:
    void remember (const Run& run)
    {
        const auto& name = run.run_name;
        // CPU time is the library's default and has an empty time type. Real and manual time both
        // arrive in the real total.
        const auto total = name.time_type.empty() || name.time_type == "process_time"
                               ? run.cpu_accumulated_time
                               : run.real_accumulated_time;
        const auto seconds = total / static_cast<double> (run.iterations);
        // Leaves out the name's other parts, such as iterations and repetitions, so that a ratio
        // can say just "save/10000".
        const auto key = name.function_name + (name.args.empty() ? "" : "/" + name.args);

        auto& best = bestSeconds.try_emplace (key, seconds).first->second;
        best = std::min (best, seconds);
    }

    std::map<std::string, double> bestSeconds;
    bool anyFailed = false;
};
} // namespace

Ratio::Ratio (std::string description,
              std::string numerator,
              std::string denominator,
              Goal goal,
              double limit)
{
    declaredRatios().push_back ({ std::move (description), std::move (numerator),
                                  std::move (denominator), goal, limit, std::nullopt });
}

Ratio::Ratio (
    std::string description, std::string numerator, FixedTime denominator, Goal goal, double limit)
{
    declaredRatios().push_back (
        { std::move (description), std::move (numerator), {}, goal, limit, denominator.seconds });
}

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 2;

    const Sandbox sandbox;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
    return reporter.printRatios() ? 0 : 1;
}
