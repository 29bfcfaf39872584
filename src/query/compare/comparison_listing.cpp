// The comparison listing: for the selected elements and everything below
// them, what changed since an earlier state of their databases: elements
// made, attributes and rules changed, members removed, inserted or
// reordered, with the old and the new value of each change.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/compared_state.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/history_calls.h"
#include "database/objects/change_query_entries.h"
#include "database/objects/element_layer_bridges.h"
#include "query/attribute_queries.h"
#include "query/compare/comparison_listing.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/dates/dates.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using ListingTrace = RoutineTrace<kActionsFlag>;
using Words = std::array<int32_t, 2>;

constexpr int32_t kTube = name_code("TUBI");
constexpr int32_t kFullName = name_code("FLNM");
constexpr int32_t kName = name_code("NAME");
constexpr int32_t kListingAttribute = name_code("DTLATT");
constexpr int32_t kNameText = name_code("NAME");
constexpr std::size_t kTextRoom = 1000;
constexpr std::size_t kMostAttributes = 1000;

void line(std::string_view text) {
    OCTEXT(text);
    OCFLSH();
}

std::string characters(const std::vector<int32_t>& words, int32_t length) {
    std::string text;
    for (int32_t i = 0; i < length && i < static_cast<int32_t>(words.size()); ++i)
        text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)] & 0xFF));
    return text;
}

// A text attribute of the element; empty when it cannot be read.
std::string element_text(const Words& element, int32_t attribute) {
    std::vector<int32_t> words(kTextRoom);
    int32_t length = 0, status = 0;
    GATTXT(element, 0, attribute, 0, words, length, status);
    db_clear_error();
    return status == 0 ? characters(words, std::min<int32_t>(length, kTextRoom)) : std::string();
}

std::string reference_text(const Words& element) {
    return "=" + std::to_string(element[0]) + "/" + std::to_string(element[1]);
}

bool reachable(const Words& element) {
    DGOTO(element);
    const bool there = db_last_error() == 0;
    db_clear_error();
    return there;
}

// The value of the current element's attribute (or rule, for a negated
// code) as the query shows it.
std::string value_text(int32_t attribute) {
    std::vector<int32_t> words(kTextRoom);
    int32_t length = 0, status = 0;
    const std::array<int32_t, 3> operand{};
    QATTTX(attribute, operand, false, 0, words, length, status);
    db_clear_error();
    return characters(words, std::min<int32_t>(length, kTextRoom));
}

std::string attribute_name(int32_t attribute) {
    std::vector<int32_t> words(kTextRoom);
    int32_t length = 0, status = 0;
    ATATXT(attribute, kNameText, words, static_cast<int32_t>(words.size()), length, status);
    return status == 0 ? characters(words, length) : std::string();
}

// Whether the heading of the element being listed was written.
bool& heading_written() {
    static bool written = false;
    return written;
}

void heading_once() {
    if (heading_written()) return;
    CMPNAM();
    heading_written() = true;
}

struct Compared {
    int32_t database = 0;
    int32_t extract = 0;
    int32_t session = 0;
};

// The element's attribute (or rule) now and in the earlier session.
std::pair<std::string, std::string> both_values(const Words& element, const Compared& state, int32_t attribute) {
    reachable(element);
    const std::string now = value_text(attribute);
    DSWOLD(state.database, state.extract, state.session);
    db_clear_error();
    const std::string then = reachable(element) ? value_text(attribute) : std::string();
    DSWBCK(state.database);
    db_clear_error();
    reachable(element);
    return {then, now};
}

std::string or_unset(const std::string& text) { return text.empty() ? "unset" : text; }

}  // namespace

void CMPNAM() {
    const Words here = current_reference();
    line(element_text(here, kFullName) + " [" + reference_text(here) + "] has been modified");
}

void CMPMEM(std::span<const int32_t, 2> element, int32_t extract, int32_t session, bool& changed) {
    const ListingTrace trace("compare/CMPMEM");
    changed = false;
    const Words e{element[0], element[1]};
    int32_t database = 0;
    DFTONO(element, database);
    db_clear_error();
    MEMCHG(element, 0, 0, extract, session);
    std::array<int32_t, 2> member{};
    int32_t kind = 0;
    while (MEMNXT(member, kind)) {
        if (!changed) {
            reachable(e);
            heading_once();
            line("  Member list has changed");
            changed = true;
        }
        std::string text = "   List member ";
        if (kind == 1) {
            text += reachable(member) ? element_text(member, kName) + " removed" : reference_text(member) + " deleted";
        } else if (kind == 2) {
            DSWOLD(database, extract, session);
            db_clear_error();
            const bool existed = reachable(member);
            DSWBCK(database);
            db_clear_error();
            text += element_text(member, kFullName) + (existed ? " inserted" : " created");
        } else {
            text += element_text(member, kFullName) + " reordered";
        }
        line(text);
    }
    reachable(e);
}

