// Sequence numbers of the lines of a set element: one line's number, and the
// set's lines in sequence order.
#include <algorithm>
#include <numeric>

#include "database/access/keyed_properties.h"
#include "database/access/krvgetattlib/keyed_roles.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace keyed;
using Trace = RoutineTrace<kDatabaseAccessFlag>;

}  // namespace

void GATRSN(std::span<const int32_t, 2> element, int32_t& value, int32_t& count, int32_t& status) {
    const Trace trace("krvgetattlib/GATRSN");
    const DB_StackGuard guard;
    count = 0;
    status = 0;
    ElementRef set{};
    int32_t lines = 0;
    int32_t index = 0;
    if (!QLNSET(element, set, lines, index)) {
        status = is_null_reference(set) ? kNoOwner : getter_status::no_value;
        if (status == getter_status::no_value) MRSREF(1, element);
        return;
    }
    std::vector<int32_t> numbers;
    if (go_to_reference(set)) numbers = read_line_words(kLineValues);
    if (static_cast<std::size_t>(index) > numbers.size()) {
        status = getter_status::no_value;
        MRSREF(1, element);
        return;
    }
    value = numbers[static_cast<std::size_t>(index) - 1];
    count = 1;
}

// Lines with a sequence number come first, by number and in stored order
// within one number, then those without one (or with 0); negative numbers
// are left out. Only the lines' own entries count: a damaged table may hold
// more numbers than lines, or numbers far beyond their count.
void GATRSQ(std::span<const int32_t, 2> element, int32_t /*type*/, std::span<int32_t> references, int32_t& count,
            int32_t& status) {
    const Trace trace("krvgetattlib/GATRSQ");
    const DB_StackGuard guard;
    count = 0;
    status = 0;
    std::vector<std::array<int32_t, 2>> members;
    if (!go_to_line_owner(element, false) || !read_line_members(members)) {
        status = getter_status::no_value;
        return;
    }
    const std::vector<int32_t> numbers = read_line_words(kLineValues);
    std::vector<std::size_t> order(members.size());
    std::iota(order.begin(), order.end(), 0);
    if (!numbers.empty()) {
        const auto number = [&](std::size_t line) { return line < numbers.size() ? numbers[line] : 0; };
        std::erase_if(order, [&](std::size_t line) { return number(line) < 0; });
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const int32_t x = number(a);
            const int32_t y = number(b);
            if ((x == 0) != (y == 0)) return y == 0;
            return x < y;
        });
    }
    const std::size_t room = std::min({references.size() / 2, order.size(), kLineMemberRoom});
    for (std::size_t n = 0; n < room; ++n) {
        references[2 * n] = members[order[n]][0];
        references[2 * n + 1] = members[order[n]][1];
    }
    count = static_cast<int32_t>(room);
}

}  // namespace krv
