// The structural comparison of two connected groups of objects: pairs are
// matched greedily, connection by connection, from the start objects on;
// the pair list guards against loops and returns the pairs matched.
//
// The steps run on an explicit stack of frames rather than by recursion: a
// chunk is as long as its line, and a line of many thousand items would
// otherwise nest that deep. Each frame is one pair under trial with its
// connection loops (j over the REF object's, k over the TARGET object's),
// the tags of the TARGET connections taken and the pair list's length
// after the pair was added.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/cclib/comparison_work.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using comparison_work::work;

namespace {

constexpr int32_t kEqual = kTaggedWord;
constexpr int32_t kNotEqual = kUntaggedWord;

// Where objects stand in the pair list, by identifier, so that looking a
// pair up does not walk the list: for each REF object, TARGET object and
// pair the positions it holds, in order. It answers what walking the first
// cells would (CCMTCH): the walk stops at the pair's cell, or once both
// objects were met, in whichever cell comes first.
class PairIndex {
public:
    explicit PairIndex(int32_t pairs) {
        for (int32_t n = 1; n <= CCMLEN(pairs); ++n) {
            int32_t ref = 0;
            int32_t target = 0;
            int32_t ignored = 0;
            CCMLPR(pairs, n, ref, target, ignored);
            add(ref, target);
        }
    }

    void add(int32_t ref, int32_t target) {
        const Key r = key_of(ref, 0);
        const Key t = key_of(target, 1);
        const Key p{r[0], r[1], t[1], t[2]};
        const auto at = static_cast<int32_t>(log_.size()) + 1;
        for (const Key& k : {r, t, p}) positions_[k].push_back(at);
        log_.push_back({r, t, p});
    }
    // Keeps the first n pairs.
    void keep(int32_t n) {
        while (static_cast<int32_t>(log_.size()) > n) {
            for (const Key& k : log_.back()) {
                std::vector<int32_t>& held = positions_[k];
                held.pop_back();
                if (held.empty()) positions_.erase(k);
            }
            log_.pop_back();
        }
    }
    void find(int32_t ref, int32_t target, bool& ref_present, bool& target_present, bool& pair_present) const {
        const Key r = key_of(ref, 0);
        const Key t = key_of(target, 1);
        const int32_t first_ref = first(r);
        const int32_t first_target = first(t);
        const int32_t first_pair = first(Key{r[0], r[1], t[1], t[2]});
        ref_present = first_ref != 0;
        target_present = first_target != 0;
        pair_present = first_pair != 0 && first_pair == std::max(first_ref, first_target);
    }

private:
    // A side word, then the identifier (a pair's key: both identifiers).
    using Key = std::array<int32_t, 4>;
    static Key key_of(int32_t object, int32_t side) {
        int32_t status = 0;
        std::array<int32_t, 2> id{};
        GHOBID(object, id, status);
        return side == 0 ? Key{0, id[0], id[1], 0} : Key{1, id[0], id[1], 0};
    }
    int32_t first(const Key& key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? 0 : found->second.front();
    }

    std::map<Key, std::vector<int32_t>> positions_;
    std::vector<std::array<Key, 3>> log_;
};

struct Frame {
    int32_t ref = 0;
    int32_t target = 0;
    int32_t connections = 0;
    int32_t length = 0;  // of the pair list once this pair was added
    int32_t tags = 0;
    int32_t j = 1;
    int32_t k = 0;  // the last TARGET connection tried for j
    int32_t matched = 0;
};

class Comparison {
public:
    Comparison(int32_t pairs, int32_t& status) : pairs_(pairs), status_(status), index_(pairs) {}
    ~Comparison() {
        for (const Frame& frame : stack_) release(frame);
    }
    Comparison(const Comparison&) = delete;
    Comparison& operator=(const Comparison&) = delete;

