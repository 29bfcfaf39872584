// The writers of one element: pass 1's NEW line with the element's values,
// pass 2's OLD line with its deferred references, rules and lock, and a
// group's members.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/changes/attribute_defaults.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "query/attribute_queries.h"
#include "query/datal/datal_listing.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace datal_lines;

using WriterTrace = RoutineTrace<kActionsFlag>;

// The comment under POS or ORI of a nozzle, for the reader of the listing.
void zone_comment(int32_t attribute, int32_t depth) {
    std::string text;
    if (!query_text(attribute, text)) return;
    DTLLIN();
    DTLTAB(depth);
    listing_put("$( IN ZONE " + attribute_name_text(attribute) + " " + text + "$)");
    listing_end_line();
}

void trailing_texts(int32_t depth) {
    for (const int32_t a : {kLineName, kLineSequence}) {
        std::string text;
        if (!query_text(a, text) || text.empty() || text == "unset") return;
        if (!command_text(a, text)) return;
        DTLLIN();
        DTLTAB(depth);
        listing_put(attribute_name_text(a) + " " + text);
        listing_end_line();
    }
}

}  // namespace

void DTLNW1(int32_t depth, bool all_values) {
    const WriterTrace trace("datal/DTLNW1");
    const ListingRecord& record = listing_record();
    const DatalOptions& options = record.options;
    const int32_t type = current_element_type();
    const std::string type_text = type_name(type);
    if (type_text.empty()) return;
    const ElementRef element = current_reference();
    const ListedElement indexed{element[0], element[1]};
    DTLLIN(&indexed);
    DTLTAB(depth - 1);
    if (!options.refer_to_existing) {
        listing_put("NEW " + type_text);
        const std::string name = listing_own_name(element);
        if (!name.empty()) listing_put(" " + name);
        if (options.reference_form) listing_put(" REF " + listing_reference_text(element));
    } else {
        listing_put(DTLOTN(element));
    }
    if (options.comment_references && !options.reference_form) listing_put(" $(" + listing_reference_text(element) + "$)");
    listing_end_line();
    if (options.names_only) return;
    if (options.comment_references) {
        std::string owner;
        int32_t next = 0, status = 0;
        DTLREF(name_code("OWNER"), false, false, 1, owner, kReferenceRoom, next, status);
        if (status == 0 && offered(name_code("OWNER"), owner)) {
            DTLLIN();
            DTLTAB(depth);
            listing_put("$( OWNE " + owner + "$)");
            listing_end_line();
        }
    }
    for (const ListedAttribute& a : listed_attributes(type)) {
        if (special(a)) continue;
        if (a.deferred && !options.comment_references) continue;
        if (!property_set(a.listed, kCommandProperty, true)) continue;
        if (!all_values && LCHDFL(a.code) && !property_set(a.listed, kCascadeProperty, false)) continue;
        db_clear_error();
        int32_t entry = 1;
        bool first_part = true;
        do {
            std::string value;
            const int32_t part = entry;
            if (!value_part(a, entry, value) || !offered(a.code, value)) break;
            const std::string name = attribute_name_text(a.code);
            if (name.empty()) break;
            DTLLIN();
            DTLTAB(depth);
            if (a.deferred) listing_put("$(");
            if (!a.has_listing) {
                if (a.code == kPositionSetting) listing_put("SETP ");
                else if (a.code == kReferenceList || a.code == kElementList) listing_put(name + " ADD ");
                else listing_put(name + " ");
            }
            if (!first_part) listing_put("NUM " + std::to_string(part) + " ");
            listing_put(value);
            if (a.deferred) listing_put("$)");
            listing_end_line();
            first_part = false;
        } while (entry > 0);
        if (type == kNozzleType && options.comment_references && (a.code == kPosition || a.code == kOrientation))
            zone_comment(a.code, depth);
    }
    trailing_texts(depth);
}

void DTLNW2(bool all_values) {
    const WriterTrace trace("datal/DTLNW2");
    const ElementRef element = current_reference();
    bool heading = false;
    const auto heading_once = [&] {
        if (heading) return;
        DTLONM(element);
        heading = true;
    };
    for (const ListedAttribute& a : listed_attributes(current_element_type())) {
        if (!a.deferred && !special(a)) continue;
        if (a.code != kVertexLink && a.code != kCopiedUdas && !property_set(a.listed, kCommandProperty, true)) continue;
        if (!all_values && LCHDFL(a.code) && !property_set(a.listed, kCascadeProperty, false)) continue;
        db_clear_error();
        int32_t entry = 1;
        bool first_part = true;
        do {
            std::string value;
            const int32_t part = entry;
            if (!value_part(a, entry, value) || !offered(a.code, value)) break;
            const std::string name = attribute_name_text(a.code);
            if (name.empty()) break;
            heading_once();
            DTLLIN();
            if (a.code == kVertexLink) listing_put("LINK CE TO VERT ");
            else if (!a.has_listing && a.code != kValueAlone) {
                listing_put(name + " ");
                if (!first_part) listing_put("NUM " + std::to_string(part) + " ");
            }
            listing_put(value);
            listing_end_line();
            first_part = false;
        } while (entry > 0);
    }
    std::vector<int32_t> rules(kMostRules), on(kMostRules);
    int32_t count = 0, status = 0;
    QATTRU(true, rules, on, count, status);
    db_clear_error();
    if (status == 0) {
        for (int32_t i = 0; i < std::min<int32_t>(count, kMostRules); ++i) {
            const int32_t a = rules[static_cast<std::size_t>(i)];
            if (on[static_cast<std::size_t>(i)] == 0) continue;
            const std::string name = attribute_name_text(a);
            const std::vector<std::string> texts = rule_texts(a);
            for (const std::string& text : texts) {
                heading_once();
                DTLLIN();
                DTLOUT("RULE SET " + name + " " + text);
            }
        }
    }
    db_clear_error();
    if (locked()) {
        heading_once();
        DTLLIN();
        listing_put("LOCK ");
        listing_end_line();
    }
}

void DTLGRP() {
    const WriterTrace trace("datal/DTLGRP");
    const ElementRef group = current_reference();
    DTLONM(group);
    int32_t stack = 0;
    DSAVE(stack);
    DDEST(-1);
    db_clear_error();
    std::vector<ElementRef> members;
    if (move_down(kDbDirectionForward, 1)) {
        do {
            members.push_back(current_reference());
        } while (return_up() && move_down(kDbDirectionForward, 1));
    }
    DRESTO(stack);
    db_clear_error();
    for (const ElementRef& member : members) {
        DTLLIN();
        listing_put("GADD " + DTLOL2(member, false));
        listing_end_line();
    }
}

}  // namespace krv
