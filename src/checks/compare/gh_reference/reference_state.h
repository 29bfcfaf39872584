#pragma once
// What the reference driver's routines share: the state record's words, the
// driver's process-wide record (its driver record and chain area), and the
// element reads every step makes, each turning a kernel error into a status
// and clearing it.
#include <cstdint>
#include <span>
#include <vector>

#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/mglib/kept_element.h"
#include "database/kernel/interface/current_element_calls.h"

namespace krv::reference_graph {

// The state record (the graph's private word).
namespace word {
inline constexpr int32_t kMarker = 1;
inline constexpr int32_t kIndex = 2;        // element reference -> mark bits
inline constexpr int32_t kComparable = 3;   // entries of the index
inline constexpr int32_t kLabelled = 4;     // two words per labelled element
inline constexpr int32_t kLabels = 5;
inline constexpr int32_t kDatabase = 6;
inline constexpr int32_t kWords = 6;
}  // namespace word

// A chain record of the chain area.
namespace chain {
inline constexpr int32_t kRepresentative = 1;
inline constexpr int32_t kStart = 3;
inline constexpr int32_t kEnd = 5;
inline constexpr int32_t kCount = 7;
inline constexpr int32_t kFirstLink = 8;
// The closure cache's first value word for a link merged into a chain.
inline constexpr int32_t kCacheTag = -1;
}  // namespace chain

struct DriverState {
    int32_t driver = 0;
    int32_t chain_area = 0;
};
DriverState& driver_state();

// Keeps the current-element stack across a step.
class KeptStack {
public:
    KeptStack();
    ~KeptStack();
    KeptStack(const KeptStack&) = delete;
    KeptStack& operator=(const KeptStack&) = delete;

private:
    int32_t number_ = 0;
    bool kept_ = false;
};

using settings_reads::take_kernel_error;
// The kernel's error when no member lies in the direction moved.
inline constexpr int32_t kNoMoreMembers = 6;
constexpr bool is_null(std::span<const int32_t, 2> r) { return r[0] == 0 && r[1] == 0; }

// Each false, its error cleared, when the kernel could not.
bool go_to(std::span<const int32_t, 2> element);
bool kind_of(std::span<const int32_t, 2> element, int32_t& kind);
bool reference_of(std::span<const int32_t, 2> element, int32_t attribute, ReferenceId& reference);
// The owner: for a connection, the item it belongs to.
bool owner_of(std::span<const int32_t, 2> element, ReferenceId& owner);
// The element's connection members, in member order.
bool connections_of(std::span<const int32_t, 2> item, std::vector<ReferenceId>& connections);
// A link's own ends, null for none.
bool plain_ends(std::span<const int32_t, 2> link, ReferenceId& in, ReferenceId& out);

// The closure cache. A removed entry holds the null reference, which for a
// link means no chain (a connection's null far side is a real answer).
bool cache_get(std::span<const int32_t, 2> key, ReferenceId& value);
bool cache_put(std::span<const int32_t, 2> key, std::span<const int32_t, 2> value);
// The chain record of a link, 0 when it is in none; status 4 when its cache
// value is no chain of the current area.
int32_t chain_of(std::span<const int32_t, 2> link, int32_t& status);
ReferenceId chain_pair(int32_t record, int32_t at);

}  // namespace krv::reference_graph