    int32_t run(int32_t ref, int32_t target) {
        std::optional<int32_t> answer = enter(ref, target);
        while (status_ == 0) {
            if (answer) {
                // The outermost pair's answer, or that of a trial of the
                // top frame's connections.
                if (stack_.empty()) return *answer;
                took(*answer);
            }
            answer = next_trial();
        }
        return kNotEqual;
    }

private:
    // Steps 1 to 7: an answer at once, or a new frame.
    std::optional<int32_t> enter(int32_t ref, int32_t target) {
        comparison_work::WorkState& state = work();
        const bool before = state.recorded;
        if (!CCTEST(ref, target)) return kNotEqual;
        const bool just_recorded = !before && state.recorded;
        bool ref_present = false;
        bool target_present = false;
        bool pair_present = false;
        index_.find(ref, target, ref_present, target_present, pair_present);
        if (pair_present) return kEqual;
        if (just_recorded && (ref_present || target_present)) {
            state.recorded = false;
            return kNotEqual;
        }
        CCADML(pairs_, ref, target, status_);
        if (status_ != 0) return kNotEqual;
        index_.add(ref, target);
        if (state.tolerant && just_recorded) {
            state.recorded_position = CCMLEN(pairs_);
            state.recorded_ref = ref;
            state.recorded_target = target;
            CCRVIL(status_);
            if (status_ != 0) return kNotEqual;
        }
        // A count that cannot be read counts as none.
        Frame frame{ref, target, std::max(CCNCHD(ref), 0), CCMLEN(pairs_)};
        frame.tags = CCMTAG(frame.connections);
        if (frame.tags == 0) {
            status_ = 2;
            return kNotEqual;
        }
        stack_.push_back(frame);
        return std::nullopt;
    }

    // The top frame's next trial: its answer when it was decided at once,
    // or nothing when a frame for it was pushed. A frame that ends is popped
    // and its answer is that of its parent's trial.
    std::optional<int32_t> next_trial() {
        Frame& frame = stack_.back();
        // Equal objects without connections have nothing left to match.
        if (frame.matched == frame.connections) return end_frame(kEqual);
        int32_t k = frame.k + 1;
        while (k <= frame.connections && CCTAG(frame.tags, k)) ++k;
        if (k > frame.connections) return end_frame(kNotEqual);
        frame.k = k;
        const int32_t ref = CCNTHC(frame.ref, frame.j);
        const int32_t target = CCNTHC(frame.target, k);
        return enter(ref, target);
    }

    // The answer of the trial of the top frame's connections j and k.
    void took(int32_t answer) {
        Frame& frame = stack_.back();
        if (answer != kEqual) return;
        int32_t ignored = 0;
        CCSTAG(frame.tags, frame.k, ignored);
        ++frame.matched;
        ++frame.j;
        frame.k = 0;
    }

    std::optional<int32_t> end_frame(int32_t answer) {
        const Frame frame = stack_.back();
        stack_.pop_back();
        if (answer != kEqual) {
            // The pair and every pair matched below it go.
            int32_t ignored = 0;
            CCTRML(pairs_, frame.length, ignored);
            index_.keep(frame.length - 1);
            comparison_work::WorkState& state = work();
            if (state.tolerant && state.recorded && frame.length <= state.recorded_position) state.recorded = false;
        }
        release(frame);
        return answer;
    }

    static void release(const Frame& frame) {
        int32_t ignored = 0;
        CCDETG(frame.tags, ignored);
    }

    int32_t pairs_;
    int32_t& status_;
    PairIndex index_;
    std::vector<Frame> stack_;
};

}  // namespace

void CCNDEQ(int32_t ref, int32_t target, int32_t pairs, int32_t& answer, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCNDEQ");
    status = 0;
    Comparison comparison(pairs, status);
    answer = comparison.run(ref, target);
}

void CCOMPR(int32_t ref, int32_t target, bool tolerant, bool& equal, int32_t& pairs, int32_t& ref_differing,
            int32_t& target_differing, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cclib/CCOMPR");
    comparison_work::WorkState& state = work();
    state.tolerant = tolerant;
    state.recorded = false;
    equal = false;
    pairs = 0;
    ref_differing = 0;
    target_differing = 0;
    int32_t list = 0;
    CCMEML(list, status);
    if (status != 0) return;
    int32_t answer = kNotEqual;
    CCNDEQ(ref, target, list, answer, status);
    if (status != 0) {
        int32_t ignored = 0;
        CCDEML(list, ignored);
        return;
    }
    pairs = list;
    if (answer != kEqual && answer != kNotEqual) {
        status = -1;
        return;
    }
    equal = answer == kEqual;
    // The pair tolerated; none when no difference had to be.
    if (tolerant && equal && state.recorded) {
        ref_differing = state.recorded_ref;
        target_differing = state.recorded_target;
    }
}

}  // namespace krv
