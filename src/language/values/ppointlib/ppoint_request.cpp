// The p-point block decoded: which element and which of its p-points it
// names, and what is asked of the p-point.
#include <algorithm>
#include <array>
#include <string_view>

#include "database/changes/krvdblib/member_steps.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/values/element_identifiers.h"
#include "language/values/ppoint_operands.h"
#include "language/values/ppointlib/ppoint_words.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace ppoint_blocks {
namespace {

using Reference = std::array<int32_t, 2>;

namespace status_of {
constexpr int32_t kNoOwner = 151;
constexpr int32_t kNumberUnreadable = 252;
constexpr int32_t kNoOwningBranch = 253;
using ppoint_words::kNotABlock;
using ppoint_words::kNotCurrent;
}  // namespace status_of

namespace form {
// Forms 1 and 2 read the number from the element, 3 to 6 use the owning branch or hanger, 7 and 8
// carry the number in the block, and 9 and 10 look at the neighbouring member. decode() tests the
// range from first to last, so the codes must stay contiguous.
constexpr int32_t kArrive = 1;
constexpr int32_t kLeave = 2;
constexpr int32_t kFirstHead = 3;
constexpr int32_t kLastTail = 6;
constexpr int32_t kNumbered = 7;
constexpr int32_t kDesign = 8;
constexpr int32_t kPrevious = 9;
constexpr int32_t kNext = 10;
}  // namespace form

namespace item {
constexpr int32_t kQualifierItem = 21;
}  // namespace item

constexpr int32_t kArriveNumber = name_code("ARRI");
constexpr int32_t kLeaveNumber = name_code("LEAV");
using ppoint_words::kPpoint;

// A design p-point is asked through the design forms of the p-point
// attributes; some attributes ask for the p-point counted the other way.
constexpr std::array<std::array<int32_t, 2>, 6> kDesignAttributes{{
    {name_code("PP"), name_code("DPP")},
    {name_code("PPOS"), name_code("DPPS")},
    {name_code("PDIR"), name_code("DPDI")},
    {name_code("PPBO"), name_code("DPBO")},
    {name_code("PGRD"), name_code("DPGR")},
    {name_code("PPCO"), name_code("DPCO")},
}};
constexpr std::array<int32_t, 6> kNegatingAttributes{name_code("D"), name_code("U"), name_code("S"),
                                                     name_code("N"), name_code("E"), name_code("W")};

// Filled step by step by decode(). The element starts as the current one and may be replaced by an
// item or by the form, and its type is replaced with it.
struct Request {
    Reference element{};
    int32_t type = 0;
    int32_t form = 0;
    int32_t number = 0;
    int32_t attribute = kPpoint;
    int32_t qualifier = 0;
};

// The items from word at on; the element an item identifies made current.
// An element that cannot be had ends the evaluation, but the items after it
// are still read: what was asked decides the kind of the value that carries
// the failure.
int32_t read_items(std::span<const int32_t> block, std::size_t at, Request& r) {
    // Holds a failure to find the element while the reading goes on. A malformed block, by
    // contrast, returns at once.
    int32_t failure = 0;
    while (at < block.size()) {
        const int32_t word = block[at++];
        // Each item has at least one word after its code, so a code in last place is an error.
        // This test also covers the reads of block[at] below.
        if (at >= block.size()) return status_of::kNotABlock;
        switch (word) {
            case ppoint_words::kElementItem: {
                const int32_t length = block[at];
                // The length counts its own word and may not run past the block; values below 1
                // are refused before the conversion to an unsigned size.
                if (length < 1 || static_cast<std::size_t>(length) > block.size() - at) return status_of::kNotABlock;
                const std::span<const int32_t> identifier = block.subspan(at, static_cast<std::size_t>(length));
                // Moves on before the failure test, so that an identifier that is skipped does not
                // leave the reader in the middle of its words.
                at += static_cast<std::size_t>(length);
                if (failure != 0) break;
                Reference found{};
                int32_t type = 0;
                IDEVS2(identifier, false, found, type, failure);
                // Leaves the found element current on purpose: number_by_form() reads its
                // attributes and owner from the current element.
                if (failure == 0 && !go_to_reference(found)) {
                    MRSREF(1, found);
                    failure = status_of::kNotCurrent;
                }
                if (failure == 0) {
                    r.element = found;
                    // Replaces the implied tube type too, so the tube switch matters only when no
                    // item identifies an element.
                    r.type = current_element_type();
                }
                break;
            }
            case ppoint_words::kAttributeItem: r.attribute = block[at++]; break;
            case item::kQualifierItem: r.qualifier = block[at++]; break;
            default: return status_of::kNotABlock;
        }
    }
    return failure;
}

// The head or tail of the owning branch or hanger.
int32_t owning_branch(Request& r) {
    // A branch or hanger answers for itself; from any other element only the direct owner is
    // tried.
    if (r.type != kBranchType && r.type != kHangerType) {
        const Reference owner = current_owner();
        if (!go_to_reference(owner)) return status_of::kNoOwningBranch;
        const int32_t type = current_element_type();
        if (type != kBranchType && type != kHangerType) return status_of::kNoOwningBranch;
        r.element = owner;
        r.type = type;
    }
    // Forms 3 and 4 give the head, p-point 1, and forms 5 and 6 the tail, p-point 2.
    r.number = r.form <= 4 ? 1 : 2;
    return 0;
}

// The leave p-point of the member before, or the arrive p-point of the one
// after; the owner's head or tail when there is none.
int32_t neighbour(Request& r) {
    // Read before CFIND moves the current element, because the fallback below needs the owner of
    // the starting element.
    const Reference owner = current_owner();
    if (is_null_reference(owner)) return status_of::kNoOwner;
    const bool previous = r.form == form::kPrevious;
    if (CFIND(previous ? kDbDirectionBackward : kDbDirectionForward)) {
        db_clear_error();
        r.element = current_reference();
        r.type = current_element_type();
        int32_t number = 0;
        // If the neighbour's own number cannot be read, the usual ones stand in: 2 for leaving, 1
        // for arriving.
        r.number = read_integer(previous ? kLeaveNumber : kArriveNumber, number) ? number : (previous ? 2 : 1);
        return 0;
    }
    db_clear_error();
    if (!go_to_reference(owner)) return status_of::kNoOwner;
    r.element = owner;
    r.type = current_element_type();
    // With no member before, the neighbour is the owner's head, p-point 1; with none after, it is
    // the tail, p-point 2.
    r.number = previous ? 1 : 2;
    return 0;
}

// Expects r.element to be the current element and the items to have been read, since the design
// form depends on the attribute asked.
int32_t number_by_form(Request& r) {
    switch (r.form) {
        case form::kArrive:
        case form::kLeave: {
            // For an implied tube the form code serves as the number, 1 to arrive and 2 to leave,
            // and no attribute is read.
            if (r.type == kImpliedTubeType) {
                r.number = r.form;
                return 0;
            }
            return read_integer(r.form == form::kArrive ? kArriveNumber : kLeaveNumber, r.number)
                       ? 0
                       : status_of::kNumberUnreadable;
        }
        case form::kNumbered: return 0;
        case form::kDesign: {
            for (const auto& [asked, design] : kDesignAttributes) {
                if (r.attribute == asked) {
                    r.attribute = design;
                    break;
                }
            }
            // For these attributes design p-point 3 is returned as -3. None of the design names
            // substituted above is in this list, so the two steps do not interfere.
            if (std::find(kNegatingAttributes.begin(), kNegatingAttributes.end(), r.attribute) !=
                kNegatingAttributes.end()) {
                r.number = -r.number;
            }
            return 0;
        }
        case form::kPrevious:
        case form::kNext: return neighbour(r);
        default:
            if (r.form >= form::kFirstHead && r.form <= form::kLastTail) return owning_branch(r);
            return status_of::kNotABlock;
    }
}

// The first word is the length including itself, the second the form. {3, 7, 2} asks for p-point 2
// of the current element: the number is taken from index 2 and no items follow. In {2, 1}, the
// arrive form, items would start at index 2.
int32_t decode(std::span<const int32_t> block, bool tube, Request& r) {
    r.element = current_reference();
    r.type = tube ? kImpliedTubeType : current_element_type();
    if (block.size() < 2 || block[0] < 2 || static_cast<std::size_t>(block[0]) > block.size()) {
        return status_of::kNotABlock;
    }
    block = block.first(static_cast<std::size_t>(block[0]));
    r.form = block[1];
    if (r.form < form::kArrive || r.form > form::kNext) return status_of::kNotABlock;
    std::size_t at = 2;
    if (r.form == form::kNumbered || r.form == form::kDesign) {
        if (block.size() < 3) return status_of::kNotABlock;
        r.number = block[at++];
    }
    // If the element failed, the number is left as read, but the attribute asked is already stored
    // in r.
    if (const int32_t status = read_items(block, at, r); status != 0) return status;
    return number_by_form(r);
}

}  // namespace
}  // namespace ppoint_blocks

