// GKCPS1 class 2: pictures selected, segments defined, masters, instances,
// the current position and the copy of a segment hierarchy.
#include <bit>
#include <vector>

#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_errors.h"
#include "graphics/kernel/store/store_output.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Builds and walks the tree of segments below the current picture, and is the entry for the calls
// that may go on to the workstations. GKCPS1 sends class 5 to output_primitive and class 2 to
// structure_operation, and calls pass_on only when these return true. The operations correct or
// fill in words of ints on the way, so the workstations receive resolved values. Position is
// shared through picture_store(): a picture is selected first, then a segment opened, then a group
// made current, and output needs the group.
constexpr int32_t kRelationItself = 8;

// The segment is kept at offset 3, where change_master and segment_master search for it with
// GKRFND.
void append_master_record(int32_t picture, int32_t first, int32_t second, int32_t segment) {
    const std::array<int32_t, kMasterRecordWords> record{kMasterRecordWords, first, second, segment};
    HPUTIA(picture, HQLNIR(picture) + 1, record, kMasterRecordWords);
}

// "Set picture": a number the table does not hold leaves nothing current.
void set_picture(std::span<int32_t> ints) {
    PictureStoreState& s = picture_store();
    const int32_t position = picture_record(arg(ints, 1));
    s.current_picture = position == 0 ? 0 : element_word(s.picture_table, position + 2);
    // The segment that was open may belong to another picture, so it does not stay open across the
    // change.
    close_open_segment();
}

bool define_segment(std::span<int32_t> ints) {
    PictureStoreState& s = picture_store();
    int32_t reference = s.open_segment;
    // A reference, so that the corrected relation is also what pass_on sends.
    int32_t& relation = arg(ints, 2);
    if (reference == 0) {
        reference = s.current_picture;
        // With no segment open the new one goes directly below the picture, so only first or last
        // child makes sense; all other relations become first child.
        if (relation != kLastChild) relation = kFirstChild;
    }
    if (reference == 0 || !HQEXST(reference) || relation < kLastSibling || relation > kFirstChild)
        return store_failed(store_code::kNoSegment, kKernelFails);
    int32_t segment = 0;
    // Created with one word, the header, which is filled in below once the segment is linked into
    // the tree.
    HCRTEL(kernel_state().area, 1, 0, segment);
    HTYPEL(segment, kSegmentType);
    kernel_tree_insert(segment, reference, relation);
    set_element_word(segment, 1, kNewSegmentHeader);
    // The caller gets the new element number in word 1, and so do the workstations.
    arg(ints, 1) = segment;
    open_segment_at(segment, 0, 0);
    return true;
}

bool define_group(std::span<int32_t> ints) {
    PictureStoreState& s = picture_store();
    if (s.open_segment == 0) return store_failed(store_code::kNotOpen, kKernelFails);
    const int32_t number = arg(ints, 1);
    // A number beyond the 13 bits of the number field would corrupt the header.
    if (number <= 0 || number > 8191 || find_group(s.open_segment, number) > 0)
        return store_failed(store_code::kGroupUsed, kKernelInvalid);
    int32_t position = 1;
    if (s.current_group != 0) {
        // The new group goes right behind the current one: a current group at offset 1 with 12
        // words gives 13. With no current group it goes to offset 1, before any others.
        position = s.current_group + record_length(element_word(s.open_segment, s.header_length + s.current_group));
    }
    // The group starts with length 1, its own header word. insert_at_current adds to that length
    // as records come in.
    HADDI1(s.open_segment, s.header_length + position, plain_group_header(number, 1));
    s.current_group = position;
    s.current_element = 0;
    return true;
}

bool define_master(std::span<int32_t> ints) {
    const int32_t segment = segment_argument(ints, 1);
    if (!is_segment(segment)) return store_failed(store_code::kNoSegment, kKernelFails);
    const int32_t picture = picture_above(segment);
    if (picture == 0) return store_failed(store_code::kBrokenTree, kKernelFatal);
    // The two words together are the name, and it must be free before it can be given to a
    // segment.
    if (find_master(arg(ints, 2), arg(ints, 3)) != 0) return store_failed(store_code::kNameUsed, kKernelInvalid);
    const int32_t header = element_word(segment, 1);
    if ((header & segment_flag::kMaster) != 0) return store_failed(store_code::kAlreadyMaster, kKernelInvalid);
    // Flag and record are written only after all the checks, because other functions treat one
    // without the other as a broken tree.
    set_element_word(segment, 1, header | segment_flag::kMaster);
    append_master_record(picture, arg(ints, 2), arg(ints, 3), segment);
    return true;
}

