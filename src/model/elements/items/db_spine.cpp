/*
 * Reads the values a generic section needs from a spine and its points once, while each item is
 * constructed. The spine constructor moves to its element and copies the two end plane directions,
 * which DB_Gensec::setMitrePlanes later uses for the outer ends of the first and last segments.
 * The point constructor takes its position from a kept walk of the spine when one holds it, and
 * otherwise from the element itself. An element that cannot be reached leaves the members at their
 * defaults.
 */
#include "model/elements/items/db_spine.h"

#include <array>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "geometry/backend/spine_read_scope.h"
#include "model/elements/items/item_codes.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"

namespace ea = krv::element_access;
namespace codes = krv::item_codes;

namespace {

inline constexpr int kItemTraceFlag = 31;
inline constexpr int kDetail = 2;

// The constructor lines at trace level 2: the heading, the reference, the
// name when it can be read, the closing bracket.
void trace_constructor(std::string_view heading, const DB_Ref& reference) {
    if (MTR_Entry::GetTraceFlag(kItemTraceFlag) < kDetail) return;
    krv::console_output_line(heading);
    std::ostringstream line;
    line << " objref " << reference;
    krv::console_output_line(line.str());
    // The name arrives as one integer per character. The zero fill lets the loop stop at the first
    // unused slot; a name filling all 120 slots ends with the array.
    std::array<int32_t, 120> text{};
    if (ea::name_text(reference, text) == 0) {
        std::string name;
        for (int32_t c : text) {
            if (c == 0) break;
            name.push_back(static_cast<char>(c));
        }
        krv::console_output_line(" Name: " + name);
    }
    krv::console_output_line("]");
}

}  // namespace

DB_Spine::DB_Spine(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {
    const MTR_Entry entry("DB_Spine::DB_Spine");
    trace_constructor("DB_Spine constructor [", m_ref);
    const DB_StackGuard guard;
    if (!ea::go_to(m_ref)) return;
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    std::array<float, 3> unused_reference{};
    std::array<float, 3> unused_axis{};
    int32_t status = 0;
    // The arrays start as zeros, so a direction the call does not write stays a zero vector, which
    // setMitrePlanes turns into no mitre at that end.
    krv::GTDIRS(start, end, unused_reference, unused_axis, status);
    ea::pending_error();
    // The directions arrive in single precision, so comparing them with a tangent needs a
    // tolerance, as DB_Gensec::vectorsEqual applies.
    m_drns = D3_Vector(start[0], start[1], start[2]);
    m_drne = D3_Vector(end[0], end[1], end[2]);
}

int32_t DB_Spine::DB_makeCSG(D3_Transform& /*transform*/) { return 0; }
int32_t DB_Spine::buildGeometry(D3_Transform& /*transform*/, int32_t /*negative*/) { return 0; }
int32_t DB_Spine::buildGeometrySet(const DB_Ref& /*source*/, int32_t /*negative*/, D3_Transform& /*transform*/) {
    return 0;
}
void DB_Spine::noOperation() {}

DB_Poinsp::DB_Poinsp(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Item(reference, parent, depth) {
    const MTR_Entry entry("DB_Poinsp::DB_Poinsp");
    trace_constructor("DB_Poinsp constructor [", m_ref);
    std::array<double, 3> position{};
    // A generic section's spine is walked once for all its points.
    if (krv::kept_spine_point_position(std::span<const int32_t, 2>(m_ref.asPointer(), 2), position)) {
        // A kept position ends the constructor before go_to, so the point's element is not visited
        // for it.
        m_position = D3_Point(position[0], position[1], position[2]);
        return;
    }
    const DB_StackGuard guard;
    if (!ea::go_to(m_ref)) return;
    if (ea::real_array(position, codes::kPosition, 3)) m_position = D3_Point(position[0], position[1], position[2]);
}

int32_t DB_Poinsp::DB_makeCSG(D3_Transform& /*transform*/) { return 0; }
int32_t DB_Poinsp::buildGeometry(D3_Transform& /*transform*/, int32_t /*negative*/) { return 0; }
int32_t DB_Poinsp::buildGeometrySet(const DB_Ref& /*source*/, int32_t /*negative*/, D3_Transform& /*transform*/) {
    return 0;
}
