// The column headings of a multi-column list and the search of a column.
#include <algorithm>
#include <cctype>

#include "language/macro/command_engine.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmlib/list_headings.h"
#include "ui/forms/fmutils/forms_utilities.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmlist/list_storage.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

using namespace list_storage;

// Gives a multi-column list its line of headings and searches the fields by one column. FSGLHD
// checks the headings, stores them as a child element of the list and, if the widget exists,
// rebuilds its contents; FZBLHD writes the line itself. FQLCLM splits each display text at tabs
// and compares the wanted column. Both FSGLHD and FQLCLM need the columns property set beforehand
// and otherwise report an error.
constexpr int32_t kFormsModule = 61;
constexpr int32_t kNoColumns = 680;
constexpr int32_t kNoHeadings = 681;
constexpr int32_t kHeadingsTooLong = 682;
constexpr std::string_view kColumnSeparator = "\t";

int32_t list_error(int32_t list, int32_t number) {
    const std::string name = toolkit_name(list);
    // The list's name is set as text 1 of the message before the error is raised, so the message
    // can name the list. The error's value goes back as the caller's result.
    MRSNCH(1, name, narrow<int32_t>(name.size()));
    return ZEKCEO(kFormsModule, number, false);
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    // Texts of different length are unequal because both ends are given. The cast is needed since
    // toupper is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

}  // namespace

int32_t FQGLHD(int32_t list) { return forms_word(list, list_word::HEADINGS); }

int32_t FQGLNC(int32_t list) {
    const int32_t headings = FQGLHD(list);
    return headings != 0 ? FQHNHD(headings) : 0;
}

// All checks come before any change, so a call that ends in an error leaves the old headings and
// fields in place.
void FSGLHD(int32_t list, int32_t array, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FSGLHD");
    result = 0;
    if (!is_list(list)) return;
    if (!FQGLMC(list)) {
        result = list_error(list, kNoColumns);
        return;
    }
    const int32_t count = HQEXST(array) ? HQLNSA(array) : 0;
    if (count == 0) {
        result = list_error(list, kNoHeadings);
        return;
    }
    // The line has a separator between headings: three of 4, 6 and 5 characters need 2 + 15 = 17,
    // which must not exceed 256.
    int32_t joined = count - 1;
    for (int32_t i = 1; i <= count; ++i) joined += HQNCS1(array, i);
    if (joined > kLongestFieldText) {
        result = list_error(list, kHeadingsTooLong);
        return;
    }
    if (const int32_t old = FQGLHD(list); old != 0) {
        // Replacing headings also empties the list's fields and selection; a list that gets its
        // first headings keeps them.
        FCLLID(list);
        if (HQEXST(old)) FZDLEL(old);
        // Set to 0 before the new element is made, so that a failure of FCRHDG does not leave the
        // number of a deleted element behind.
        HPUTI1(list, list_word::HEADINGS, 0);
    }
    const int32_t headings = FCRHDG(array);
    if (headings == 0) return;
    HINSEL(headings, list, forms_tree::kLastChild);
    HPUTI1(list, list_word::HEADINGS, headings);
    if (const int32_t widget = forms_word(list, gadget_word::WIDGET); widget != 0) {
        // Clearing the widget takes its contents away, so the shown flag goes to 0 until FZBLHD
        // has written the line again. The headings go in before the fields.
        kandor::UICLR(widget);
        HPUTI1(list, list_word::HEADINGS_SHOWN, 0);
        FZBLHD(list, widget);
        // The fields stay in the widget under their new headings.
        FZAFLI(list);
        FZUPLS(list);
    }
}

void FZBLHD(int32_t list, int32_t widget) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FZBLHD");
    const int32_t headings = FQGLHD(list);
    // Without headings or a widget nothing is written and the shown flag stays as it was.
    if (headings == 0 || !HQEXST(headings) || widget == 0) return;
    std::string line;
    FQHSTR(headings, line);
    kandor::UISTCH(widget, kandor::property::kHeadings, line);
    HPUTI1(list, list_word::HEADINGS_SHOWN, 1);
}

// Result 0 with field 0 means that nothing matched, or that the gadget is no list or the column is
// below 1. Only a list without columns sets an error.
int32_t FQLCLM(int32_t list, int32_t column, std::string_view text, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmlist/FQLCLM");
    result = 0;
    if (!is_list(list)) return 0;
    if (!FQGLMC(list)) {
        result = list_error(list, kNoColumns);
        return 0;
    }
    if (column <= 0) return 0;
    for (int32_t field = 1; field <= fields(list); ++field) {
        const std::string display = forms_string(list, display_string(field));
        int32_t start = 0;
        int32_t end = 0;
        // A field with fewer columns than asked for is passed over, not treated as an empty match.
        if (!FZCLMW(display, kColumnSeparator, column, start, end)) continue;
        // start and end count from 1 and include both ends: 5 and 7 give offset 4 and length 3. An
        // end before the start gives an empty part.
        const std::string_view part =
            std::string_view(display).substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(std::max(end - start + 1, 0)));
        // An empty search text matches a column that is present but empty.
        if (part.size() == text.size() && (text.empty() || same_ignoring_case(part, text))) return field;
    }
    return 0;
}

}  // namespace krv
