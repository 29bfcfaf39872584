// The query of the drawing module's return file, over the record tree that
// the return-file reader builds: each record a keyword in string 1 and its
// value in string 2 or in its integer words.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "database/project/command_abort.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Answers questions about the return file by walking its record tree, one numbered step of QTALVR
// at a time. Steps 3 and 7 choose a plot file and then a title by the number typed, and keep both
// in the shared record. Steps 4 to 6 read the chosen plot file, while 8 to 10 read the chosen
// title, so the choosing step has to run first. Step 11 saves the message level and sets it to 0,
// and step 12 puts it back; a failure puts it back as well.
constexpr int32_t kFirstMember = 5;
constexpr int32_t kNextSibling = 4;
constexpr std::size_t kRecordText = 256;

std::string record_string(int32_t element, int32_t string) {
    // A string the record does not have reads as empty, so callers need no check of their own.
    if (HQLNSA(element) < string) return {};
    std::array<char, kRecordText> text{};
    int32_t n = 0;
    HGETS1(element, string, text, n);
    std::string value(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, kRecordText)));
    // On text that is all blanks the search gives npos, and npos + 1 is 0, so the whole string is
    // erased.
    value.erase(value.find_last_not_of(' ') + 1);
    return value;
}

int32_t record_word(int32_t element, int32_t word) { return HQLNIR(element) >= word ? HGETI1(element, word) : 0; }

bool is(int32_t element, std::string_view keyword) { return element != 0 && record_string(element, 1) == keyword; }

int32_t first_member(int32_t element) {
    int32_t member = 0;
    return element != 0 && HQTREE(element, kFirstMember, member) ? member : 0;
}

int32_t next_sibling(int32_t element) {
    int32_t next = 0;
    return element != 0 && HQTREE(element, kNextSibling, next) ? next : 0;
}

// The first member of the element with the keyword, or the n-th one.
int32_t find_member(int32_t owner, std::string_view keyword, int32_t n = 1) {
    // Only records with the keyword are counted, from 1; with n of 0 or less nothing matches and
    // the answer is 0.
    int32_t seen = 0;
    for (int32_t e = first_member(owner); e != 0; e = next_sibling(e)) {
        if (is(e, keyword) && ++seen == n) return e;
    }
    return 0;
}

// Restores the message level and abandons the command.
void fail(int32_t number) {
    // The level goes back first, so that the error is raised at the user's own level and not at
    // the 0 of step 11.
    STLMES(iso_shared().savedMessageLevel);
    ERRFTL(number);
    LABORT();
}

// The record of the keyword after the current title, before the next title.
int32_t after_title(std::string_view keyword, std::string_view stop_at = {}) {
    // Titles and their sheet or fail records are siblings, so the next title ends the search. With
    // stop_at given, whichever keyword comes first is returned and the caller must test which it
    // was.
    for (int32_t e = next_sibling(iso_shared().returnTitle); e != 0 && !is(e, "title"); e = next_sibling(e)) {
        if (is(e, keyword) || (!stop_at.empty() && is(e, stop_at))) return e;
    }
    return 0;
}

}  // namespace

void QTALVR(int32_t& step) {
    IsoSharedRecord& shared = iso_shared();
    const int32_t root = shared.returnFileArea != 0 ? shared.returnFileRoot : 0;
    const bool empty = first_member(root) == 0;
    // On an empty tree the other steps do nothing; step 11 reports it once, and its failure has
    // already restored the level that step 12 would restore.
    if (empty && step != 11) return;
    const int32_t count_record = find_member(root, "numofplotfiles");
    switch (step) {
    case 1:
        if (count_record == 0) return fail(697);
        QADI1(record_word(count_record, 2));
        return;
    case 2: {
        const int32_t error = find_member(root, "error");
        if (error == 0) return fail(698);
        QADCHS(record_string(error, 2));
        return;
    }
    case 3: {
        const int32_t n = TKVALI();
        shared.returnPlotFile = find_member(count_record, "plotfile", n);
        // The old title belongs to the plot file chosen before, so it is dropped even when the new
        // number is not found.
        shared.returnTitle = 0;
        if (shared.returnPlotFile == 0) {
            MRSINT(1, n);
            return fail(701);
        }
        return;
    }
    case 4:
    case 5:
    case 6: {
        if (shared.returnPlotFile == 0) return CISKIP();
        if (step == 4) {
            QADCHS("/" + record_string(shared.returnPlotFile, 2));
        } else if (step == 5) {
            const int32_t kind = record_word(shared.returnPlotFile, 3);
            // Kinds 1 to 3 give messages 705 to 707; another kind writes nothing.
            if (kind >= 1 && kind <= 3) QADMSG(704 + kind, kIsoMessageModule);
        } else {
            QADI1(record_word(shared.returnPlotFile, 4));
        }
        return;
    }
    case 7:
        shared.returnTitle = find_member(shared.returnPlotFile, "title", TKVALI());
        if (shared.returnTitle == 0) return fail(702);
        return;
    case 8:
        if (shared.returnTitle != 0) QADCHS(record_string(shared.returnTitle, 2));
        return;
    case 9: {
        const int32_t sheet = shared.returnTitle != 0 ? after_title("sheet", "fail") : 0;
        if (sheet == 0) return fail(699);
        // A fail record met before a sheet record is answered as sheet 1.
        QADCHS(is(sheet, "fail") ? "1" : record_string(sheet, 2));
        return;
    }
    case 10: {
        const int32_t failed = shared.returnTitle != 0 ? after_title("fail") : 0;
        if (failed == 0) return fail(700);
        QADMSG(record_word(failed, 2) == 1 ? 703 : 704, kIsoMessageModule);
        return;
    }
    case 11:
        GTLMES(shared.savedMessageLevel);
        STLMES(0);
        if (empty) fail(708);
        return;
    case 12:
        STLMES(shared.savedMessageLevel);
        return;
    default:
        return;
    }
}

}  // namespace krv
