/*
 * Reads and writes the leader and the link list of one vertex for the link routines. The leader
 * calls move to the vertex under a guard, whereas read_link_list reads wherever the kernel stands,
 * so its caller must go to the vertex first.
 */
#include "model/modelling/structures/vertex_reads.h"

#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/modelling/structures/vertex_links.h"

namespace krv::structures {
namespace {

constexpr int32_t kSectionJointKind = 4;

}  // namespace

ElementRef leader_of(std::span<const int32_t, 2> vertex) {
    const DB_StackGuard keep;
    ElementRef leader{};
    if (!go_to_reference(vertex) || !read_reference(kLeaderAttribute, leader)) return kNullRef;
    return leader;
}

bool put_leader(std::span<const int32_t, 2> vertex, std::span<const int32_t, 2> leader) {
    const DB_StackGuard keep;
    if (!go_to_reference(vertex)) return false;
    bool ok = false;
    // The type is that of the current element, so it can be asked for only after the move to the
    // vertex.
    APUTF(kLeaderAttribute, leader, vertex, current_element_type(), ok);
    return ok;
}

int32_t link_type(std::span<const int32_t, 2> vertex) {
    int32_t kind = 0;
    ElementRef owner{};
    GTVTTP(vertex, kind, owner);
    return kind == kSectionJointKind ? kSectionVertex : kPanelVertex;
}

bool read_link_list(ReferenceEntries& entries) { return read_entries(kLinkListAttribute, kLinkListLimit, entries, true); }

int32_t used_entries(const ReferenceEntries& entries) {
    for (int32_t i = 0; i < entries.count(); ++i) {
        // Entries A, B, null, C give 2: whatever follows the first null is not counted.
        if (is_null_reference(entries.entry(i))) return i;
    }
    return entries.count();
}

}  // namespace krv::structures
