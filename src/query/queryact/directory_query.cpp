// QDREC: the entries of a directory, counted or listed one a line, through
// the file layer's lister.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/project/backbone/name_token.h"
#include "database/project/command_abort.h"
#include "query/query_actions.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/directory_listing.h"
#include "system/files/file_names.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// Steps 4 to 8 set how entries are written and which kind is wanted, and steps 2 and 3 then count
// or list them with those settings. Both actions take the directory from the name token themselves
// and drive the one lister, MEMLST, by a code that joins the kind to the operation. The settings
// live in a static record and last from one command to the next until a step changes them.
constexpr int32_t kEntryHeadings = 62;
constexpr int32_t kCountHeading = 255;
constexpr int32_t kEntryHeading = 256;
constexpr int32_t kListingMessages = 61;
constexpr int32_t kCannotList = 143;
constexpr int32_t kCount = 1;
constexpr int32_t kFirst = 2;
constexpr int32_t kNext = 3;

enum class EntryForm { plain, file_name, joined };

struct DirectoryQuery {
    EntryForm form = EntryForm::plain;
    int32_t kind = 0;  // 0 every entry, 1 directories, 2 files
};

DirectoryQuery& directory_query() {
    static DirectoryQuery record;
    return record;
}

// The directory as the name token gives it; the lister takes it into the
// local code page.
std::string named_directory() { return NameToken().text(); }

void cannot_list(const std::string& typed) {
    // The typed name is handed over as text 1 before ERROR is called for the message.
    MRSNCH(1, typed, static_cast<int32_t>(typed.size()));
    ERROR(kListingMessages, kCannotList, true);
    LABORT();
}

void count_entries() {
    const std::string typed = named_directory();
    std::array<char, kLocalNameBuffer> entry{};
    int32_t count = 0;
    int32_t status = 0;
    // The tens digit of the code is the kind and the units digit the operation: counting files is
    // 2 * 10 + 1 = 21, counting every entry is 1.
    MEMLST(directory_query().kind * 10 + kCount, typed, entry, count, status);
    if (status != listing_status::done) return cannot_list(typed);
    QADMSQ(kCountHeading, kEntryHeadings);
    const std::array<int32_t, 1> values{count};
    QADIA(values, 1);
    QADNL();
}

void add_entry(const std::string& typed, std::string_view entry) {
    QADMSQ(kEntryHeading, kEntryHeadings);
    switch (directory_query().form) {
        case EntryForm::plain: QADCHS(entry); break;
        case EntryForm::file_name: QADCHS("/" + std::string(entry)); break;
        case EntryForm::joined: {
            std::array<char, kLocalNameBuffer> joined{};
            // Joined to the directory as it was typed, not to a form made full.
            FICONC(typed, entry, joined);
            QADCHS(trim_right(std::string_view(joined.data(), joined.size())));
            break;
        }
    }
    QADNL();
}

void list_entries() {
    const std::string typed = named_directory();
    const int32_t kind = directory_query().kind * 10;
    std::array<char, kLocalNameBuffer> entry{};
    int32_t length = 0;
    int32_t status = 0;
    // The first call opens the walk and the later ones carry it on. With kind 1 the codes are 12
    // and then 13, so the same kind is asked for throughout.
    MEMLST(kind + kFirst, typed, entry, length, status);
    while (status == listing_status::done) {
        // The reported length is held within the buffer, or the view could run past its end; a
        // negative length gives an empty entry.
        add_entry(typed, std::string_view(entry.data(), static_cast<std::size_t>(std::clamp<int32_t>(
                                                            length, 0, static_cast<int32_t>(entry.size())))));
        MEMLST(kind + kNext, typed, entry, length, status);
    }
    // An empty directory answers no_more at once and prints nothing, without an error. Another
    // status may come midway, after some entries have already been added.
    if (status != listing_status::no_more) cannot_list(typed);
}

}  // namespace

void QDREC(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QDREC");
    DirectoryQuery& q = directory_query();
    switch (step) {
        case 2: return count_entries();
        case 3: return list_entries();
        case 4: q.form = EntryForm::file_name; return;
        case 5: q.form = EntryForm::joined; return;
        case 6: q.kind = 1; return;
        case 7: q.kind = 2; return;
        case 8: q.kind = 0; return;
        // Only the form goes back to plain here; the kind is kept, and step 8 clears it.
        default: q.form = EntryForm::plain; return;
    }
}

}  // namespace krv
