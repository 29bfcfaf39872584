// The change listing: the commands that bring the selected hierarchies from
// an earlier state of their database (a session of an extract) to the
// current one, or back with the reverse option. The earlier side writes the
// deletions and the changes of type and name; the current side the new,
// moved and reordered elements, the changed values, references, rules and
// locks. Every read of the other state switches the database to it and back
// at once, so that no switch outlives the read.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/changes/compared_state.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/objects/change_query_entries.h"
#include "database/objects/element_layer_bridges.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/mdblib/mdb_queries.h"
#include "query/datal/attribute_lines.h"
#include "query/datal/datal_listing.h"
#include "runtime/output/routing.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using ChangeTrace = RoutineTrace<kActionsFlag>;

constexpr int32_t kImpliedTubes = name_code("TUBI");
constexpr int32_t kGroupingType = name_code("GROU");
constexpr int32_t kLineOwnerType = name_code("TMPL");
constexpr int32_t kLinkedDatabaseType = 1;
constexpr int32_t kMemberReordered = 3;
constexpr int32_t kExemptFromCommandTest = name_code("UDACPY");
constexpr int32_t kDeepestOwner = 100;

bool same(const ListedElement& a, const ListedElement& b) { return a[0] == b[0] && a[1] == b[1]; }
bool null(const ListedElement& e) { return e[0] == 0 && e[1] == 0; }

// Whether the listing shows the database at its compared state now.
bool& showing_old() {
    static bool old = false;
    return old;
}

bool switch_to(const ChangeViews& views, bool old) {
    const bool shown = MDBSWT(views.database, old ? views.extract : 0, old ? views.session : 0) != 0;
    db_clear_error();
    showing_old() = shown && old;
    return shown;
}

// Runs read in the compared state (old) or the current one, with the
// element current when one is given; false, read not run, when the state
// cannot be shown or the element is not there. The state shown before and
// the current-element stack are back as they were afterwards, so that the
// reads nest.
// The state shown and the stack put back on every way out, exceptions too.
class ShownStateGuard {
public:
    explicit ShownStateGuard(const ChangeViews& views) : views_(views), was_old_(showing_old()) {
        DSAVE(stack_);
        db_clear_error();
    }
    ~ShownStateGuard() {
        switch_to(views_, was_old_);
        DRESTO(stack_);
        db_clear_error();
    }
    ShownStateGuard(const ShownStateGuard&) = delete;
    ShownStateGuard& operator=(const ShownStateGuard&) = delete;

private:
    const ChangeViews& views_;
    bool was_old_;
    int32_t stack_ = 0;
};

template <typename Read>
bool in_state(const ChangeViews& views, bool old, const ListedElement* element, Read&& read) {
    const ShownStateGuard restore(views);
    bool there = switch_to(views, old);
    if (there && element != nullptr) there = go_to_reference(*element);
    db_clear_error();
    if (there) read();
    return there;
}

// The same in the state the text is read back against (from) or the one
// it leads to; the reverse option exchanges the two.
template <typename Read>
bool in_view(const ChangeViews& views, bool from, const ListedElement& element, Read&& read) {
    return in_state(views, from != views.reverse, &element, read);
}

// The history answers about the current state.
template <typename Ask>
void asking_history(const ChangeViews& views, Ask&& ask) {
    in_state(views, false, nullptr, ask);
}

bool exists_in(const ChangeViews& views, bool from, const ListedElement& element) {
    return in_view(views, from, element, [] {});
}

// The members of the current element, in order.
std::vector<ListedElement> current_members() {
    std::vector<ListedElement> members;
    int32_t stack = 0;
    DSAVE(stack);
    if (move_down(kDbDirectionForward, 1)) {
        do {
            const ElementRef member = current_reference();
            members.push_back({member[0], member[1]});
        } while (return_up() && move_down(kDbDirectionForward, 1));
    }
    DRESTO(stack);
    db_clear_error();
    return members;
}

// What the listing compares of an element between the two views.
struct ElementState {
    bool exists = false;
    int32_t type = 0;
    std::string name;
    bool locked = false;
    ListedElement owner{};
    ListedElement previous{};  // null for the first member
};

