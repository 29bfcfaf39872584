// The queries of schematic objects: an object's attributes through a name
// map, an item's connections, the element matched on the other side and
// the reasons of a result.
#include <algorithm>
#include <array>
#include <string>

#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/gh_reference/reference_graph.h"
#include "checks/compare/mgact/command_frame.h"
#include "checks/compare/qcomp/comparison_query.h"
#include "checks/compare/qcomp/query_lines.h"
#include "checks/compare/reference_readers.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "system/text/text_helpers.h"

namespace krv {

using namespace comparison_query;
using comparison_commands::KeptCurrent;
using comparison_commands::take_pending_error;

namespace {

constexpr int32_t kNoSuchAttribute = 159;
// The readers' names and values run to 120 characters, a connection's label
// to 8, an attribute name asked for to 60.
constexpr int32_t kPairCharacters = 120;
constexpr int32_t kLabelCharacters = 8;
constexpr std::size_t kAskedCharacters = 60;
constexpr int32_t kConnectionLabel = name_code("CNAME");

std::string pair_text(int32_t list, int32_t string) {
    std::array<char, kPairCharacters> text{};
    int32_t n = 0;
    // The length is asked for before the fetch because the buffer holds 120 characters. A longer
    // string is answered as empty, not cut.
    if (HQNCS1(list, string) > kPairCharacters) return {};
    HGETS1(list, string, text, n);
    return std::string(text.data(), static_cast<std::size_t>(std::clamp(n, 0, kPairCharacters)));
}

std::string counted_text(std::span<const int32_t> counted) {
    std::string text;
    if (counted.empty()) return text;
    // The count is held to the words that really follow it: a count of 5 in a span of 4 words
    // gives 3 characters. A negative count gives an empty text.
    const int32_t n = std::clamp(counted[0], 0, static_cast<int32_t>(counted.size()) - 1);
    for (int32_t i = 1; i <= n; ++i) text.push_back(static_cast<char>(counted[static_cast<std::size_t>(i)]));
    return text;
}

// The reader of the element's kind fills the list with its pairs; false for
// a kind that has none.
bool read_pairs(std::span<const int32_t, 2> element, int32_t table, int32_t list) {
    // Finding the kind makes the element current, so the caller has to hold a KeptCurrent, as
    // QPATT does.
    const int32_t kind = kind_of_element(element);
    int32_t status = 0;
    if (kind == reference_kind::kItem) {
        RFGTIT(element, table, list, status);
    } else if (kind == reference_kind::kConnection) {
        RFGTCN(element, table, list, status);
    } else if (kind == reference_kind::kPipeline) {
        RFGTPL(element, table, list, status);
    } else if (kind == reference_kind::kLink) {
        RFGTLK(element, table, list, status);
    } else {
        return false;
    }
    // A reader's failure is not reported to the caller: the pending error is taken here, the
    // answer is still true, and the list holds whatever the reader put in it.
    take_pending_error();
    return true;
}

}  // namespace

void QPATT(std::span<const int32_t, 2> element, int32_t table, std::span<const int32_t> name) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPATT");
    const KeptCurrent kept;
    // An empty name asks for all attributes; any other name picks out the pairs whose label equals
    // it.
    std::string asked = counted_text(name);
    // Cut to 60 characters before the comparison, so a longer name is looked for, and reported as
    // missing, in its cut form.
    if (asked.size() > kAskedCharacters) asked.resize(kAskedCharacters);
    int32_t list = 0;
    HCRTEL(CMSPAR(), 0, 0, list);
    if (list == 0) return;
    bool written = false;
    if (read_pairs(element, table, list)) {
        const bool titled = headings();
        // The list alternates label and value, so s walks the odd places 1, 3, 5. The test on s +
        // 1 leaves out a last label without a value: with 5 strings the pairs at 1 and 3 are read
        // and string 5 is ignored.
        for (int32_t s = 1; s + 1 <= HQLNSA(list); s += 2) {
            const std::string label = pair_text(list, s);
            if (!asked.empty() && TXTEQU(label, asked) != 1) continue;
            const std::string value = pair_text(list, s + 1);
            if (titled) {
                QADCHL(label, static_cast<int32_t>(label.size()));
                QADAS1(' ');
            }
            QADCHL(value, static_cast<int32_t>(value.size()));
            QADNL();
            written = true;
        }
    }
    // Every path after the list was created comes through here, also the one for a kind without a
    // reader. An early return added above must delete the list too.
    HDLTEL(list);
    // Only a named attribute can be missing. An element with no pairs at all raises no error when
    // everything was asked for.
    if (!asked.empty() && !written) {
        MRSNCH(1, asked, static_cast<int32_t>(asked.size()));
        ERROR(kComparisonModule, kNoSuchAttribute, true);
    }
}

void QPCONN(std::span<const int32_t, 2> element) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPCONN");
    const KeptCurrent kept;
    if (headings()) {
        QADMSG(158, kComparisonModule);
        QADNL();
    }
    int32_t written = 0;
    // kind_of_element also makes the item current, and visit_members depends on that because it
    // walks the members of the current element. The test must therefore stay in front of the walk.
    if (kind_of_element(element) == reference_kind::kItem) {
        written = visit_members(reference_kind::kConnection, [](const ElementRef& connection) {
            std::array<int32_t, kLabelCharacters + 1> label{};
            // Passes in the size of the buffer, 9 words for the count and up to 8 characters.
            int32_t used = static_cast<int32_t>(label.size());
            DGETTX(kConnectionLabel, label, used);
            // A connection without a readable label still gets its line, beginning with the blank
            // and the bracketed name. Taking the error here also keeps it from ending the walk
            // around this visit.
            if (take_pending_error() == 0 && used > 0) append_counted(label);
            QADCHS(" (");
            append_name(connection, 4);
            QADAS1(')');
            QADNL();
        });
    }
    // An element that is not an item was never walked, so it gets the same message as an item
    // without connections.
    if (written == 0) {
        QADMSG(kNone, kQueryModule);
        QADNL();
    }
}

void QPDITM(std::span<const int32_t, 2> element) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPDITM");
    std::array<int32_t, 2> model{};
    int32_t status = 0;
    CBGTDF(element, model, status);
    // The status comes first: no result at all differs from a result whose model reference is two
    // zeros, which means the element was compared but has no partner.
    if (status != 0) {
        QADMSG(kNoResult, kComparisonModule);
    } else if (model[0] == 0 && model[1] == 0) {
        QADCHS("Unmatched");
    } else {
        append_name(model, 3);
    }
    QADNL();
}

void QPRITM(std::span<const int32_t, 2> model) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPRITM");
    std::array<int32_t, 2> reference{};
    int32_t status = 0;
    CBGTRF(model, reference, status);
    if (status != 0) {
        QADMSG(kNoResult, kComparisonModule);
    } else {
        append_name(reference, 4);
    }
    QADNL();
}

void QPREAS(std::span<const int32_t, 2> element) {
    const RoutineTrace<kQueryLibrariesFlag> trace("qcomp/QPREAS");
    int32_t kind = 0;
    {
        // The inner block ends the life of the KeptCurrent, so the element current before is back
        // in place when CBQURS runs; only the kind is carried out.
        const KeptCurrent kept;
        kind = kind_of_element(element);
    }
    int32_t status = 0;
    CBQURS(element, kind, status);
    if (status != 0) {
        QADMSG(kNoResult, kComparisonModule);
        QADNL();
    }
}

}  // namespace krv
