// The display of comparison graphs, their objects and attribute lists.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_log.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr int32_t kValueColumn = 30;
// A value of 49 characters starting in column 30 ends in column 78.
constexpr std::size_t kLongestValueOnTheLine = 49;

struct NameSetHeading {
    int32_t set;
    std::string_view heading;
};
// The order here is the order of display in MGSHAL. The same table tells its last loop which sets
// are already shown, so a set added here also stops appearing as unrecognised.
constexpr std::array<NameSetHeading, 5> kHeadings{{{kComparisonSet, "Comparison attributes"},
                                                   {kUneditedSet, "Original (unedited) attributes"},
                                                   {kNameMapSet, "Name map"},
                                                   {kExportSystemSet, "Export system info"},
                                                   {kInternalSet, "Internal attributes"}}};

// The value's place: column 30 when the line has not passed it and the
// value fits there, else a new line at the indent.
void value_place(int32_t indent, bool fits) {
    int32_t column = 0;
    OCQCOL(column);
    // A line standing exactly at column 30 still takes the value; a longer key or a value that
    // does not fit moves it to a line of its own.
    if (column <= kValueColumn && fits) {
        OCCOL(kValueColumn);
    } else {
        OCFLSH();
        OCCOL(indent);
    }
}

// The result is a view, so text built for an unlisted type has to live in the caller's string; a
// local one would be gone on return. Type 7 gives " (7) ".
std::string_view value_type_text(int32_t type, std::string& other) {
    switch (type) {
        case 1: return " (I) ";
        case 2: return " (R) ";
        case 3: return " (C) ";
        default: other = " (" + std::to_string(type) + ") "; return other;
    }
}

// GHOUGR calls this for the objects of a graph, passing references where MGSHOB takes values.
void show_object(int32_t& object, int32_t& indent) { MGSHOB(object, indent); }

// The count of a set's entries; false when it cannot be counted.
bool entries(int32_t list, int32_t set, int32_t& count) {
    int32_t status = 0;
    ALNATT(list, set, count, status);
    // A set the list does not hold is an ordinary case and counts as zero entries; only other
    // statuses make the result false.
    if (status == attribute_list_status::kNotInList) count = 0;
    return status == 0 || status == attribute_list_status::kNotInList;
}

std::string key_of(int32_t list, int32_t set, int32_t n) {
    // ALNTHA delivers key and value together, so a value buffer is needed even though only the key
    // is returned.
    std::array<char, kAttributeTextLength> key{};
    std::array<char, kAttributeTextLength> value{};
    int32_t key_length = 0;
    int32_t value_length = 0;
    int32_t type = 0;
    int32_t status = 0;
    ALNTHA(list, set, n, key, key_length, value, value_length, type, status);
    return std::string(key.data(), static_cast<std::size_t>(std::clamp<int32_t>(key_length, 0, kAttributeTextLength)));
}

}  // namespace

void MGSHNS(int32_t list, int32_t name_set, int32_t indent, std::string_view heading) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGSHNS");
    // Columns start at 1 while indents start at 0. With indent 0 the heading stands in column 1,
    // keys in column 5, and values moved to their own line in column 3.
    const int32_t c = indent + 1;
    int32_t type = 0;
    int32_t status = 0;
    ALNSTY(name_set, type, status);
    int32_t count = 0;
    // Leaving before the heading is written means an empty or unreadable set leaves no trace in
    // the output. MGSHAL relies on this when it tries sets the list may not hold.
    if (status != 0 || !entries(list, name_set, count) || count == 0) return;
    if (!trim_right(heading).empty()) {
        OCFLSH();
        OCCOL(c);
        OCMES(heading);
    }
    for (int32_t j = 1; j <= count; ++j) {
        std::array<char, kAttributeTextLength> key{};
        int32_t key_length = 0;
        int32_t read = 0;
        if (type == kTextNameSet) {
            std::array<char, kAttributeTextLength> value{};
            int32_t value_length = 0;
            int32_t value_type = 0;
            ALNTHA(list, name_set, j, key, key_length, value, value_length, value_type, read);
            // An entry whose text was cut is still shown with what was read; any other failure
            // skips this entry alone and the loop goes on.
            if (read != 0 && read != attribute_list_status::kCut) continue;
            OCFLSH();
            OCCOL(c + 4);
            OCTEXT(std::string_view(key.data(), static_cast<std::size_t>(std::clamp<int32_t>(key_length, 0, kAttributeTextLength))));
            std::string other;
            OCTEXT(value_type_text(value_type, other));
            // Trailing blanks are removed before the length is tested, otherwise padding alone
            // could push a short value to a new line.
            const std::string_view text = trim_right(
                std::string_view(value.data(), static_cast<std::size_t>(std::clamp<int32_t>(value_length, 0, kAttributeTextLength))));
            value_place(c + 2, text.size() <= kLongestValueOnTheLine);
            OCTEXT(text);
        } else {
            int32_t value = 0;
            ALNTHI(list, name_set, j, key, key_length, value, read);
            if (read != 0) continue;
            OCFLSH();
            OCCOL(c + 4);
            OCTEXT(std::string_view(key.data(), static_cast<std::size_t>(std::clamp<int32_t>(key_length, 0, kAttributeTextLength))));
            // A 32-bit integer takes at most 11 characters, so only the length of the key can move
            // it to a new line.
            value_place(c + 2, true);
            OCINT(value);
        }
    }
    OCFLSH();
}