ElementState state_in(const ChangeViews& views, bool from, const ListedElement& element) {
    ElementState state;
    state.exists = in_view(views, from, element, [&] {
        state.type = current_element_type();
        state.name = listing_own_name(element);
        state.locked = datal_lines::locked();
        const ElementRef owner = current_owner();
        state.owner = {owner[0], owner[1]};
        if (null(state.owner) || !go_to_reference(state.owner)) return;
        const std::vector<ListedElement> members = current_members();
        const auto at =
            std::find_if(members.begin(), members.end(), [&](const ListedElement& m) { return same(m, element); });
        if (at != members.begin() && at != members.end()) state.previous = *(at - 1);
    });
    return state;
}

// Whether the element changed since the compared state; an element the
// history cannot tell about counts as changed, the comparison of its texts
// deciding what is written.
bool changed_since(const ChangeViews& views, const ListedElement& element) {
    int32_t status = 0;
    bool changed = false;
    asking_history(views, [&] { changed = ELECHG(element, views.extract, views.session, status); });
    return changed || status != 0;
}

bool attribute_changed(const ChangeViews& views, const ListedElement& element, int32_t attribute) {
    int32_t status = 0;
    bool changed = false;
    asking_history(views, [&] { changed = ATTCHG(element, attribute, views.extract, views.session, status); });
    return changed || status != 0;
}

bool rule_changed(const ChangeViews& views, const ListedElement& element, int32_t attribute) {
    int32_t status = 0;
    bool changed = false;
    asking_history(views, [&] { changed = RULCHG(element, attribute, views.extract, views.session, status); });
    return changed || status != 0;
}

void plain(std::string_view text) {
    DTLLIN();
    listing_put(text);
    listing_end_line();
}

// An element that the copy the text is read against holds, named as the
// current view shows it: by its name or, unnamed, by its reference, which
// the copy shares, where a constructed name would count places among
// members that the listing itself changes.
std::string held_identification(std::span<const int32_t, 2> element, bool names) {
    if (listing_record().options.reference_form) return DTLOL2(element, names);
    const std::string name = listing_own_name(element);
    return name.empty() ? listing_reference_text(element) : name;
}

// An element as the text leaves it, named as in the view the listing leads
// to; one made since has no reference in the copy and goes by its
// constructed name.
std::string identification(const ChangeViews& views, const ListedElement& element, bool names = false) {
    std::string text;
    in_view(views, false, element, [&] {
        text = exists_in(views, true, element) ? held_identification(element, names) : DTLOL2(element, names);
    });
    return text;
}

void old_line(const ChangeViews& views, const ListedElement& element) {
    plain("OLD " + identification(views, element, true));
}

// The OLD line, and UNLOCK when the element was locked where the text
// finds it, before the first line written for an element.
void heading_once(const ChangeViews& views, const ListedElement& element, bool& written) {
    if (written) return;
    written = true;
    old_line(views, element);
    bool was_locked = false;
    in_view(views, true, element, [&] { was_locked = datal_lines::locked(); });
    if (was_locked) plain("UNLOCK");
}

// The selected hierarchies with their compared states (session 0 left out).
std::vector<std::pair<ListedElement, ChangeViews>> compared_selection(int32_t selection, int32_t count,
                                                                      const DatalOptions& options) {
    std::vector<std::pair<ListedElement, ChangeViews>> selected;
    for (int32_t n = 0; n < count; ++n) {
        std::array<int32_t, 3> entry{};
        HGETIA(selection, 3 * n + 1, entry, 3);
        if (entry[2] == kImpliedTubes) continue;
        const ListedElement element{entry[0], entry[1]};
        ChangeViews views;
        views.reverse = options.reverse;
        DTLSES(element, options.date, options.session, options.stamp, options.extract, options.date_given,
               views.session, views.extract);
        db_clear_error();
        if (views.session == 0) continue;
        DFTONO(element, views.database);
        db_clear_error();
        selected.push_back({element, views});
    }
    return selected;
}

bool in_scratch(const std::vector<ListedElement>& scratch, const ListedElement& element) {
    return std::any_of(scratch.begin(), scratch.end(), [&](const ListedElement& e) { return same(e, element); });
}

