#pragma once
// The order in which the part entries of one component group receive their
// numbers, worked out on copies of the entries' words so that the group
// routines only read the entries once and write each number once. A group's
// rule picks a leading entry, numbers it with the entries that go with it and
// repeats on what is left; the same order is reached here by one stable sort
// on the leading keys and one pass that takes each key's entries when its
// first member comes up.
// Implemented in number_order.cpp.
#include <array>
#include <cstdint>
#include <vector>

namespace krv {

// One part entry as the group routines see it: its words (word k at
// words[k], word 0 unused) and the catalogue reference that identical parts
// share.
struct OrderEntry {
    std::array<int32_t, 14> words{};
    std::array<int32_t, 2> shared{};
};

// What an entry gets: the next number, the number just given (the rest of a
// tube piece) or no number (an extra item whose number is cleared).
enum class NumberStep : int8_t { next, same, clear };

struct OrderedStep {
    int32_t entry = 0;  // index into the group's entries
    NumberStep step = NumberStep::next;
};

// Stable order by branch number (word k + 1), then position (word k).
void order_by_branch(std::vector<OrderEntry>& entries, int32_t k);

// Group 1: the tube pieces, largest bore first, one number per tube id.
std::vector<OrderedStep> tube_steps(const std::vector<OrderEntry>& entries);
// Groups 3, 4 and 8: largest first bore; the same bore and reference
// numbered one after another.
std::vector<OrderedStep> two_way_steps(const std::vector<OrderEntry>& entries);
// Groups 2 and 6: largest of the three bores in turn.
std::vector<OrderedStep> three_bore_steps(const std::vector<OrderEntry>& entries);
// Group 7: as groups 2 and 6, then the unnamed items before the named ones.
std::vector<OrderedStep> named_item_steps(const std::vector<OrderEntry>& entries);
// Group 5: largest diameter, longest bolt, then branch, position and index.
std::vector<OrderedStep> bolt_steps(const std::vector<OrderEntry>& entries);
// Extra items: component by component in branch and position order, each
// item by its action.
std::vector<OrderedStep> extra_steps(const std::vector<OrderEntry>& entries);

}  // namespace krv
