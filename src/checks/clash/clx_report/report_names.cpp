// The names the clash report shows: an element's name chain up to its
// first named, non-component owner, the old format's item lines, and the
// clash line that joins two names.
#include <algorithm>
#include <array>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_report/report_formatting.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_names.h"
#include "database/changes/member_positions.h"
#include "database/access/krvgetattlib/keyed_roles.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_names.h"
#include "runtime/output/channels.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Writes element names to the report's output channel, working on the database's current element
// and its shared error state. CRTEXT joins two names on one clash line through CRNEW, which puts
// an optional tube prefix before the owner chain that CRNAME climbs, and breaks the line when the
// result would not fit. CROLD takes the old format's route instead, writing types, positions and
// names through NAMPRT. A failed move shows up as a pending error, so errors are cleared wherever
// the next step would otherwise misread them.
constexpr int32_t kPartRoom = 80;
constexpr int32_t kLongestName = 120;
constexpr int32_t kTypeNameRoom = 4;
constexpr int32_t kReferenceRoom = 8;
constexpr int32_t kBreakColumn = 9;
constexpr int32_t kNumberedBreakColumn = 13;
constexpr int32_t kOldFormatColumn = 10;
constexpr std::string_view kUnknown = "UNKNOWN REF";

// Named elements of these types are shown with their owner too, as the
// components are: a nozzle, a section, a generic section, a panel and a
// sub-equipment mean little without what holds them.
constexpr std::array<int32_t, 5> kNamedWithOwner{name_code("NOZZ"), name_code("SCTN"), name_code("GENSEC"),
                                                 clash_codes::kPanelType, clash_codes::kSubEquipmentType};

bool shown_with_owner(int32_t type) {
    // With template output on, nothing is shown with its owner, so a name stops at the first named
    // element.
    if (clash_report_output().templateOutput) return false;
    return IPCOMP(type) > 0 || IHCOMP(type) > 0 || IECOMP(type) > 0 ||
           std::find(kNamedWithOwner.begin(), kNamedWithOwner.end(), type) != kNamedWithOwner.end();
}

// The prefix of a tube's name by the element's type, or its owner's.
std::string tube_prefix(int32_t type) {
    // Without plain prefixes the words go out as "$(head tube of$)" with no blank after them; the
    // plain form carries its own trailing blank, which CRNAME can recognise as " of ".
    const bool plain = clash_settings().reportPlainPrefixes;
    const auto chosen = [plain](const char* text) { return plain ? std::string(text) : "$(" + std::string(text) + "$)"; };
    if (type == clash_codes::kBranchType) return chosen("head tube of") + (plain ? " " : "");
    if (type == clash_codes::kHangerType) return chosen("head rod of") + (plain ? " " : "");
    const DB_StackGuard kept;
    const ElementRef owner = current_owner();
    db_clear_error();
    // Neither a branch nor a hanger itself, so the tube is a leave tube or rod and the owner's
    // type decides which. An owner that is null or out of reach gives no prefix, and the error is
    // cleared so that CRNAME does not take it for an unknown element.
    if (is_null_reference(owner) || !go_to_reference(owner)) {
        db_clear_error();
        return {};
    }
    const int32_t owner_type = current_element_type();
    if (owner_type == clash_codes::kBranchType) return chosen("leave tube of") + (plain ? " " : "");
    if (owner_type == clash_codes::kHangerType) return chosen("leave rod of") + (plain ? " " : "");
    return {};
}

std::string type_name(int32_t type) {
    std::array<int32_t, kTypeNameRoom> words{};
    int32_t length = 0;
    HSHTXT(type, words, kTypeNameRoom, length);
    std::string text;
    for (int32_t k = 0; k < std::min(length, kTypeNameRoom); ++k) text += static_cast<char>(words[static_cast<std::size_t>(k)]);
    // Padded or cut to exactly four characters, so that what NAMPRT writes next starts at the same
    // offset for each type.
    text.resize(kTypeNameRoom, ' ');
    return text;
}