// The walk of the earlier view from the end: each element entered before
// its members, its last member first, and finished after them.
void earlier_walk(const ChangeViews& views, const ListedElement& element, std::vector<ListedElement>& scratch) {
    const bool changed = changed_since(views, element);
    if (changed) {
        if (!exists_in(views, false, element)) {
            in_view(views, true, element, [] { DTLDEL(); });
            return;
        }
        // Members that only moved within the list are put back in order by
        // the current side.
        asking_history(views, [&] {
            MEMCHG(element, 0, 0, views.extract, views.session);
            std::array<int32_t, 2> member{};
            int32_t kind = 0;
            while (MEMNXT(member, kind)) {
                const ListedElement m{member[0], member[1]};
                if (kind == kMemberReordered && !in_scratch(scratch, m)) scratch.push_back(m);
            }
        });
    }
    std::vector<ListedElement> members;
    in_view(views, true, element, [&] {
        // A group's members belong to hierarchies of their own.
        if (current_element_type() != kGroupingType) members = current_members();
    });
    for (auto m = members.rbegin(); m != members.rend(); ++m) earlier_walk(views, *m, scratch);
    if (!changed) return;
    const ElementState from = state_in(views, true, element);
    const ElementState to = state_in(views, false, element);
    if (from.exists && to.exists && (from.type != to.type || from.name != to.name)) {
        in_view(views, true, element,
                [&] { DTLCHG(from.locked, from.type != to.type ? to.type : 0, from.name != to.name, to.name); });
    }
}

// The elements of the hierarchy in the view the listing leads to, in the
// order of the scan that enters only elements whose type allows descent.
std::vector<ListedElement> later_hierarchy(const ChangeViews& views, const ListedElement& top) {
    std::vector<ListedElement> elements;
    in_view(views, false, top, [&] {
        scan_listed_hierarchy([&] {
            const ElementRef here = current_reference();
            elements.push_back({here[0], here[1]});
        });
    });
    return elements;
}

std::string query_text_in(const ChangeViews& views, bool from, const ListedElement& element, int32_t attribute,
                          bool& read) {
    std::string text;
    read = false;
    in_view(views, from, element, [&] { read = datal_lines::query_text(attribute, text); });
    if (!read) text.clear();
    return text;
}

// The nearest line owner at or above the element changed since the
// compared state.
bool line_owner_changed(const ChangeViews& views, const ListedElement& element) {
    ListedElement owner{};
    in_view(views, false, element, [&] {
        for (int32_t depth = 0; depth < kDeepestOwner; ++depth) {
            if (current_element_type() == kLineOwnerType) {
                const ElementRef here = current_reference();
                owner = {here[0], here[1]};
                return;
            }
            const ElementRef up = current_owner();
            if (is_null_reference(up) || !go_to_reference(up)) return;
        }
    });
    return !null(owner) && changed_since(views, owner);
}

// An element's place among its owner's members in the view the listing
// leads to: the owner's OLD line, then the command, after the previous
// member unless it is the first.
void placing(const ChangeViews& views, const ListedElement& element, const std::string& command) {
    const ElementState to = state_in(views, false, element);
    old_line(views, to.owner);
    std::string text = command;
    if (!null(to.previous)) text += " AFTER " + identification(views, to.previous);
    plain(text);
}

// One changed value of the current element (in the view the listing leads
// to): its lines, under the element's heading.
void value_lines(const ChangeViews& views, const ListedElement& element, const datal_lines::ListedAttribute& a,
                 bool value_alone, bool& heading) {
    int32_t entry = 1;
    bool first_part = true;
    do {
        std::string value;
        const int32_t part = entry;
        if (!datal_lines::value_part(a, entry, value) || !datal_lines::offered(a.code, value)) return;
        const std::string name = attribute_name_text(a.code);
        if (name.empty()) return;
        heading_once(views, element, heading);
        DTLLIN();
        if (a.code == datal_lines::kVertexLink) {
            listing_put("LINK CE TO VERT ");
        } else if (!value_alone) {
            listing_put(a.code == datal_lines::kPositionSetting ? std::string("SETP ") : name + " ");
            if (!first_part) listing_put("NUM " + std::to_string(part) + " ");
        }
        listing_put(value);
        listing_end_line();
        first_part = false;
    } while (entry > 0);
}

