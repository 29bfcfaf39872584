// What welds weld: the element a single weld names, or the two ends a weld
// or joint holds, and what those say of the weld: its bore, specification,
// shop flag and position.
#include <algorithm>
#include <array>
#include <optional>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/isogetattlib/spool_tables.h"
#include "database/access/spool_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace spooling;

constexpr int32_t kWeldedElement = name_code("WLDREF");
constexpr int32_t kWeldEnds = name_code("WLDP");
constexpr int32_t kBore = name_code("PPBO");
constexpr int32_t kPosition = name_code("PPOS");
constexpr int32_t kSpecification = name_code("PSPE");
constexpr int32_t kBranch = name_code("BRAN");
constexpr int32_t kNotAnEnd = -1;

struct WeldEnd {
    ElementRef reference{};
    int32_t type = 0;
    int32_t end = 0;
};

bool is_weld(int32_t type) { return type == kWeld || type == kJoint; }

// The two ends that the spooling keeps as the rows of a weld's or joint's
// own table (element, tube flag, end); none when a row cannot be read.
std::optional<std::array<WeldEnd, 2>> table_ends(std::span<const int32_t, 2> element, int32_t type) {
    const GetterFrame frame;
    if (!go_to_reference(element)) return std::nullopt;
    std::array<WeldEnd, 2> ends{};
    for (std::size_t k = 0; k < 2; ++k) {
        TableRow row;
        int32_t code = 0;
        if (read_row(type == kWeld ? kWeldTable : kJointTable, static_cast<int32_t>(k) + 1, row, code) !=
                RowRead::found ||
            row.key_count < 4)
            return std::nullopt;
        const ElementRef reference = row.reference();
        ends[k] = {reference, listed_type(reference, row.key(2)), row.key(3)};
    }
    return ends;
}

// A weld's two ends as it holds them: its end list, or the rows the
// spooling wrote when it has none; none when neither can be read.
std::optional<std::array<WeldEnd, 2>> weld_ends(std::span<const int32_t, 2> element, int32_t type) {
    std::array<int32_t, 8> words{};
    int32_t count = 0;
    int32_t status = 0;
    GATINT(element, type, kWeldEnds, 1, 8, 0, words, count, status);
    if (status != 0 || count < 8) return table_ends(element, type);
    std::array<WeldEnd, 2> ends{};
    for (std::size_t k = 0; k < 2; ++k) ends[k] = {{words[4 * k], words[4 * k + 1]}, words[4 * k + 2], words[4 * k + 3]};
    return ends;
}

// A tube end is welded to the element whose tube it is.
WeldEnd resolved(WeldEnd end) {
    if (end.type == kImpliedTube) end.type = listed_type(end.reference, 0);
    return end;
}

// The element a single weld welds, taken as an attachment at its end 1.
std::optional<WeldEnd> single_welded(std::span<const int32_t, 2> element) {
    ElementRef welded{};
    int32_t status = 0;
    GATRF1(element, kSingleWeld, kWeldedElement, welded, status);
    if (status != 0 || is_null_reference(welded)) return std::nullopt;
    return WeldEnd{welded, kAttachType, 1};
}

// The welded end a bore or specification is read at: a single weld's
// element, else the first end when it is one, else the second; with
// tube_second, a first end on a tube gives way to a second end.
std::optional<WeldEnd> welded_end(std::span<const int32_t, 2> element, int32_t type, bool tube_second) {
    if (type == kSingleWeld) return single_welded(element);
    if (!is_weld(type)) return std::nullopt;
    const auto ends = weld_ends(element, type);
    if (!ends) return std::nullopt;
    const auto& [first, second] = *ends;
    WeldEnd end = first.end > 0 ? first : second;
    if (tube_second && first.end > 0 && first.type == kImpliedTube && second.end > 0) end = second;
    return resolved(end);
}

}  // namespace

void GATWBO(std::span<const int32_t, 2> element, int32_t type, float& bore, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATWBO");
    bore = 0.0F;
    status = kNotServed;
    const auto end = welded_end(element, type, false);
    if (!end) return;
    int32_t read = 0;
    GATREQ(end->reference, end->type, kBore, end->end, bore, read);
    if (read != 0) {
        bore = 0.0F;
        return;
    }
    status = 0;
}

void GATWSP(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t, 2> reference, bool& found,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATWSP");
    found = false;
    status = kNotServed;
    reference[0] = reference[1] = 0;
    const auto end = welded_end(element, type, true);
    if (!end) return;
    int32_t read = 0;
    ElementRef specification{};
    if (end->type == kBranch) {
        GATRF1(end->reference, end->type, kSpecification, specification, read);
    } else {
        // A component's specification is its branch's.
        ElementRef branch{};
        GATRF1(end->reference, end->type, kOwner, branch, read);
        if (read == 0) GATRFQ(branch, listed_type(branch, 0), kSpecification, 0, specification, read);
    }
    if (read != 0 || is_null_reference(specification)) return;
    reference[0] = specification[0];
    reference[1] = specification[1];
    found = true;
    status = 0;
}

void GATWSH(std::span<const int32_t, 2> element, int32_t type, bool& shop, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATWSH");
    shop = false;
    status = kNotServed;
    int32_t flag = 0;
    int32_t read = 0;
    if (type == kSingleWeld || type == kWeldData) {
        // A weld-data element holds its own flag.
        const auto end = type == kSingleWeld ? single_welded(element)
                                              : std::optional<WeldEnd>(WeldEnd{{element[0], element[1]}, type, 0});
        if (!end) return;
        GATLG1(end->reference, end->type, kShop, flag, read);
        if (read != 0) return;
        shop = flag != 0;
        status = 0;
        return;
    }
    if (!is_weld(type)) return;
    const auto ends = weld_ends(element, type);
    if (!ends) return;
    status = 0;
    if ((*ends)[0].end == kNotAnEnd || (*ends)[1].end == kNotAnEnd) return;
    bool both = true;
    for (const WeldEnd& end : *ends) {
        const WeldEnd made = resolved(end);
        both = both && GTSHOP(made.reference, made.type, read);
        if (read != 0) {
            status = kNotServed;
            return;
        }
    }
    shop = both;
}

void GATWPO(std::span<const int32_t, 2> element, int32_t type, std::span<float, 3> position, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("isogetattlib/GATWPO");
    std::fill(position.begin(), position.end(), 0.0F);
    status = kNotServed;
    int32_t read = 0;
    if (type == kSingleWeld) {
        const auto end = single_welded(element);
        if (!end) return;
        GATPSQ(end->reference, end->type, kPosition, 0, position, read);
        if (read != 0) std::fill(position.begin(), position.end(), 0.0F);
        status = read == 0 ? 0 : kNotServed;
        return;
    }
    if (!is_weld(type)) return;
    const auto ends = weld_ends(element, type);
    if (!ends) return;
    std::array<float, 3> sum{};
    int32_t taken = 0;
    for (const WeldEnd& held : *ends) {
        if (held.end <= 0) continue;
        const WeldEnd end = resolved(held);
        std::array<float, 3> at{};
        GATPSQ(end.reference, end.type, kPosition, end.end, at, read);
        if (read != 0) return;
        for (std::size_t i = 0; i < 3; ++i) sum[i] += at[i];
        ++taken;
    }
    if (taken == 0) return;
    for (std::size_t i = 0; i < 3; ++i) position[i] = sum[i] / static_cast<float>(taken);
    status = 0;
}

}  // namespace krv