// The next member of the list owner after the element (its first member
// for the owner itself), passing over markers; null at the end.
ElementRef next_member(std::span<const int32_t, 2> owner, std::span<const int32_t, 2> element) {
    const DB_StackGuard kept;
    if (!go_to_reference(owner)) {
        db_clear_error();
        return {};
    }
    const std::vector<ElementRef> members = keyed::all_members();
    db_clear_error();
    auto at = members.begin();
    if (!std::equal(owner.begin(), owner.end(), element.begin())) {
        // An element that is not among the members leaves the search at the end, so the result is
        // null, just as after the last member.
        at = std::find(members.begin(), members.end(), ElementRef{element[0], element[1]});
        if (at != members.end()) ++at;
    }
    for (; at != members.end(); ++at) {
        // A member that cannot be reached is passed over like a marker, and its error is cleared
        // before the next one is tried.
        if (go_to_reference(*at) && current_element_type() != clash_codes::kMarkerType) return *at;
        db_clear_error();
    }
    return {};
}

}  // namespace

// One object shared by the whole report: its templateOutput flag changes how names are chained
// here, how lines are broken and how the clash type is spaced.
ClashReportOutput& clash_report_output() {
    static ClashReportOutput output;
    return output;
}

// The element must already be current: reference is used only for the printed number, while the
// prefix and the name come from the current element. An error pending on entry skips the prefix
// and makes CRNAME give the unknown text.
void CRNEW(std::span<const int32_t, 2> reference, bool tube, bool show_reference,
           std::span<const int32_t> stop_types) {
    const ClashSettings& settings = clash_settings();
    const int32_t width = settings.reportWidth - settings.reportIndent - (show_reference ? kReferenceRoom : 0);
    std::string text;
    if (db_last_error() == 0 && tube) text = tube_prefix(current_element_type());
    CRNAME(text, kReportNameRoom, stop_types);
    int32_t column = 0;
    OCQCOL(column);
    // The last column the text would fill is compared with the width. With a width of 72, 20
    // characters at column 53 end at 72 and stay on the line; from column 54 they end at 73 and go
    // to a new one.
    if (column + static_cast<int32_t>(text.size()) - 1 > width) {
        OCFLSH();
        if (!clash_report_output().templateOutput) {
            OCCOL(settings.reportNumbering ? kNumberedBreakColumn : kBreakColumn);
        }
    }
    if (show_reference) {
        REFOUT(reference);
        OCTEXT(" ");
    }
    OCMES(text);
}

// Appends to text, so a prefix put there by the caller stays in front and counts towards the
// limit. A pending error replaces the whole text, prefix included.
void CRNAME(std::string& text, int32_t limit, std::span<const int32_t> stop_types) {
    if (db_last_error() != 0) {
        text = kUnknown;
        db_clear_error();
        return;
    }
    const DB_StackGuard kept;
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        const int32_t type = current_element_type();
        if (std::find(stop_types.begin(), stop_types.end(), type) != stop_types.end()) {
            // The stop type itself is not shown, so the joining " of " left by the part before it
            // (or by a plain tube prefix) is taken off again.
            if (text.size() > 3 && text.ends_with(" of ")) text.resize(text.size() - 4);
            break;
        }
        std::array<int32_t, kPartRoom> words{};
        int32_t length = 0;
        bool named = false;
        int32_t status = 0;
        LNPART(words, length, named, status);
        db_clear_error();
        // Tested before the part is added, so a part appears whole or not at all. With a limit of
        // 60, 50 characters and a part of 8 make 58, more than 57, and the name ends in "..."
        // instead.
        if (static_cast<int32_t>(text.size()) + length > limit - 3) {
            text += "...";
            break;
        }
        for (int32_t k = 0; k < length; ++k) text += static_cast<char>(words[static_cast<std::size_t>(k)]);
        // A named element ends the chain unless its type needs its owner; an unnamed one adds its
        // part and the climb goes on.
        if (named) {
            if (!shown_with_owner(type)) break;
            text += " of ";
        }
        const ElementRef owner = current_owner();
        if (db_last_error() != 0 || is_null_reference(owner) || !go_to_reference(owner)) {
            db_clear_error();
            text += "...";
            break;
        }
    }
    db_clear_error();
}