bool changed_value(const ChangeViews& views, const ListedElement& element, const datal_lines::ListedAttribute& a) {
    return attribute_changed(views, element, a.listed) && DTLCMT(views, element, a.listed);
}

}  // namespace

void DTLSW1(int32_t extract, int32_t session, bool reverse) {
    const ChangeTrace trace("datal/DTLSW1");
    ChangeViews views{0, extract, session, reverse};
    DGETNO(views.database);
    db_clear_error();
    switch_to(views, !reverse);
}

void DTLSW2(int32_t extract, int32_t session, bool reverse) {
    const ChangeTrace trace("datal/DTLSW2");
    ChangeViews views{0, extract, session, reverse};
    DGETNO(views.database);
    db_clear_error();
    switch_to(views, reverse);
}

bool DTLCMT(const ChangeViews& views, std::span<const int32_t, 2> element, int32_t attribute) {
    const ChangeTrace trace("datal/DTLCMT");
    bool read = false;
    const ListedElement e{element[0], element[1]};
    return query_text_in(views, true, e, attribute, read) != query_text_in(views, false, e, attribute, read);
}

void DTLDEL() {
    const ChangeTrace trace("datal/DTLDEL");
    const std::string type = type_name(current_element_type());
    plain("OLD " + held_identification(current_reference(), true));
    plain("UNLOCK ALL");
    plain("DELETE " + type);
}

void DTLCHG(bool was_locked, int32_t new_type, bool renamed, const std::string& new_name) {
    const ChangeTrace trace("datal/DTLCHG");
    plain("OLD " + held_identification(current_reference(), true));
    if (was_locked) plain("UNLOCK");
    if (new_type != 0) plain("CHANGETYPE TO " + type_name(new_type));
    if (renamed) plain(new_name.empty() ? std::string("UNNAME") : "NAME " + new_name);
}

void DTLINC(const ChangeViews& views, std::span<const int32_t, 2> element) {
    const ChangeTrace trace("datal/DTLINC");
    const ListedElement e{element[0], element[1]};
    placing(views, e, "INCLUDE " + identification(views, e));
}

void DTLREO(const ChangeViews& views, std::span<const int32_t, 2> element) {
    const ChangeTrace trace("datal/DTLREO");
    placing(views, {element[0], element[1]}, "REORDER " + listing_reference_text(element));
}

void DTLLNM(const ChangeViews& views, std::span<const int32_t, 2> element, bool& heading) {
    const ChangeTrace trace("datal/DTLLNM");
    const ListedElement e{element[0], element[1]};
    for (const int32_t a : {datal_lines::kLineName, datal_lines::kLineSequence}) {
        bool read_from = false, read_to = false;
        const std::string from = query_text_in(views, true, e, a, read_from);
        std::string to = query_text_in(views, false, e, a, read_to);
        const bool differs = read_from ? from != to : to != "unset";
        if (differs && read_to && command_text(a, to)) {
            heading_once(views, e, heading);
            plain(attribute_name_text(a) + " " + to);
        }
        if (to == "unset") return;
    }
}

void DTLPA1(const ChangeViews& views, std::span<const int32_t, 2> element) {
    const ChangeTrace trace("datal/DTLPA1");
    const ListedElement e{element[0], element[1]};
    const bool linked = MDBTYP(element) == kLinkedDatabaseType;
    db_clear_error();
    bool heading = false;
    if (!changed_since(views, e)) {
        if (linked && line_owner_changed(views, e)) DTLLNM(views, element, heading);
        return;
    }
    const ElementState from = state_in(views, true, e);
    const ElementState to = state_in(views, false, e);
    if (!to.exists) return;
    if (!from.exists) {
        // Made after the previous member, or first in its owner.
        if (null(to.previous)) {
            old_line(views, to.owner);
        } else {
            old_line(views, to.previous);
            plain("END");
        }
        in_view(views, false, e, [] { DTLNW1(1, false); });
        return;
    }
    if (!same(from.owner, to.owner)) {
        heading_once(views, e, heading);
        DTLINC(views, element);
        heading = false;
    } else if (in_scratch(listing_record().reordered, e)) {
        DTLREO(views, element);
    }
    in_view(views, false, e, [&] {
        for (const datal_lines::ListedAttribute& a : datal_lines::listed_attributes(to.type)) {
            if (a.deferred || a.code == datal_lines::kNamedSpecial) continue;
            if (!datal_lines::property_set(a.listed, datal_lines::kCommandProperty, true)) continue;
            if (!changed_value(views, e, a)) continue;
            value_lines(views, e, a, a.has_listing || a.code == datal_lines::kValueAlone, heading);
        }
    });
    if (linked) DTLLNM(views, element, heading);
}

