/*
 * Turns every build request into a numbered report, so that a test can compare the model an item
 * tree asked for with plain text. An item is given the scan and told to build; it then calls back
 * for groups and primitives, each of which gets a new id, and attaches members to a group by id.
 * Reading goes the other way: render starts at one id and follows the member ids down. Id 0 stands
 * for nothing throughout, so a failed build passes through the adding calls without leaving a
 * member.
 */
#include "recording_scan.h"

#include "geometry/backend/access/element_access.h"
#include "model/elements/items/db_item.h"

namespace krv::testing {

// Walks the members depth first, so no report may contain itself, directly or further down. An id
// without a report, 0 among them, reads as "0".
std::string RecordingScan::render(int32_t id) const {
    const auto found = reports_.find(id);
    if (found == reports_.end()) return "0";
    const Report& report = found->second;
    std::string text = report.label;
    // A space in the label marks a leaf such as "any BOX", printed bare while it has no members. A
    // one-word group keeps its brackets even when empty, so an empty union reads "union()".
    if (report.label.find(' ') != std::string::npos && report.members.empty()) return text;
    text += "(";
    for (std::size_t i = 0; i < report.members.size(); ++i) {
        if (i > 0) text += ", ";
        if (report.transformed[i]) text += "@";
        text += render(report.members[i]);
    }
    return text + ")";
}

int32_t RecordingScan::make(std::string label) {
    // Reports are never erased, so size plus one is always a fresh id: the first is 1, and 0 stays
    // free to mean nothing.
    const auto id = static_cast<int32_t>(reports_.size()) + 1;
    reports_[id] = Report{std::move(label), {}, {}};
    return id;
}

int32_t RecordingScan::add(int32_t owner, int32_t member, bool transformed) {
    // Without an owner the member is dropped; without a member the owner comes back unchanged. An
    // owner id that was never handed out makes at() throw.
    if (owner == 0) return 0;
    if (member == 0) return owner;
    Report& report = reports_.at(owner);
    report.members.push_back(member);
    report.transformed.push_back(transformed);
    return owner;
}

bool RecordingScan::wantPiece(DB_Item* /*item*/, const DB_Ref& reference, int32_t type, int32_t kind) {
    // Recorded before the answer is given, so refused pieces are counted too.
    pieces.push_back(Piece{reference, type, kind});
    return answer;
}

bool RecordingScan::wantElement(const DB_Ref& reference, int32_t type) {
    member_lines.emplace_back(reference, type);
    return answer;
}

int32_t RecordingScan::scanItemList(DB_Item* item) {
    D3_Transform transform;
    return scanItem(item, transform);
}

int32_t RecordingScan::scanItem(DB_Item* item, D3_Transform& transform) {
    // The scan must be set before the build, since the item asks its own scan for geometry.
    item->setScan(this);
    return item->DB_makeCSG(transform);
}

int32_t RecordingScan::newStraight(const D3_Point& /*start*/, const D3_Point& /*end*/) { return make("straight"); }

int32_t RecordingScan::wrapItem(int32_t item) { return add(make("cut"), item, false); }

int32_t RecordingScan::primitive(std::string_view source, const DB_Ref& element, int32_t flag,
                                 const D3_Transform& outer, D3_Transform& transform, int32_t representation_case,
                                 int32_t combine) {
    // Copied before transform is written, so the record stays right even if a caller passes one
    // object as both.
    last_outer = outer;
    last_case = representation_case;
    last_combine = combine;
    last_flag = flag;
    transform = placement;
    return make(std::string(source) + " " + element_access::text_of_code(element_access::type_of(element)));
}

int32_t RecordingScan::catalogueComponent(const DB_Ref& element, int32_t representation_flag,
                                          const D3_Transform& outer, D3_Transform& transform,
                                          int32_t representation_case, int32_t combine) {
    return primitive("catalogue", element, representation_flag, outer, transform, representation_case, combine);
}

int32_t RecordingScan::elementPrimitive(const DB_Ref& element, int32_t representation_flag,
                                        const D3_Transform& outer, D3_Transform& transform,
                                        int32_t representation_case, int32_t combine) {
    return primitive("element", element, representation_flag, outer, transform, representation_case, combine);
}

int32_t RecordingScan::elementPrimitiveAny(const DB_Ref& element, D3_Transform& transform) {
    // This road has no outer frame, flag or case, so the last_ fields are reset to defaults rather
    // than kept from an earlier primitive.
    return primitive("any", element, 0, D3_Transform(), transform, 0, 0);
}

int32_t RecordingScan::cutByPlane(const D3_Point& /*point*/, const D3_Vector& /*normal*/, int32_t item,
                                  bool /*wrap*/) {
    // A cut hands its item straight back and so leaves no trace in the rendered text.
    return item;
}

int32_t RecordingScan::cutByStrip(const D3_Point& /*point*/, const D3_Vector& /*normal*/, double /*width*/,
                                  int32_t item, bool /*wrap*/) {
    return item;
}

int32_t RecordingScan::centreLine(D3_Transform& /*transform*/) { return 0; }

int32_t RecordingScan::bentLine(std::span<const D3_Point> points, std::span<const double> bends) {
    bent_points.assign(points.begin(), points.end());
    bent_values.assign(bends.begin(), bends.end());
    return make("bent line");
}

}  // namespace krv::testing