// Renames a master, or ends its role when the new name is 0, 0. The caller has to give the old
// name as well, and it must match the record.
bool change_master(std::span<int32_t> ints) {
    const int32_t segment = segment_argument(ints, 1);
    if (!is_segment(segment)) return store_failed(store_code::kNoSegment, kKernelFails);
    const int32_t header = element_word(segment, 1);
    if ((header & segment_flag::kMaster) == 0) return store_failed(store_code::kNotMaster, kKernelInvalid);
    const int32_t picture = picture_above(segment);
    int32_t position = 0;
    if (picture == 0 || !GKRFND(picture, 0, 3, segment, position))
        return store_failed(store_code::kBrokenTree, kKernelFatal);
    if (element_word(picture, position + 1) != arg(ints, 2) || element_word(picture, position + 2) != arg(ints, 3))
        return store_failed(store_code::kOldName, kKernelInvalid);
    const bool unnamed = arg(ints, 4) == 0 && arg(ints, 5) == 0;
    // Tested before the old record is removed, so a refusal leaves the master as it was.
    if (!unnamed && find_master(arg(ints, 4), arg(ints, 5)) != 0)
        return store_failed(store_code::kNameUsed, kKernelInvalid);
    // A renamed master loses its record here and gets a new one at the end, so the order of the
    // records can change.
    HEXTIR(picture, position, -kMasterRecordWords);
    if (unnamed) {
        set_element_word(segment, 1, header & ~segment_flag::kMaster);
    } else {
        append_master_record(picture, arg(ints, 4), arg(ints, 5), segment);
    }
    return true;
}

bool output_instance(std::span<int32_t> ints, std::span<float> reals) {
    PictureStoreState& s = picture_store();
    if (!store_has_pictures()) return store_failed(store_code::kBrokenTree, kKernelFatal);
    const int32_t master = find_master(arg(ints, 1), arg(ints, 2));
    if (master == 0) return store_failed(store_code::kNoMaster, kKernelFails);
    // With no segment open the instance is not stored but still goes to the workstations, with the
    // master's segment in word 2.
    if (s.open_segment == 0) {
        arg(ints, 2) = master;
        return true;
    }
    if (s.current_group == 0) return store_failed(store_code::kNoCurrentGroup, kKernelInvalid);
    // The record keeps the name, not the segment, so it has to be built before word 2 is
    // overwritten below. The transform takes words 3 to 8 as float bit patterns.
    std::array<int32_t, kInstanceLength> record{kInstanceHeader, arg(ints, 1), arg(ints, 2)};
    for (int32_t i = 1; i <= 6; ++i) record[static_cast<std::size_t>(2 + i)] = std::bit_cast<int32_t>(arg(reals, i));
    if (!insert_at_current(record)) return false;
    arg(ints, 2) = master;
    return true;
}

// Opens a segment at the group and element that a number and an ordinal
// find, as "Set current position" takes them.
bool open_at(int32_t segment, int32_t number, int32_t ordinal) {
    const int32_t group = find_group(segment, number);
    // Only negative results are errors. 0 is a valid place, before the first group or, for the
    // element below, before the first record.
    if (group < 0) return store_failed(store_code::kNoGroup, kKernelFails);
    const int32_t element = find_element(segment, group, ordinal);
    if (element < 0) return store_failed(store_code::kNoElement, kKernelFails);
    // Reached only when both were found, so a failed call leaves the old position in force.
    open_segment_at(segment, group, element);
    return true;
}

bool set_position_absolute(std::span<int32_t> ints) {
    const int32_t segment = arg(ints, 1);
    // Zero or a negative number closes the open segment and ignores the group and ordinal.
    if (segment <= 0) {
        close_open_segment();
        return true;
    }
    if (!is_segment(segment)) return store_failed(store_code::kNoSegment, kKernelFails);
    const int32_t picture = picture_above(segment);
    if (picture == 0) return store_failed(store_code::kBrokenTree, kKernelFatal);
    // Positions are allowed only inside the selected picture; another one has to be chosen with
    // function 1 first.
    if (picture != picture_store().current_picture) return store_failed(store_code::kOtherPicture, kKernelFails);
    return open_at(segment, arg(ints, 2), arg(ints, 3));
}

bool set_position_relative(std::span<int32_t> ints) {
    PictureStoreState& s = picture_store();
    int32_t& relation = arg(ints, 1);
    int32_t start = s.open_segment;
    if (start == 0) {
        start = s.current_picture;
        // Replaces every relation but last child, kRelationItself included, when no segment is
        // open.
        if (relation != kLastChild) relation = kFirstChild;
    }
    int32_t reached = start;
    // kRelationItself skips the step, and reached remains the open segment, so only group and
    // element change.
    if (relation != kRelationItself &&
        (start == 0 || relation < kLastSibling || relation > kOwner || !kernel_tree_step(start, relation, reached)))
        return store_failed(store_code::kNoSegment, kKernelFails);
    // Stepping up from a top segment can reach the picture. It has no groups, so group and ordinal
    // must be 0, and the result is that no segment is open.
    if (reached != 0 && reached == s.current_picture) {
        if (arg(ints, 2) != 0 || arg(ints, 3) != 0) return store_failed(store_code::kPictureReached, kKernelFails);
        close_open_segment();
        return true;
    }
    if (!is_segment(reached)) return store_failed(store_code::kNoSegment, kKernelFails);
    return open_at(reached, arg(ints, 2), arg(ints, 3));
}

