#pragma once
// The CPU report of the profile: per routine its CPU and self CPU, the same
// adjusted for the cost of tracing (the fudge factors), and its call counts;
// then totals, the profile clock and the fudge factors. As text, or laid out
// on a channel's line with column moves.
#include <cstdint>
#include <string>
#include <vector>

class IO_Channel;

namespace krv {

struct RoutineProfile {
    std::string name;
    double inclusive_cpu = 0.0;
    double child_cpu = 0.0;
    int64_t calls = 0;
    int64_t direct_calls = 0;
    int64_t descendant_calls = 0;
};

struct CpuReport {
    std::vector<RoutineProfile> routines;  // in ascending order of name
    double fudge_factor_1 = 0.0;           // tracing cost per call, inside the routine
    double fudge_factor_2 = 0.0;           // tracing cost per call, outside it
    double total_cpu = 0.0;                // the profile clock's CPU seconds
    double elapsed = 0.0;                  // and its wall seconds
};

// The four figures of a routine, each 0 when it would be negative.
struct CpuFigures {
    double cpu = 0.0;
    double self = 0.0;
    double adjusted = 0.0;
    double adjusted_self = 0.0;
};
CpuFigures cpu_figures(const RoutineProfile& routine, double fudge_factor_1, double fudge_factor_2);

// Lines separated by new lines, each ended by one.
std::string cpu_report_text(const CpuReport& report);
void put_cpu_report(IO_Channel& channel, const CpuReport& report);

}  // namespace krv
