// The far side of a connection: what it is joined to, seen past excluded
// items. A line through excluded items is walked to the next comparable
// element, and the links met on the way become one chain.
#include <algorithm>
#include <set>
#include <vector>

#include "checks/compare/gh_reference/reference_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

using namespace reference_graph;
using reference_status::kDatabase;

namespace {

constexpr int32_t kConnectedTo = name_code("CLINK");
constexpr int32_t kCacheFailure = 4;

// Whether the walk passes through the item a connection belongs to: only an
// item that is not comparable (an excluded one) is passed.
bool passes_through(std::span<const int32_t, 2> item, int32_t& status) {
    if (is_null(item)) return false;
    int32_t kind = 0;
    if (!kind_of(item, kind)) {
        status = kDatabase;
        return false;
    }
    if (kind != reference_kind::kItem) return false;
    bool comparable = true;
    GHRSIG(item, comparable, status);
    return status == 0 && !comparable;
}

// The end of the link other than the connection.
ReferenceId other_end(std::span<const int32_t, 2> link, std::span<const int32_t, 2> from, int32_t& status) {
    ReferenceId in{};
    ReferenceId out{};
    if (!plain_ends(link, in, out)) {
        status = kDatabase;
        return {};
    }
    return in[0] == from[0] && in[1] == from[1] ? out : in;
}

class Walk {
public:
    Walk(std::span<const int32_t, 2> start, int32_t& status) : start_{start[0], start[1]}, status_(status) {}

    // Adds a link met on the way; the first real one represents the chain.
    void add(const ReferenceId& link, std::span<const int32_t, 2> through) {
        const bool real = GHRLIR(link);
        if (real && has_real_) GHRCLA(last_real_, link, through, status_);
        if (real && !has_real_) representative_ = link;
        if (links_.empty() && !real) representative_ = link;
        if (real) {
            has_real_ = true;
            last_real_ = link;
        }
        links_.push_back(link);
    }
    bool empty() const { return links_.empty(); }
    bool has_real() const { return has_real_; }
    const ReferenceId& representative() const { return representative_; }

    // Keeps the chain in the chain area and the cache; false when it cannot.
    bool keep(const ReferenceId& end) {
        const int32_t area = driver_state().chain_area;
        int32_t record = 0;
        const auto n = static_cast<int32_t>(links_.size());
        if (area > 0) HCRTEL(area, chain::kFirstLink - 1 + 2 * n, 0, record);
        if (record == 0) return false;
        std::vector<int32_t> words{representative_[0], representative_[1], start_[0], start_[1], end[0], end[1], n};
        for (const ReferenceId& link : links_) words.insert(words.end(), link.begin(), link.end());
        HPUTIA(record, 1, words, static_cast<int32_t>(words.size()));
        const ReferenceId member{chain::kCacheTag, record};
        return std::ranges::all_of(links_, [&](const ReferenceId& link) { return cache_put(link, member); });
    }

private:
    ReferenceId start_;
    int32_t& status_;
    std::vector<ReferenceId> links_;
    ReferenceId representative_{};
    ReferenceId last_real_{};
    bool has_real_ = false;
};

struct Continuation {
    ReferenceId through{};  // the connection of the passed item it leaves by
    ReferenceId joined{};   // what that connection is joined to
    int32_t kind = 0;
};

// The continuations of a line entering the item by one connection: the
// others' joined elements, a connection always, a link or item when it is
// comparable.
bool continuations(std::span<const int32_t, 2> item, std::span<const int32_t, 2> entered,
                   std::vector<Continuation>& found, int32_t& status) {
    found.clear();
    std::vector<ReferenceId> connections;
    if (!connections_of(item, connections)) {
        status = kDatabase;
        return false;
    }
    for (const ReferenceId& w : connections) {
        if (w[0] == entered[0] && w[1] == entered[1]) continue;
        Continuation next{w, {}, 0};
        if (!reference_of(w, kConnectedTo, next.joined) || (!is_null(next.joined) && !kind_of(next.joined, next.kind))) {
            status = kDatabase;
            return false;
        }
        if (is_null(next.joined)) continue;
        bool comparable = true;
        if (next.kind != reference_kind::kConnection) GHRSIG(next.joined, comparable, status);
        if (status != 0) return false;
        if (comparable) found.push_back(next);
    }
    return true;
}

}  // namespace

void GHRCCL(std::span<const int32_t, 2> connection, std::span<int32_t, 2> far, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_reference/GHRCCL");
    status = 0;
    far[0] = 0;
    far[1] = 0;
    const KeptStack kept;
    ReferenceId answer{};
    if (cache_get(connection, answer)) {
        std::copy(answer.begin(), answer.end(), far.begin());
        return;
    }
    ReferenceId x{};
    int32_t x_kind = 0;
    if (!reference_of(connection, kConnectedTo, x) || (!is_null(x) && !kind_of(x, x_kind))) {
        status = kDatabase;
        return;
    }
    ReferenceId y{};
    const bool x_is_link = x_kind == reference_kind::kLink;
    if (!is_null(x)) {
        bool comparable = true;
        if (x_is_link) GHRSIG(x, comparable, status);
        if (status != 0) return;
        if (comparable) {
            answer = x;
            y = x_is_link ? other_end(x, connection, status) : x;
            if (status != 0) return;
        }
    }
    ReferenceId z{};
    if (!is_null(y) && !owner_of(y, z)) {
        status = kDatabase;
        return;
    }
    const bool walk = !is_null(y) && passes_through(z, status);
    if (status != 0) return;
    if (walk) {
        Walk chain(connection, status);
        if (x_is_link) chain.add(x, z);
        ReferenceId end{};
        // The items passed: a line that joins back on itself ends where it
        // meets one again.
        std::set<ReferenceId> passed{z};
        while (status == 0) {
            std::vector<Continuation> next;
            if (!continuations(z, y, next, status) || next.size() != 1) break;
            const Continuation& v = next.front();
            if (v.kind == reference_kind::kLink) {
                chain.add(v.joined, z);
                if (status != 0) return;
                y = other_end(v.joined, v.through, status);
                if (status != 0 || is_null(y)) break;
            } else {
                y = v.joined;
            }
            if (!owner_of(y, z)) {
                status = kDatabase;
                return;
            }
            if (!passes_through(z, status)) {
                if (status == 0) end = y;
                break;
            }
            if (!passed.insert(z).second) break;
        }
        if (status != 0) return;
        if (chain.empty()) {
            answer = end;
        } else if (!chain.has_real() && is_null(end)) {
            answer = {};
        } else {
            answer = chain.representative();
            if (!chain.keep(end) || !cache_put(connection, answer) || (!is_null(end) && !cache_put(end, answer))) {
                status = kCacheFailure;
                return;
            }
        }
    }
    // Both sides name each other: a link both its ends, a connection joined
    // directly the one it was reached from.
    if (!cache_put(connection, answer)) status = kCacheFailure;
    if (status == 0 && !is_null(y) && !is_null(answer)) {
        int32_t answer_kind = 0;
        const bool is_link = kind_of(answer, answer_kind) && answer_kind == reference_kind::kLink;
        const ReferenceId back = is_link ? answer : ReferenceId{connection[0], connection[1]};
        if (!cache_put(y, back)) status = kCacheFailure;
    }
    std::copy(answer.begin(), answer.end(), far.begin());
}

}  // namespace krv