// Changes nothing in the store: it only decides whether the call is passed on. A group or ordinal
// of 0 or less is taken as not given and is not looked up.
bool check_item(std::span<int32_t> ints) {
    const int32_t segment = arg(ints, 2);
    if (!is_segment(segment)) return store_failed(store_code::kNoSegment, kKernelFails);
    const int32_t group = arg(ints, 3) > 0 ? find_group(segment, arg(ints, 3)) : 0;
    if (group < 0) return store_failed(store_code::kNoGroup, kKernelFails);
    if (arg(ints, 4) > 0 && find_element(segment, group, arg(ints, 4)) < 0)
        return store_failed(store_code::kNoElement, kKernelFails);
    return true;
}

// A copy of every segment below the start, each under the copy of its owner
// in the same order; no copy is a master, and the top copy is invisible.
bool copy_hierarchy(std::span<int32_t> ints) {
    PictureStoreState& s = picture_store();
    const int32_t source = segment_argument(ints, 1);
    if (!is_segment(source) || s.current_picture == 0) return store_failed(store_code::kNoSegment, kKernelFails);
    const int32_t area = kernel_state().area;
    auto copy_of = [&](int32_t segment, int32_t flags_cleared) {
        int32_t copy = 0;
        HCPYEL(segment, area, copy);
        // The copied header still has the flags of its source. Master has to go, since no master
        // record is made for the copy.
        if (copy != 0) set_element_word(copy, 1, element_word(copy, 1) & ~flags_cleared);
        return copy;
    };
    const int32_t top = copy_of(source, segment_flag::kMaster | segment_flag::kVisible);
    // The copy hangs below the picture and not inside the source's own hierarchy, so the walk
    // below never meets its own copies.
    kernel_tree_insert(top, s.current_picture, kFirstChild);
    // Depth first: (source element, its copy) of the segments whose children are due.
    std::vector<std::pair<int32_t, int32_t>> due{{source, top}};
    while (!due.empty()) {
        const auto [from, to] = due.back();
        due.pop_back();
        int32_t child = 0;
        if (!kernel_tree_step(from, kFirstChild, child)) continue;
        // Holds the last copy among these siblings. For children A, B, C the copy of A becomes
        // first child and those of B and C each go behind the one before, which keeps the order.
        int32_t previous_copy = 0;
        for (;;) {
            const int32_t copy = copy_of(child, segment_flag::kMaster);
            if (previous_copy == 0) {
                kernel_tree_insert(copy, to, kFirstChild);
            } else {
                kernel_tree_insert(copy, previous_copy, kNextSibling);
            }
            previous_copy = copy;
            // Each pair carries its own target, so the order in which families are taken from the
            // stack does not affect the result.
            due.emplace_back(child, copy);
            int32_t next = 0;
            if (!kernel_tree_step(child, kNextSibling, next)) break;
            child = next;
        }
    }
    // The resolved source replaces what the caller passed, and word 2 returns the top copy, so the
    // workstations get both.
    arg(ints, 1) = source;
    arg(ints, 2) = top;
    return true;
}

// True lets GKCPS1 pass the call on; the operations that return false have reported the reason
// themselves.
bool structure_operation(int32_t function, std::span<int32_t> ints, std::span<float> reals) {
    PictureStoreState& s = picture_store();
    switch (function) {
        case 1:
            set_picture(ints);
            return true;
        case 2:
            s.current_picture = 0;
            close_open_segment();
            return true;
        case 5:
            return define_segment(ints);
        case 6:
            return define_group(ints);
        case 8:
            return define_master(ints);
        case 9:
            return change_master(ints);
        case 10:
            return output_instance(ints, reals);
        case 13:
            return set_position_absolute(ints);
        case 14:
            return set_position_relative(ints);
        case 15:
        case 17:
            return check_item(ints);
        case 16:
            return copy_hierarchy(ints);
        default:
            return false;
    }
}

}  // namespace

// Returns without an error for other classes and for class 5 functions outside 61 to 68, while a
// class 2 function outside 1 to 17 is reported.
void GKCPS1(int32_t klass, int32_t function, std::span<int32_t> ints, std::span<float> reals) {
    if (klass == 5) {
        if (function < 61 || function > 68) return;
        // The range test above has to stay ahead of this call, because output_primitive uses
        // function - 61 as an array index without a check.
        if (output_primitive(function, ints, reals)) pass_on(klass, function, ints, reals);
        return;
    }
    if (klass != 2) return;
    if (function < 1 || function > 17) {
        store_error(store_code::kNoFunction, kKernelFails);
        return;
    }
    // Accepted without an error, but neither stored nor passed on.
    if (function == 3 || function == 4 || function == 7 || function == 11 || function == 12) return;
    if (structure_operation(function, ints, reals)) pass_on(klass, function, ints, reals);
}

}  // namespace krv