void NAMPRT(int32_t type, int32_t position, std::span<const int32_t, 2> reference) {
    OCTEXT(type_name(type));
    if (position < 1) {
        OCTEXT("   ");
    } else {
        OCMESI(" $S  ", position);
    }
    std::string name;
    MDDECO(reference, name);
    // The test reads the shared error state, which CROLD therefore clears before each call.
    // Without a usable name the reference number is written instead.
    if (db_last_error() != 0 || name.empty()) {
        db_clear_error();
        return REFOUT(reference);
    }
    if (static_cast<int32_t>(name.size()) > kLongestName) name.resize(kLongestName);
    OCTEXT(name);
}

// Writes "=12/345" for the pair 12 and 345, and just "=345" when the first number is 0.
void REFOUT(std::span<const int32_t, 2> reference) {
    OCTEXT("=");
    if (reference[0] != 0) {
        OCINT(reference[0]);
        OCTEXT("/");
    }
    OCINT(reference[1]);
}

// The first element must be current on entry; only the second is moved to here. The stop types
// shorten the first name only, as the second is given an empty list.
void CRTEXT(int32_t number, int32_t kind, int32_t pair, std::span<const int32_t, 2> reference1, bool tube1,
            std::span<const int32_t> stop_types, std::span<const int32_t, 2> reference2, bool tube2) {
    const bool shown = clash_settings().reportReference;
    CRTYPE(number, kind, pair, false);
    OCTEXT("  ");
    CRNEW(reference1, tube1, shown, stop_types);
    OCTEXT(" with ");
    const DB_StackGuard kept;
    // The result is not tested: an error left by the move is what makes CRNEW write the unknown
    // text for the second name.
    go_to_reference(reference2);
    CRNEW(reference2, tube2, shown, {});
    db_clear_error();
}

void CROLD(std::span<const int32_t, 2> reference, bool tube) {
    const DB_StackGuard kept;
    if (!go_to_reference(reference)) {
        db_clear_error();
        return;
    }
    const ElementRef element{reference[0], reference[1]};
    const int32_t type = current_element_type();
    const bool list_owner = type == clash_codes::kBranchType || type == clash_codes::kHangerType;
    // A branch or hanger counts as its own owner, which is how its head tube is told from the tube
    // after a member further down.
    const ElementRef owner = list_owner ? element : current_owner();
    db_clear_error();
    int32_t owner_type = 0;
    if (go_to_reference(owner)) owner_type = current_element_type();
    db_clear_error();
    OCCOL(kOldFormatColumn);
    NAMPRT(owner_type, 0, owner);
    OCTEXT("      ");
    int32_t position = 0;
    NTHCMP(element, type, position);
    db_clear_error();
    if (!tube) {
        NAMPRT(type, position, element);
    } else {
        // A tube is described by its two ends. For a branch these are HEAD and its first member,
        // for a member itself and the next one, and TAIL stands in when next_member finds none.
        OCTEXT(owner_type == clash_codes::kHangerType ? "ROD BETWEEN " : "TUBE BETWEEN ");
        if (owner == element) {
            OCTEXT("HEAD");
        } else {
            NAMPRT(type, position, element);
        }
        OCTEXT("  AND  ");
        const ElementRef next = next_member(owner, element);
        if (is_null_reference(next)) {
            OCTEXT("TAIL");
        } else {
            int32_t next_type = 0;
            int32_t next_position = 0;
            if (go_to_reference(next)) next_type = current_element_type();
            NTHCMP(next, next_type, next_position);
            db_clear_error();
            NAMPRT(next_type, next_position, next);
        }
    }
    db_clear_error();
    OCFLSH();
}

}  // namespace krv
