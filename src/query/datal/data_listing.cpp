// The whole listing: pass 1 writes each selected hierarchy as nested NEW
// blocks, pass 2 goes back to the elements whose references, rules, group
// members or lock can only be set once every element exists; a numbered
// listing ends with its index of references and names.
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "query/datal/datal_listing.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using ListTrace = RoutineTrace<kActionsFlag>;

constexpr int32_t kGroupType = name_code("GROU");
constexpr std::array<int32_t, 3> kUnlistedTypes{name_code("SPLTMP"), name_code("TMLI"), name_code("EXTLI")};
constexpr int32_t kProtectionList = name_code("DBTP");
constexpr int32_t kProtectionOff = 6;
constexpr int32_t kMostProtections = 10;
constexpr std::size_t kIndexNameRoom = 120;

bool unlisted(int32_t type) { return std::find(kUnlistedTypes.begin(), kUnlistedTypes.end(), type) != kUnlistedTypes.end(); }

bool admitted(int32_t type) {
    const std::vector<int32_t>& types = listing_record().options.types;
    return types.empty() || std::find(types.begin(), types.end(), type) != types.end();
}

void plain_line(std::string_view text) {
    DTLLIN();
    listing_put(text);
    listing_end_line();
}

// The elements of the selection to list, in order.
std::vector<ListedElement> selected_elements(int32_t selection, int32_t count) {
    std::vector<ListedElement> elements;
    for (int32_t n = 0; n < count; ++n) {
        std::array<int32_t, 3> entry{};
        HGETIA(selection, 3 * n + 1, entry, 3);
        if (entry[2] != kImpliedTubeType) elements.push_back({entry[0], entry[1]});
    }
    return elements;
}

// One pass over one selected element (current); false when the pass must end.
bool list_hierarchy(int32_t pass, bool all_values) {
    const int32_t type = current_element_type();
    std::vector<int32_t> protections(kMostProtections);
    int32_t count = 0, status = 0;
    ATNAIN(type, kProtectionList, 1, kMostProtections, protections, count, status);
    if (status != 0) {
        MOLMES(status);
        return false;
    }
    const auto offs = static_cast<std::size_t>(
        std::count(protections.begin(), protections.begin() + std::clamp<int32_t>(count, 0, kMostProtections),
                   kProtectionOff));
    for (std::size_t i = 0; i < offs; ++i) plain_line("PROTECTION OFF");
    int32_t stack = 0;
    DSAVE(stack);
    DDEST(-1);
    db_clear_error();
    if (pass == 1) {
        int32_t depth = 1;
        do {
            const int32_t here = current_element_type();
            if (admitted(here) && !unlisted(here)) DTLNW1(depth, all_values);
        } while (DTLTRE(depth));
    } else {
        scan_listed_hierarchy([all_values] {
            const int32_t here = current_element_type();
            if (!admitted(here)) return;
            if (here == kGroupType) DTLGRP();
            DTLNW2(all_values);
        });
    }
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
    for (std::size_t i = 0; i < offs; ++i) plain_line("PROTECTION ON");
    return true;
}

}  // namespace

void scan_listed_hierarchy(const std::function<void()>& visit) {
    int32_t stack = 0;
    DSAVE(stack);
    DDEST(-1);
    db_clear_error();
    for (;;) {
        visit();
        int32_t next = 0, over = 0;
        XTREEG(next, over);
        if (over != 0 || db_last_error() != 0) break;
    }
    db_clear_error();
    DRESTO(stack);
    db_clear_error();
}

bool DTLTRE(int32_t& depth) {
    const ListTrace trace("datal/DTLTRE");
    const int32_t here = current_element_type();
    // A group's members belong to hierarchies of their own: pass 2 adds them
    // to it. An element of an unlisted type has no NEW line to end.
    if (unlisted(here)) {
        if (!return_up()) return false;
        --depth;
        if (move_down(kDbDirectionForward, 1)) {
            ++depth;
            return true;
        }
    } else if (here != kGroupType && move_down(kDbDirectionForward, 1)) {
        ++depth;
        return true;
    }
    for (;;) {
        if (admitted(current_element_type())) {
            DTLLIN();
            DTLTAB(depth - 1);
            listing_put("END");
            listing_end_line();
        }
        if (!return_up()) return false;
        --depth;
        if (move_down(kDbDirectionForward, 1)) {
            ++depth;
            return true;
        }
    }
}

void DTLIND() {
    const ListTrace trace("datal/DTLIND");
    const ListingRecord& record = listing_record();
    const auto entry_line = [](std::string text, int32_t line) {
        if (text.size() < 24) text.resize(24, ' ');
        std::array<char, 16> number{};
        std::snprintf(number.data(), number.size(), "%7d", line);
        OCTEXT(text + "..." + number.data());
        OCFLSH();
    };
    OCTEXT("$(");
    OCFLSH();
    OCTEXT("         --- REF  INDEX --- ");
    OCFLSH();
    std::vector<std::pair<std::string, int32_t>> named;
    for (const auto& [element, line] : record.index) {
        entry_line("   " + listing_reference_text(element), line);
        const std::string name = listing_own_name(element);
        if (!name.empty()) named.push_back({name.substr(0, kIndexNameRoom), line});
    }
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) { return DTLLLT(a.first, b.first); });
    OCTEXT("         --- NAME INDEX --- ");
    OCFLSH();
    for (const auto& [name, line] : named) entry_line("   " + name, line);
    OCTEXT("$)");
    OCFLSH();
}

void DTLLIS(int32_t selection, int32_t count, bool all_values, const DatalOptions& options) {
    const ListTrace trace("datal/DTLLIS");
    ListingRecord& record = listing_record();
    record.options = options;
    record.line = 0;
    record.index.clear();
    record.text.clear();
    int32_t stack = 0;
    DSAVE(stack);
    db_clear_error();
    // Long lines are broken between words and continued, as a macro reads
    // them back.
    int32_t width = 0;
    bool word_break = false;
    char continuation = ' ';
    RPFQWR(width, word_break, continuation);
    RPFSWR(width, 1, '$');
    const std::vector<ListedElement> elements = selected_elements(selection, count);
    for (int32_t pass = 1; pass <= 2; ++pass) {
        if (options.passes != 0 && options.passes != pass) continue;
        if (pass == 2 && options.comment_references) plain_line("$( CONNECTIONS $)");
        if (pass == 2 && options.names_only) continue;
        for (const ListedElement& element : elements) {
            if (!go_to_reference(element)) {
                db_clear_error();
                continue;
            }
            if (unlisted(current_element_type())) continue;
            if (!list_hierarchy(pass, all_values)) break;
        }
    }
    if (options.line_numbers) DTLIND();
    record.index.clear();
    DRESTO(stack);
    db_clear_error();
}

}  // namespace krv