void DTLPA2(const ChangeViews& views, std::span<const int32_t, 2> element) {
    const ChangeTrace trace("datal/DTLPA2");
    const ListedElement e{element[0], element[1]};
    if (!changed_since(views, e)) return;
    const ElementState from = state_in(views, true, e);
    const ElementState to = state_in(views, false, e);
    if (!to.exists) return;
    if (!from.exists) {
        in_view(views, false, e, [] {
            if (current_element_type() == kGroupingType) DTLGRP();
            DTLNW2(false);
        });
        return;
    }
    bool heading = false;
    const std::vector<datal_lines::ListedAttribute> attributes = datal_lines::listed_attributes(to.type);
    in_view(views, false, e, [&] {
        for (const datal_lines::ListedAttribute& a : attributes) {
            if (!a.deferred && a.code != datal_lines::kNamedSpecial) continue;
            if (a.code != datal_lines::kVertexLink && a.code != kExemptFromCommandTest &&
                !datal_lines::property_set(a.listed, datal_lines::kCommandProperty, true))
                continue;
            if (!changed_value(views, e, a)) continue;
            std::string now;
            int32_t entry = 1;
            if (a.code == datal_lines::kVertexLink && !datal_lines::value_part(a, entry, now)) {
                std::string linked;
                in_view(views, true, e, [&] {
                    int32_t first = 1;
                    datal_lines::value_part(a, first, linked);
                });
                if (linked.empty()) continue;
                heading_once(views, e, heading);
                plain("UNLINK CE FROM " + linked);
                continue;
            }
            value_lines(views, e, a, a.has_listing, heading);
        }
        for (const datal_lines::ListedAttribute& a : attributes) {
            if (!rule_changed(views, e, a.code) || !DTLCMT(views, e, -a.code)) continue;
            const std::string name = attribute_name_text(a.code);
            if (name.empty()) continue;
            const std::vector<std::string> rules = datal_lines::rule_texts(a.code);
            heading_once(views, e, heading);
            if (rules.empty()) plain("RULE DELETE " + name);
            for (const std::string& rule : rules) {
                DTLLIN();
                DTLOUT("RULE SET " + name + " " + rule);
            }
        }
    });
    if (to.locked) {
        heading_once(views, e, heading);
        plain("LOCK");
    } else if (from.locked && !heading) {
        // Unlocked since: the heading's UNLOCK is the whole change.
        heading_once(views, e, heading);
    }
}

void DTLOSC(int32_t selection, int32_t count, const DatalOptions& options, std::vector<ListedElement>& scratch) {
    const ChangeTrace trace("datal/DTLOSC");
    for (const auto& [element, views] : compared_selection(selection, count, options)) {
        if (!exists_in(views, true, element)) continue;
        earlier_walk(views, element, scratch);
    }
}

void DTLNSC(int32_t selection, int32_t count, const DatalOptions& options, const std::vector<ListedElement>& scratch) {
    const ChangeTrace trace("datal/DTLNSC");
    listing_record().reordered = scratch;
    const auto selected = compared_selection(selection, count, options);
    for (const int32_t pass : {1, 2}) {
        for (const auto& [element, views] : selected) {
            for (const ListedElement& e : later_hierarchy(views, element)) {
                if (pass == 1) DTLPA1(views, e);
                else DTLPA2(views, e);
            }
        }
    }
    listing_record().reordered.clear();
}

}  // namespace krv
