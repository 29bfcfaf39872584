// Highlighting elements in a clash colour through the elements that draw
// them, and taking the highlighting away again.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include "checks/clash/clash_display.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/krvclx/display_names.h"
#include "checks/clash/krvclx/highlight_list.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/changes/list_tops.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/files/db_module_table.h"
#include "graphics/drawlist/css/element_segments.h"
#include "graphics/drawlist/draw_list.h"

namespace krv {
namespace {

using namespace display_names;

// Colours elements and implied tubes on the drawing and keeps the highlight list in step, so that
// the colouring can be undone later. CHLHIL makes an element current and hands it to
// highlight_drawn or, when it is not drawn itself, hands over what lies below it; each segment
// then goes through CHLHIR, which colours it and writes its record. CHLLOL and CHLITM walk those
// records, calling restore for each one they drop. A reference whose first word is negative stands
// for the tube of the element with the positive word.
bool drawable(int32_t type) {
    return IGMCOM(type) > 0 || IG2COM(type) > 0 || INGCOM(type) > 0 || IPTCOM(type) > 0 || IPLCOM(type) > 0;
}

bool on_draw_list(std::span<const int32_t, 2> element, int32_t& colour) {
    int32_t word = 0;
    int32_t translucency = 0;
    bool edges = false;
    return LADDED(element, word, colour, translucency, edges);
}

// The current element's members of a type, each current while visit runs.
template <typename Visit>
void members_of_type(int32_t type, Visit visit) {
    // The visit must leave the current element as it found it, because return_up climbs one level
    // from there and the next number is counted under the same owner. That is what lets
    // highlight_drawn nest one scan inside another.
    for (int32_t number = 1; move_down(kDbDirectionFromStart, number); ++number) {
        if (current_element_type() == type) visit();
        return_up();
    }
}

// Steps 2 and 3 for the current element; false when it is not drawn itself.
bool highlight_drawn(bool tube, int32_t code) {
    const int32_t type = current_element_type();
    if (std::find(kNotDrawnTypes.begin(), kNotDrawnTypes.end(), type) != kNotDrawnTypes.end()) return false;
    const ElementRef element = current_reference();
    ElementRef drawn = element;
    // An element of a type without drawing of its own is coloured only if LTOPLE finds the one it
    // is drawn under, which then replaces it in drawn. CHLHIR tests that element against the draw
    // list, not the one being coloured.
    if (!drawable(type) && !LTOPLE(type, drawn)) return false;
    const std::array<int32_t, 2> reference{tube ? -element[0] : element[0], element[1]};
    CHLHIR(reference, code, drawn);
    if (std::find(kMemberDrawingTypes.begin(), kMemberDrawingTypes.end(), type) != kMemberDrawingTypes.end()) {
        const auto member = [code, &drawn] { CHLHIR(current_reference(), code, drawn); };
        members_of_type(kFirstDrawnMemberType, [&] {
            member();
            members_of_type(kSecondDrawnMemberType, member);
        });
        members_of_type(kSecondDrawnMemberType, member);
    }
    return true;
}

// A record's segment given back the look it has without clash colour;
// noted is the element current when the restoring began.
void restore(const HighlightRecord& record, const ElementRef& noted) {
    const ElementRef element{std::abs(record.reference[0]), record.reference[1]};
    // An element that cannot be reached has nothing restored, yet both callers still drop its
    // record.
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    if (record.kind != kWholeHighlight) return SEGREP(record.reference);
    const int32_t type = current_element_type();
    if (drawable(type)) return SEGLOL(record.reference);
    ElementRef top{};
    int32_t colour = 0;
    if (!LTOPLE(type, top) || !on_draw_list(top, colour)) return;
    // The current element's own segment shows it current again; its tube
    // does not.
    if (record.reference[0] > 0 && LPRMTV(type) && element == noted) return SEGHIL(record.reference);
    // The top element takes back the colour the draw list holds for it; COLREP is called only when
    // SEGOPN has found the segment.
    if (element == top) {
        bool found = false;
        SEGOPN(record.reference, found);
        if (found) COLREP(colour);
        return;
    }
    SEGLOL(record.reference);
}

// The element a record's highlighting belongs to: in the spooling module
// the spool that lists the record's element (or its tube), when one does.
ElementRef compared_element(const HighlightRecord& record) {
    const ElementRef element{std::abs(record.reference[0]), record.reference[1]};
    if (current_module_code() != kSpoolingModule) return element;
    const int32_t type = record.reference[0] < 0 ? kImpliedTubeType : CGETTY(element);
    ElementRef spool{};
    int32_t status = 0;
    // Success is judged by status and a non-null reference, so any error the read leaves is
    // cleared and the element itself is used instead.
    GATRF1(element, type, kShownAsPieceOf, spool, status);
    db_clear_error();
    return status == 0 && !is_null_reference(spool) ? spool : element;
}

// A tube's reference matches only records of that same tube, while an element's takes in its tube
// as well: outside the spooling module a record for (-12, 5) is compared as (12, 5), so clearing
// (12, 5) clears both.
bool below_or_at(std::span<const int32_t, 2> reference, const HighlightRecord& record) {
    if (reference[0] < 0) return record.reference == ElementRef{reference[0], reference[1]};
    const ElementRef element = compared_element(record);
    return element == ElementRef{reference[0], reference[1]} || ISANCE(reference, element);
}

}  // namespace

void CRGRAP(std::span<const int32_t, 2> first, bool first_tube, std::span<const int32_t, 2> second,
            bool second_tube) {
    // The order matters when both sides name the same thing: the second call finds it listed under
    // the clash code and recolours it, so the obstruction colour remains.
    CHLHIL(first, first_tube, kClashColourCode);
    CHLHIL(second, second_tube, kObstructionColourCode);
}

void CHLHIL(std::span<const int32_t, 2> reference, bool tube, int32_t code) {
    const DB_StackGuard keep;
    if (!go_to_reference(reference)) {
        db_clear_error();
        return;
    }
    if (!highlight_drawn(tube, code)) {
        visit_tree_below([code](int32_t /*type*/) { highlight_drawn(false, code); });
    }
    db_clear_error();
}

// Brings one segment and its record to the wanted code from whichever state CHLCOD reports. A
// reference already listed whole under the same code falls to the default case and is left alone;
// every path ends with a single whole record.
void CHLHIR(std::span<const int32_t, 2> reference, int32_t code, std::span<const int32_t, 2> drawn) {
    int32_t state = 0;
    int32_t index = 0;
    TubeLengthRecords lengths;
    CHLCOD(reference, code, state, index, lengths);
    const int32_t colour = clash_colour_of(code);
    const HighlightRecord whole{{reference[0], reference[1]}, code, kWholeHighlight, 0, {}};
    switch (state) {
        case kHighlightNotListed: {
            int32_t listed = 0;
            // Only a positive code puts a missing element on the draw list; a negative one, which
            // carries a colour number, colours the segment without adding anything.
            if (!on_draw_list(drawn, listed) && code > 0) drawlist_add_element(drawn);
            SEGCOL(reference, colour);
            highlight_append(whole);
            break;
        }
        case kHighlightOtherCode: {
            SEGLOL(reference);
            SEGCOL(reference, colour);
            HighlightRecord record = highlight_record(index);
            record.code = code;
            highlight_write(index, record);
            break;
        }
        case kHighlightTubeLengths: {
            // The later record goes first so that the earlier keeps its index.
            std::array<int32_t, 2> indexes = lengths.indexes;
            std::sort(indexes.begin(), indexes.end(), std::greater<>());
            for (const int32_t k : indexes) {
                // Index 0 marks an end without a record. With records at 4 and 7, removing 4 first
                // would move the other to 6, and removing 7 would then miss it.
                if (k > 0) highlight_remove(k);
            }
            SEGREP(reference);
            SEGCOL(reference, colour);
            highlight_append(whole);
            break;
        }
        default: break;
    }
}

void CHLLOL() {
    const DB_StackGuard keep;
    // Noted before the loop, because restore moves the current element and still has to recognise
    // this one.
    const ElementRef noted = current_reference();
    const int32_t count = highlight_count();
    for (int32_t k = 1; k <= count; ++k) restore(highlight_record(k), noted);
    highlight_clear();
    db_clear_error();
}

void CHLITM(std::span<const int32_t, 2> reference) {
    const DB_StackGuard keep;
    const ElementRef noted = current_reference();
    // The index advances only past a record that stays. Removing record 2 of 3 makes the old third
    // the new second, so k remains 2 and the count is read again.
    for (int32_t k = 1; k <= highlight_count();) {
        const HighlightRecord record = highlight_record(k);
        if (!below_or_at(reference, record)) {
            ++k;
            continue;
        }
        restore(record, noted);
        highlight_remove(k);
    }
    db_clear_error();
}

}  // namespace krv
