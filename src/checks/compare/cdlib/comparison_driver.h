#pragma once
// The chunk-set comparison driver: the reference side walked region by
// region and seed by seed, the chunks of both sides grown around each seed,
// paired and compared, differences reported, and each seed's match record
// handed to the match callback; the run's counters and its summary.
// Implemented in comparison_engine.cpp, seed_pairing.cpp and
// comparison_summary.cpp.
#include <cstdint>
#include <string>
#include <span>
#include <string_view>

namespace krv {

// The chunker's answers the driver and the entry points meet.
namespace chunker_answer {
inline constexpr int32_t kNoSeed = -7300;
inline constexpr int32_t kNoBorder = -7301;
inline constexpr int32_t kSeedNotFound = 7301;
}  // namespace chunker_answer

// The match callback: the match record, its six list handles, a status.
using MatchCallback = void(int32_t& record, std::span<int32_t, 6> lists, int32_t& status);

// The shared record of a run.
struct ComparisonStatistics {
    int32_t matched_chunks = 0;
    int32_t matched_target_objects = 0;
    int32_t ref_chunks = 0;
    int32_t ref_objects = 0;
    int32_t regions = 0;
    int32_t matched_ref_objects = 0;
    int32_t target_objects = 0;
    int32_t target_chunks = 0;
    MatchCallback* callback = nullptr;
    int32_t area = 0;
};
ComparisonStatistics& comparison_counters();
// Adds to a counter; a total beyond 32 bits throws std::overflow_error,
// which the entry point reports as the driver's internal failure.
void add_count(int32_t& counter, int64_t amount);

// Makes the engine area "Zezave/CDINIT" and sets the match callback.
void CDINIT();
void CDCOMP(int32_t ref_context, int32_t target_context, std::string_view seed, bool once, bool& equivalent,
            int32_t& results, int32_t& status);
void CDSUMY(bool equivalent, int32_t& status);

}  // namespace krv
