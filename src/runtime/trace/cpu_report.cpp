/*
 * Turns a gathered profile into a table, either as one string or laid out on a channel. Both forms
 * take a routine's counts and times, subtract the tracing cost by means of the report's two fudge
 * factors, and print the result beside the raw figures. The totals row is summed from those same
 * per-routine figures. Nothing is kept between calls, so the report passed in decides the whole
 * output.
 */
#include "runtime/trace/cpu_report.h"

#include <algorithm>
#include <cstdio>

#include "runtime/output/io_channel.h"

namespace krv {
namespace {

constexpr std::size_t kRoutineNameField = 38;

// snprintf into a string of the size it needs (a double in %f can be long).
template <typename... Values>
std::string formatted(const char* format, Values... values) {
    // The first pass only measures. Its count leaves out the terminating null, so the buffer is
    // made one longer for the second pass and trimmed afterwards. An error (negative) or an empty
    // result gives an empty string.
    const int n = std::snprintf(nullptr, 0, format, values...);
    if (n <= 0) return {};
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, values...);
    text.resize(static_cast<std::size_t>(n));
    return text;
}

std::string padded_name(std::string name) {
    // A name longer than the field is kept whole and pushes its figures to the right.
    if (name.size() < kRoutineNameField) name.resize(kRoutineNameField, ' ');
    return name;
}

struct Totals {
    CpuFigures figures;
    int64_t calls = 0;
    int64_t direct_calls = 0;
};

// Sums figures that are already held at 0 or above: adjusted values of 0.5 and -0.2 total 0.5, not
// 0.3. Inclusive CPU of a callee also lies within its caller's, so the CPU total can exceed the
// profile clock. Descendant calls are not summed, as a nested call is counted once for every
// routine above it.
Totals totals_of(const CpuReport& report) {
    Totals totals;
    for (const RoutineProfile& routine : report.routines) {
        const CpuFigures f = cpu_figures(routine, report.fudge_factor_1, report.fudge_factor_2);
        totals.figures.cpu += f.cpu;
        totals.figures.self += f.self;
        totals.figures.adjusted += f.adjusted;
        totals.figures.adjusted_self += f.adjusted_self;
        totals.calls += routine.calls;
        totals.direct_calls += routine.direct_calls;
    }
    return totals;
}

std::string figures_text(const CpuFigures& f) {
    return formatted("%0.3f / %0.3f ! %0.3f / %0.3f", f.cpu, f.self, f.adjusted, f.adjusted_self);
}

void append(IO_Channel& channel, const std::string& text) { channel.Append(text); }

// Asks for width 9 for each figure, while the text form sets no minimum width, so its columns
// shift with the size of the values.
void put_figures(IO_Channel& channel, const CpuFigures& f) {
    constexpr int32_t kWidth = 9;
    constexpr int32_t kDecimals = 3;
    channel.Append(f.cpu, kWidth, kDecimals);
    append(channel, "/");
    channel.Append(f.self, kWidth, kDecimals);
    append(channel, " ! ");
    channel.Append(f.adjusted, kWidth, kDecimals);
    append(channel, "/");
    channel.Append(f.adjusted_self, kWidth, kDecimals);
}

}  // namespace

CpuFigures cpu_figures(const RoutineProfile& r, double f1, double f2) {
    const auto calls = static_cast<double>(r.calls);
    const auto direct = static_cast<double>(r.direct_calls);
    const auto descendants = static_cast<double>(r.descendant_calls);
    CpuFigures f;
    f.cpu = r.inclusive_cpu;
    f.self = r.inclusive_cpu - r.child_cpu;
    // A routine's own calls carry factor 1 inside its time; a descendant's call lies wholly inside
    // it and carries both factors. With 1.0 s, 10 calls, 6 descendants and factors 0.01 and 0.02,
    // this gives 1.0 - 0.1 - 0.18 = 0.72.
    f.adjusted = r.inclusive_cpu - calls * f1 - (f1 + f2) * descendants;
    // The child CPU already contains the children's factor 1, so only factor 2 is taken off per
    // direct call. With 4 direct calls and 0.3 s of child CPU, the same example gives 1.0 - 0.1 -
    // 0.08 - 0.3 = 0.52.
    f.adjusted_self = r.inclusive_cpu - calls * f1 - direct * f2 - r.child_cpu;
    for (double* figure : {&f.cpu, &f.self, &f.adjusted, &f.adjusted_self}) *figure = std::max(*figure, 0.0);
    return f;
}

std::string cpu_report_text(const CpuReport& report) {
    std::string text = "\n" + std::string(kRoutineNameField, ' ') + "C.P.U.          Adjusted CPU    Calls\n\n";
    for (const RoutineProfile& routine : report.routines) {
        text += padded_name(routine.name);
        text += figures_text(cpu_figures(routine, report.fudge_factor_1, report.fudge_factor_2));
        // The casts match %lld exactly, since int64_t is plain long on some platforms.
        text += formatted(" ! %lld / %lld / %lld\n", static_cast<long long>(routine.calls),
                          static_cast<long long>(routine.direct_calls),
                          static_cast<long long>(routine.descendant_calls));
    }
    const Totals totals = totals_of(report);
    text += padded_name("Totals");
    text += figures_text(totals.figures);
    text += formatted(" ! %lld / %lld\n\n", static_cast<long long>(totals.calls),
                      static_cast<long long>(totals.direct_calls));
    text += formatted("Total CPU = %.1f Elapsed Time = %.1f\n", report.total_cpu, report.elapsed);
    text += formatted("Fudge Factor 1 = %.7f Fudge Factor 2 = %.7f\n", report.fudge_factor_1,
                      report.fudge_factor_2);
    return text;
}

void put_cpu_report(IO_Channel& channel, const CpuReport& report) {
    if (!channel.valid()) return;
    // Changing the name field's width moves the figures in both forms, but the heading columns
    // below are fixed numbers and must be changed with it.
    constexpr int32_t kFiguresColumn = static_cast<int32_t>(kRoutineNameField);
    channel.Flush();
    channel.Flush();
    channel.MoveOn(43);
    append(channel, "C.P.U.");
    channel.MoveOn(60);
    append(channel, "Adjusted CPU");
    channel.MoveOn(80);
    append(channel, "Calls");
    channel.Flush();
    channel.Flush();
    for (const RoutineProfile& routine : report.routines) {
        append(channel, routine.name);
        channel.MoveOn(kFiguresColumn);
        put_figures(channel, cpu_figures(routine, report.fudge_factor_1, report.fudge_factor_2));
        append(channel, " ! " + std::to_string(routine.calls) + " / " + std::to_string(routine.direct_calls) +
                            " / " + std::to_string(routine.descendant_calls));
        channel.Flush();
    }
    const Totals totals = totals_of(report);
    append(channel, "Totals");
    channel.MoveOn(kFiguresColumn);
    put_figures(channel, totals.figures);
    append(channel, " ! " + std::to_string(totals.calls) + " / " + std::to_string(totals.direct_calls));
    channel.Flush();
    channel.Flush();
    append(channel, "Total CPU = ");
    channel.Append(report.total_cpu, 11, 1);
    append(channel, " Elapsed Time = ");
    channel.Append(report.elapsed, 11, 1);
    channel.Flush();
    append(channel, "Fudge Factor 1 = ");
    channel.Append(report.fudge_factor_1, 9, 7);
    append(channel, " Fudge Factor 2 = ");
    channel.Append(report.fudge_factor_2, 9, 7);
    channel.Flush();
}

}  // namespace krv
