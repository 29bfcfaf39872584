#pragma once
// What the walks share: the two levels of items waiting, the visited and
// queued marks, and the chain from an item's connection to the next item.
#include <array>
#include <cstdint>
#include <vector>

namespace krv::walk_support {

// The chain GHFOLO gives from an item's connection: usually connector,
// link, connector and the far item; an open end when the last object is no
// item.
struct Chain {
    std::array<int32_t, 4> objects{};
    int32_t count = 0;
    bool item_at_end = false;

    bool follow(int32_t item, int32_t n, int32_t& status);
    bool reaches_item() const { return item_at_end; }
    int32_t at(int32_t k) const { return objects[static_cast<std::size_t>(k)]; }
    int32_t& at(int32_t k) { return objects[static_cast<std::size_t>(k)]; }
    int32_t far() const { return at(count - 1); }
    // Each frees its records (a freed place holds 0).
    void free_far();
    // Chain 1 to k-1.
    void free_between();
    void free_all();
    // The records were handed on.
    void release_none() { count = 0; }
};

struct Waiting {
    int32_t item = 0;
    int32_t copy = 0;  // its copy in a reduced graph, 0 when it has none
};

class Walk {
public:
    // Checks the start and clears both marks on the graph.
    bool begin(int32_t graph, int32_t& status);
    void queue(int32_t item, int32_t copy, int32_t& status);
    void queue(int32_t item, int32_t& status) { queue(item, 0, status); }
    // The last item of the current level, moving on to the next level when
    // it is empty; false when both are.
    bool take(Waiting& taken);
    bool take(int32_t& item);
    void visit(int32_t item, int32_t& status);
    // The chain's far item, not yet visited: when it waits already its
    // waiting entry (the fetched record freed), else it is queued (copy
    // made by the caller afterwards through the answer). Status 4 when it
    // is marked waiting but is in neither level.
    Waiting* meet(Chain& chain, bool& newly_queued, int32_t& status);
    void meet(Chain& chain, int32_t& status) {
        bool unused = false;
        meet(chain, unused, status);
    }
    int32_t visited_mark() const;
    int32_t queued_mark() const;

private:
    std::vector<Waiting> current_;
    std::vector<Waiting> next_;
};

// The object of the graph's first label; status 903 when it has none.
bool first_label(int32_t graph, int32_t& object, int32_t& status);
// Whether the connector ends a loop already listed from its other end.
bool listed_loop(const std::vector<int32_t>& loop_ends, int32_t connector);

}  // namespace krv::walk_support