// Every output is set whatever the status, so after a failure the caller can still tell which
// attribute was asked and of what element.
void PPEVST(std::span<const int32_t> block, bool tube, int32_t& number, int32_t& qualifier,
            std::span<int32_t, 2> element, int32_t& type, int32_t& attribute, int32_t& status) {
    using namespace ppoint_blocks;
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("ppointlib/PPEVST");
    Request r;
    {
        // Closing this scope brings back the caller's current element, which decode() may have
        // moved; the error state is cleared after that.
        const DB_StackGuard kept;
        status = decode(block, tube, r);
    }
    db_clear_error();
    if (status != 0) MRSREF(1, r.element);
    number = r.number;
    qualifier = r.qualifier;
    element[0] = r.element[0];
    element[1] = r.element[1];
    type = r.type;
    attribute = r.attribute;
}

void PPBANN(std::span<char> text, int32_t& length) {
    using namespace ppoint_blocks;
    constexpr std::string_view kBanner = "PPOINTLIB 2.1";
    std::fill(text.begin(), text.end(), ' ');
    std::copy_n(kBanner.begin(), std::min(kBanner.size(), text.size()), text.begin());
    // The length is that of the full banner, 13, even when a shorter field received only its
    // beginning.
    length = static_cast<int32_t>(kBanner.size());
}

}  // namespace krv