// Writes the label, the sets of kHeadings, the topology and sheet lines, and last any other
// registered set. The topology and sheet sets are worded as sentences instead of being listed by
// MGSHNS. If either cannot be counted, the rest of the list is left out.
void MGSHAL(int32_t list, int32_t indent) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGSHAL");
    OCCOL(indent + 1);
    if (list == 0 || !ALCHK(list)) return;
    std::array<char, kAttributeTextLength> label{};
    int32_t length = 0;
    int32_t status = 0;
    ALGETL(list, label, length, status);
    if (status == 0) {
        OCMEST("Label: $S", std::string_view(label.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kAttributeTextLength))));
        OCFLSH();
    }
    for (const NameSetHeading& h : kHeadings) MGSHNS(list, h.set, indent, h.heading);
    int32_t merged = 0;
    if (!entries(list, kTopologySet, merged)) return;
    // The number of entries in the set is the number of merged objects: none writes nothing, one
    // has its own wording, and 3 gives "Derived from 3 objects by topology removal".
    if (merged >= 1) {
        OCFLSH();
        OCCOL(indent + 1);
        if (merged == 1) {
            OCMES("Derived from one object by topology removal");
        } else {
            OCMESI("Derived from $S objects by topology removal", merged);
        }
    }
    int32_t sheets = 0;
    if (!entries(list, kSheetSet, sheets)) return;
    // Only the keys of this set are shown, as the sheet names. One sheet shares the line with its
    // caption, several get a line each, and none writes nothing.
    if (sheets == 1) {
        OCFLSH();
        OCCOL(indent + 1);
        OCMEST("Occurs on sheet: $S", key_of(list, kSheetSet, 1));
        OCFLSH();
    } else if (sheets > 1) {
        OCFLSH();
        OCCOL(indent + 1);
        OCMES("Occurs on sheets:");
        for (int32_t j = 1; j <= sheets; ++j) {
            OCFLSH();
            OCCOL(indent + 3);
            OCTEXT(key_of(list, kSheetSet, j));
        }
        OCFLSH();
    }
    int32_t registered = 0;
    ALNRNS(registered, status);
    // The status test in the condition also covers a failed ALNRNS, in which case the loop never
    // starts.
    for (int32_t n = 1; status == 0 && n <= registered; ++n) {
        int32_t set = 0;
        int32_t type = 0;
        ALNTHR(n, set, type, status);
        if (status != 0) break;
        const bool shown_above = set == kTopologySet || set == kSheetSet ||
                                 std::ranges::any_of(kHeadings, [set](const NameSetHeading& h) { return h.set == set; });
        // A registered set without entries in this list writes nothing, not even this heading,
        // because MGSHNS returns first.
        if (!shown_above) MGSHNS(list, set, indent, "Unrecognised namespace, id = " + std::to_string(set));
    }
}

// With indent 0 the title stands in column 1, the attribute list and "Connected to:" in column 3,
// and the connected objects in column 5. If the attribute list cannot be had, the connections are
// left out too.
void MGSHOB(int32_t object, int32_t indent) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGSHOB");
    OCFLSH();
    OCCOL(indent + 1);
    GHSHTI(object);
    int32_t list = 0;
    int32_t status = 0;
    GHGATL(object, list, status);
    if (status != 0) {
        OCFLSH();
        return;
    }
    OCFLSH();
    MGSHAL(list, indent + 2);
    int32_t ignored = 0;
    // The list obtained from GHGATL is released here, once it has been shown. Its status goes to a
    // separate variable because a failed release does not stop the display.
    ALFREE(list, ignored);
    int32_t count = 0;
    GHNCON(object, count, status);
    if (status != 0) {
        OCFLSH();
        return;
    }
    OCFLSH();
    OCCOL(indent + 3);
    OCMES("Connected to:");
    for (int32_t j = 1; j <= count; ++j) {
        OCFLSH();
        OCCOL(indent + 5);
        int32_t other = 0;
        GHNTHC(object, j, other, status);
        if (status != 0 || other == 0) continue;
        // Connected objects get their title only. Calling MGSHOB for them would follow connections
        // back to this object and never end where the graph has a cycle.
        GHSHTI(other);
        // Each object handed out by GHNTHC is released after use; the object passed in stays with
        // the caller.
        GHOBFR(other, ignored);
    }
    OCFLSH();
}

void MGSHGR(int32_t graph, int32_t indent) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mglib/MGSHGR");
    int32_t list = 0;
    int32_t status = 0;
    GHGATL(graph, list, status);
    // A graph whose own attributes cannot be read still has its objects shown. The attributes are
    // set two columns deeper than the object titles: with indent 0 their heading is in column 3
    // and the titles in column 1.
    if (status == 0) {
        MGSHNS(list, kGraphInfoSet, indent + 2, "Graph attributes");
        int32_t ignored = 0;
        ALFREE(list, ignored);
    }
    GHOUGR(graph, indent, show_object);
}

}  // namespace krv
