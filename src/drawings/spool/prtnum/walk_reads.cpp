/*
 * Reads geometry, names and members through the database kernel and turns its errors into plain
 * answers. Most functions work on the current element, so the caller has to move there first. A
 * p-point goes from attribute to number, from number to values in the element's own frame, and
 * from there through the element's transform into the owner's frame. The kernel's error state is
 * shared by all these calls, and kernel_ok tests and clears it after each read that can set it.
 */
#include "drawings/spool/prtnum/walk_reads.h"

#include <algorithm>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/bolting.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv::prtnum {
namespace {

constexpr int32_t kAttachment = name_code("ATTA");
constexpr int32_t kTubeLength = name_code("ITLEN");

// Answers for the call just made and clears its error, so that a later check does not take it for
// its own. Asking twice after one failure gives false and then true, so the first answer must be
// kept.
bool kernel_ok() {
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

std::array<float, 12> own_transform() {
    std::array<float, 12> transform{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    GETRAM(transform);
    // The identity is put back after a failed read, so points and directions then come out
    // unconverted. The first nine numbers are the rotation, the last three the offset.
    if (!kernel_ok()) transform = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    return transform;
}

bool ppoint_in_owner_frame(int32_t number, OwnerPpoint& ppoint) {
    Point position{};
    Point direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = 0;
    PPOINT(number, position, direction, bore, connection, 0, status);
    // kernel_ok stands first so that the error is cleared whatever the status says. Up to this
    // point nothing in ppoint has been written.
    if (!kernel_ok() || status != 0) return false;
    ppoint.number = number;
    // Both conversions fetch the transform of the current element, which must still be the one
    // PPOINT has just read.
    ppoint.position = local_point(position);
    ppoint.direction = local_direction(direction);
    ppoint.bore = bore;
    ppoint.connection = connection;
    return true;
}


}  // namespace

bool read_point(int32_t attribute, Point& values) {
    Point read{};
    int32_t count = static_cast<int32_t>(read.size());
    DGETRA(attribute, read, count);
    if (!kernel_ok() || count < 3) return false;
    values = read;
    return true;
}

bool read_real(int32_t attribute, float& value) {
    float read = 0.0F;
    DGETR(attribute, read);
    if (!kernel_ok()) return false;
    value = read;
    return true;
}

Point local_point(const Point& point) {
    const std::array<float, 12> transform = own_transform();
    Point converted{};
    TRAVEC(converted, transform, point);
    return converted;
}

Point local_direction(const Point& direction) {
    const std::array<float, 12> transform = own_transform();
    Point converted{};
    // A direction is turned but not shifted, so only the nine rotation numbers are used. With the
    // offset added, (1, 0, 0) would change with the element's position.
    MVMULT(converted, std::span<const float, 12>(transform).first<9>(), direction);
    return converted;
}

Point world_point(const Point& point) {
    std::array<float, 12> transform{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    int32_t status = 0;
    WSTRAM(transform, status);
    // Called only to clear the error state; the answer is not used.
    kernel_ok();
    Point converted{};
    TRAVEC(converted, transform, point);
    return converted;
}

bool ppoint_by_number(int32_t number, OwnerPpoint& ppoint) {
    // The number is set ahead of the read, so after a failure the caller can still name the
    // p-point it asked for, as raise_ppoint_failure needs.
    ppoint.number = number;
    return ppoint_in_owner_frame(number, ppoint);
}

int32_t ppoint_number(int32_t number_attribute) {
    int32_t number = 0;
    DGETI(number_attribute, number);
    // An unreadable attribute gives 0, and ppoint_by_attribute passes that 0 on as the number to
    // read.
    return kernel_ok() ? number : 0;
}

bool ppoint_by_attribute(int32_t number_attribute, OwnerPpoint& ppoint) {
    ppoint.number = ppoint_number(number_attribute);
    return ppoint_in_owner_frame(ppoint.number, ppoint);
}

char connection_letter(int32_t connection) {
    if (connection == 0) return ' ';
    std::array<int32_t, 8> text{};
    int32_t length = 0;
    HSHTXT(connection, text, static_cast<int32_t>(text.size()), length);
    return length > 0 ? static_cast<char>(text[0] & 0xff) : ' ';
}

std::string current_name() {
    std::string name;
    MDDECO(current_reference(), name);
    kernel_ok();
    return name;
}

float tube_length(std::span<const int32_t, 2> element) {
    float length = 0.0F;
    int32_t status = 0;
    GATRE1(element, kImpliedTubeType, kTubeLength, length, status);
    return status == 0 ? length : 0.0F;
}

void raise_ppoint_failure(const std::array<int32_t, 2>& member, int32_t number) {
    MRSREF(1, member);
    MRSINT(1, number);
    ERROR(61, 285, true);
}

bool coincide(const Point& a, const Point& b) { return SAMPOS(a, b); }

std::vector<Member> current_members() {
    std::vector<Member> members;
    const DB_StackGuard keep;
    // Each step returns to the owner before it looks forward from the member just left. The end of
    // the list shows up as a kernel error, which kernel_ok clears as it ends the loop; an element
    // without members gives an empty vector.
    DFIND(kDbDirectionFromStart, 1);
    while (kernel_ok()) {
        members.push_back({current_reference(), current_element_type()});
        DRETUR();
        if (!kernel_ok()) break;
        DFIND(kDbDirectionForward, 1);
    }
    return members;
}

// For the members attachment, X, Y, attachment this answers X and last_member_not_attachment
// answers Y. Both read the whole member list anew on each call.
std::array<int32_t, 2> first_member_not_attachment() {
    for (const Member& member : current_members())
        if (member.type != kAttachment) return member.reference;
    return {};
}

std::array<int32_t, 2> last_member_not_attachment() {
    const std::vector<Member> members = current_members();
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        if (it->type != kAttachment) return it->reference;
    return {};
}

}  // namespace krv::prtnum
