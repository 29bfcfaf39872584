// A branch's intersection-point list as the router commands that would
// build it again.
#include <algorithm>
#include <array>
#include <string>

#include "database/access/intersection_lists.h"
#include "database/access/krvgetattlib/intersection_list_walk.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "language/expressions/expression_evaluation.h"
#include "language/values/element_identifiers.h"
#include "language/values/position_operands.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

using intersection::kIdentifierItemWords;
using intersection::kValueItemWords;

constexpr std::size_t kTextRoom = 1000;
constexpr int32_t kCompassWords = 1;  // positions and directions in E/N/U terms

using ValueItem = std::array<int32_t, kValueItemWords>;
using IdentifierItem = std::array<int32_t, kIdentifierItemWords>;

// An item's text through its writer, which fills a 1,000-character field and
// says how much of it is used; a negative length counts as none.
template <class Writer>
std::string item_text(std::span<const int32_t> item, Writer write) {
    std::array<char, kTextRoom> text{};
    int32_t length = 0;
    int32_t status = 0;
    write(item.subspan(0, static_cast<std::size_t>(std::max(item[0], 0))), text, length, status);
    return std::string(text.data(), static_cast<std::size_t>(std::clamp(length, 0, static_cast<int32_t>(kTextRoom))));
}

std::string identifier_text(std::span<const int32_t> item) {
    return item_text(item, [](auto block, std::span<char> text, int32_t& length, int32_t& status) {
        IDRTXT(block, text, kTextRoom, length, status);
    });
}

std::string position_text(std::span<const int32_t> item) {
    return item_text(item, [](auto operand, std::span<char> text, int32_t& length, int32_t& status) {
        DORTXT(operand, kCompassWords, text, length, status);
    });
}

std::string expression_text(std::span<const int32_t> item) { return item_text(item, EXRTXT); }

// An entry without an after element gets no after part: "After" with
// nothing behind it would not read back as the command it stands for.
void add_after(std::string& line, int32_t tag, std::span<const int32_t> after) {
    if (tag == intersection::kAfter) line += " After " + identifier_text(after);
}

// Point entry i's line; status of its read.
int32_t point_line(int32_t i, std::string& line) {
    ValueItem position{};
    ValueItem direction{};
    ValueItem leave{};
    IdentifierItem after{};
    IdentifierItem element{};
    bool has_direction = false;
    bool has_leave = false;
    bool fixed = false;
    bool at_element = false;
    int32_t after_tag = 0;
    int32_t status = 0;
    QIPPNS(i, position, has_direction, direction, has_leave, leave, after_tag, after, fixed, at_element, element,
           status);
    if (status != 0) return status;
    line = at_element ? "New Point " + identifier_text(element) : "New Point at " + position_text(position);
    if (has_direction) {
        line += " Dir " + position_text(direction);
        if (has_leave) line += " Leav " + position_text(leave);
    }
    add_after(line, after_tag, after);
    if (fixed) line += " Fixed";
    return 0;
}

// Plane entry i's line; a value plane has no plane part of its own.
int32_t plane_line(int32_t i, std::string& line) {
    IdentifierItem element{};
    ValueItem first{};
    ValueItem second{};
    ValueItem third{};
    IdentifierItem after{};
    IdentifierItem last{};
    ValueItem offset{};
    bool of_element = false;
    bool infinite = false;
    bool fixed = false;
    int32_t after_tag = 0;
    int32_t status = 0;
    QIPPLS(i, of_element, element, first, second, third, after_tag, after, infinite, fixed, last, offset, status);
    if (status != 0) return status;
    line = of_element ? "New Plane " + identifier_text(element) : std::string();
    add_after(line, after_tag, after);
    if (last[0] != 0) line += " Last " + identifier_text(last);
    if (offset[0] != 0) line += " Offset " + expression_text(offset);
    if (fixed) line += " Fixed";
    if (infinite) line += " Infinite";
    return 0;
}

}  // namespace

void QROFCN(std::span<const int32_t, 2> element, std::span<int32_t> text, int32_t& length, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/QROFCN");
    length = 0;
    const ppoint_reads::StackKeeper kept;
    if (!go_to_reference(element)) {
        status = intersection::kNotBranch;
        return;
    }
    int32_t count = 0;
    QIPNUM(count, status);
    if (status != 0 || count <= 0) return;
    std::string commands = "Router\nClear All\n";
    for (int32_t i = 1; i <= count; ++i) {
        int32_t type = 0;
        QIPTYP(i, type, status);
        // Past the stored words every later entry lies beyond them too,
        // whatever count a damaged list claims.
        if (status == intersection::kNotInList) break;
        if (status != 0) continue;
        std::string line;
        status = type == intersection::kPlane ? plane_line(i, line) : point_line(i, line);
        if (status == 0) commands += line + "\n";
    }
    commands += "Exit\n";
    length = TXTINT(std::string_view(commands).substr(0, kTextRoom), text);
}

}  // namespace krv