void CMPELE(std::span<const int32_t, 2> element, int32_t extract, int32_t session, bool& changed) {
    const ListingTrace trace("compare/CMPELE");
    changed = false;
    heading_written() = false;
    const Words e{element[0], element[1]};
    int32_t stack = 0;
    DSAVE(stack);
    db_clear_error();
    Compared state{0, extract, session};
    DFTONO(element, state.database);
    db_clear_error();
    DSWOLD(state.database, extract, session);
    db_clear_error();
    const bool existed = reachable(e);
    DSWBCK(state.database);
    db_clear_error();
    reachable(e);
    if (!existed) {
        line(element_text(e, kFullName) + " [" + reference_text(e) + "] has been created");
        changed = true;
        DRESTO(stack);
        db_clear_error();
        return;
    }
    CMPMEM(element, extract, session, changed);
    std::vector<int32_t> attributes(kMostAttributes);
    int32_t count = 0, status = 0;
    QATTLS(current_element_type(), false, attributes, count, status);
    db_clear_error();
    if (status != 0) count = 0;
    const auto listed = std::span(attributes).first(static_cast<std::size_t>(std::clamp<int32_t>(count, 0, kMostAttributes)));
    for (const int32_t a : listed) {
        int32_t compared = a, property = 0, read = 0;
        ATAHAS(a, kListingAttribute, property, read);
        if (read == 0 && property != 0) compared = property;
        int32_t failed = 0;
        if (!ATTCHG(element, compared, extract, session, failed) || failed != 0) continue;
        const auto [then, now] = both_values(e, state, a);
        heading_once();
        line(attribute_name(a) + "  has changed ");
        line("      Old value= " + then);
        line("      New value= " + now);
        changed = true;
    }
    for (const int32_t a : listed) {
        int32_t failed = 0;
        if (!RULCHG(element, a, extract, session, failed) || failed != 0) continue;
        const auto [then, now] = both_values(e, state, -a);
        heading_once();
        line("Rule for " + attribute_name(a) + "  has changed");
        line("      Old value= " + or_unset(then));
        line("      New value= " + or_unset(now));
        changed = true;
    }
    if (changed) line("");
    DRESTO(stack);
    db_clear_error();
}

void COMPLS(int32_t selection, int32_t count, std::span<const int32_t, 4> date, int32_t /*database*/,
            int32_t extract, int32_t session, std::span<const int32_t, 2> stamp, bool since) {
    const ListingTrace trace("compare/COMPLS");
    int32_t stack = 0;
    DSAVE(stack);
    db_clear_error();
    if (since) {
        std::string when;
        if (stamp[0] != 0 || stamp[1] != 0) {
            when = element_text({stamp[0], stamp[1]}, kName);
        } else if (session != 0 && std::all_of(date.begin(), date.end(), [](int32_t w) { return w == 0; })) {
            // A session given without a date: the empty stamp would read as
            // a moment that never was.
            when = session == -1 ? "the latest session" : "session " + std::to_string(session);
        } else {
            std::array<char, 17> text{};
            int32_t length = 0;
            DECDAT(date, text, length);
            when.assign(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 17)));
        }
        line("Comparison since " + when + " for Database items :- ");
    } else {
        line("Local comparison for Database items :- ");
    }
    std::vector<std::pair<Words, int32_t>> selected;
    for (int32_t n = 0; n < count; ++n) {
        std::array<int32_t, 3> entry{};
        HGETIA(selection, 3 * n + 1, entry, 3);
        if (entry[2] != kTube) selected.push_back({{entry[0], entry[1]}, entry[2]});
    }
    for (const auto& [element, type] : selected) {
        const std::string name = element_text(element, kFullName);
        if (!name.empty()) line(name);
    }
    line("");
    line("");
    int32_t found = 0;
    for (const auto& [element, type] : selected) {
        int32_t compared_session = 0, compared_extract = 0;
        DTLSES(element, date, session, stamp, extract, since && stamp[0] == 0 && stamp[1] == 0 && session == 0,
               compared_session, compared_extract);
        if (compared_session == 0 || !reachable(element)) continue;
        const auto visit = [&] {
            const Words here = current_reference();
            if (!DCHELE(here, compared_extract, compared_session, 0, 0)) {
                db_clear_error();
                return;
            }
            db_clear_error();
            bool changed = false;
            CMPELE(here, compared_extract, compared_session, changed);
            if (changed) ++found;
        };
        visit();
        visit_tree_below([&](int32_t /*type*/) { visit(); });
    }
    if (found == 0) {
        OCMES("$/No changed elements found$/");
    } else if (found == 1) {
        OCMES("$/1 changed element found$/");
    } else {
        OCMESI("$/$S changed elements found$/", found);
    }
    DRESTO(stack);
    db_clear_error();
}

}  // namespace krv
