#pragma once
// The parts of the clash report: the walk's heading levels and counters,
// the clashes of one element, the primary-clash rule, the header lines and
// the summary.
// Implemented in report_clashes.cpp, report_header.cpp and
// report_summary.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

inline constexpr int32_t kReportHeadingLevels = 20;
// Counter entries (from 1): kind x 6 + k for the six pair classes, 19 not
// proven, 20 significant elements checked, 21 those with clashes.
inline constexpr int32_t kNotProvenCounter = 19;
inline constexpr int32_t kCheckedCounter = 20;
inline constexpr int32_t kClashingCounter = 21;
using ReportCounters = std::array<int32_t, 21>;

// A clash already reported against a significant owner at a heading.
struct PrimaryRecord {
    std::array<int32_t, 2> owner{};
    int32_t code = 0;
    std::array<float, 3> position{};
};

// A heading level of the walk: its element, its type when that is one of
// the significant types (negative until its name is written), whether it
// was counted as checked (1) or as having clashes (2), and the clashes
// reported against each owner below it.
struct ReportHeading {
    std::array<int32_t, 2> reference{};
    int32_t significantType = 0;
    int32_t countedMark = 0;
    std::vector<PrimaryRecord> primaries;
};

struct ReportWalk {
    int32_t mode = 1;
    bool silent = false;
    std::array<float, 12> site{};
    std::vector<ReportHeading> levels;
    // Clashes against owners when no heading is open.
    std::vector<PrimaryRecord> unheaded;
    ReportCounters counters1{};
    ReportCounters counters2{};
};

// Reports the clashes (mode 1) or approvals (2, 3 moved only) of the
// current element, itself and then its tube, as asked.
void CRCLSH(bool tube_too, bool itself, ReportWalk& walk);
// True when the clash with the other element is not primary: one of the
// same owner that covers the code was reported (near enough) already;
// otherwise it is recorded.
bool CRMULT(std::span<const int32_t, 2> other, std::vector<PrimaryRecord>& primaries, int32_t code,
            std::span<const float, 3> position);
// The element's significant owner: itself or its nearest owner of a
// significant type; itself when the climb fails.
void SIGOWN(std::span<const int32_t, 2> reference, std::array<int32_t, 2>& owner);
// Whether the type's significant flag is set (or cannot be read).
bool significant_type(int32_t type);
// Counts a result code's kind and pair.
void CRINC(int32_t kind, int32_t pair, ReportCounters& counters);
// The summary of the counters.
void CRSUM(const ReportCounters& counters, int32_t mode, bool primary);

// The header of a report of the count triples of the items element.
void CRHEAD(int32_t items, int32_t count, int32_t mode);
void CQTYPE(int32_t mode);
void CQTOU(float overlap, float gap);
void CQCLEA(float clearance);
void CQVOL(std::span<const float, 6> box);
void CQBRAN(int32_t option);
void CQIGNO(std::span<const int32_t> types);
void CQOBS(int32_t list);

}  // namespace krv
