// The specification records of the walk: the branch's specifications at its
// start, a component's specification when it changed, the check for mixed
// specifications in one pipe, and the check that a multi-way component has
// no connection beside its arrive and leave ends.
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/name_texts.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

constexpr int32_t kSpecNameKind = -26;
constexpr int32_t kSecondSpecKind = -15;
constexpr int32_t kThirdSpecKind = -16;
constexpr int32_t kSpecTextKind = -17;
constexpr int32_t kMixedSpecifications = 235;
constexpr int32_t kExtraConnection = 185;
constexpr int32_t kSpecComparisonRun = 1;
constexpr int32_t kSpecTextRoom = 121;

// The change queries and the HIGREC calls that depend on them happen only in this kind of run;
// otherwise records are written without them.
bool spec_comparison_run() { return ISOOPT().IOPT[88] == kSpecComparisonRun; }

bool spec_changed(const IsoReference& element, int32_t type, int32_t attribute) {
    // The order of the tests matters: the database is asked only in a comparison run and only for
    // an element that exists, so an unset last element simply counts as unchanged.
    return spec_comparison_run() && !is_null_reference(element) && CSEATM(element, type, attribute, 0);
}

// The specification attribute of an element: its branch's for a branch.
int32_t walk_spec_attribute(int32_t type) {
    return type == walk_names::kBranch ? walk_names::kPipeSpec : walk_names::kSpecReference;
}

// A changed second or third specification of the branch, written as its name.
void walk_extra_spec(int32_t kind, const IsoReference& spec, IsoReference& last, const IsoReference& branch,
                int32_t attribute) {
    // Writes only on a difference from the last one written, and updates that through the
    // reference, so branches sharing a specification give one record. A change to a null reference
    // counts as a difference too.
    if (spec == last) return;
    DNAME(kind, spec, kPipeSection, false);
    if (spec_changed(branch, walk_names::kBranch, attribute)) HIGREC();
    last = spec;
}

std::string walk_branch_spec_text() {
    std::array<int32_t, kSpecTextRoom> words{};
    int32_t length = kSpecTextRoom;
    DGETA(walk_names::kSpecText, words, length);
    // A failed read counts as an empty text, and the error is cleared so that it does not linger
    // for later calls.
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    std::string text;
    // Each word holds one character. The count is capped at the array size in case the returned
    // length is larger.
    for (int32_t k = 0; k < std::min(length, kSpecTextRoom); ++k) {
        text.push_back(static_cast<char>(words[static_cast<std::size_t>(k)]));
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

// Expects the walk to stand on the branch, whose three specification references it reads into the
// walk record. SPECHC later compares the two extra ones without reading them again.
void SPECHB() {
    using namespace walk_names;
    IsoWalkWords& walk = iso_walk();
    const IsoSharedRecord& shared = iso_shared();
    const IsoReference branch = walk_own_reference();
    walk.currentSpec = walk_reference(kPipeSpec);
    walk.extraSpecA = walk_reference(kSecondSpec);
    walk.extraSpecB = walk_reference(kThirdSpec);
    if (walk.currentSpec != walk.lastSpec) {
        DNAME(kSpecNameKind, walk.currentSpec, kPipeSection, false);
        // HIGREC follows directly after the record it belongs to, here and in the other
        // specification routines.
        if (spec_changed(branch, kBranch, kPipeSpec)) HIGREC();
        walk.lastSpec = walk.currentSpec;
        walk.lastSpecElement = branch;
        walk.lastSpecElementType = kBranch;
    }
    if (!is_true_word(ISOOPT().specBreakFlag)) return;
    walk_extra_spec(kThirdSpecKind, walk.extraSpecB, walk.lastExtraSpecB, branch, kThirdSpec);
    walk_extra_spec(kSecondSpecKind, walk.extraSpecA, walk.lastExtraSpecA, branch, kSecondSpec);
    if (shared.spoolRun != 0) return;
    const std::string text = walk_branch_spec_text();
    // An empty text is written as well when the last one was not empty, which ends the earlier
    // text. For equipment trim the last text stays as it was, so the next ordinary branch is still
    // compared with it.
    if (text != walk.lastSpecText && !is_true_word(shared.equipmentTrim)) {
        TXTREC(kSpecTextKind, text, kPipeSection);
        if (spec_changed(branch, kBranch, kSpecText)) HIGREC();
        walk.lastSpecText = text;
    }
}

// Expects the current element to be the specification itself, since its own reference becomes the
// current specification; the component comes in as an argument.
void SPECHC(std::string_view text, const IsoReference& element, int32_t element_type) {
    IsoWalkWords& walk = iso_walk();
    walk.currentSpec = walk_own_reference();
    if (walk.currentSpec != walk.lastSpec) {
        DNAME(kSpecNameKind, walk.currentSpec, kPipeSection, false);
        // The new record can come from a change at either side: this component's own
        // specification, or that of the element which set the last one. The last element must
        // therefore be replaced only after this test.
        if (spec_changed(element, element_type, walk_spec_attribute(element_type)) ||
            spec_changed(walk.lastSpecElement, walk.lastSpecElementType, walk_spec_attribute(walk.lastSpecElementType))) {
            HIGREC();
        }
        walk.lastSpec = walk.currentSpec;
        walk.lastSpecElement = element;
        walk.lastSpecElementType = element_type;
    }
    // An empty text counts as blank too, because the search then finds nothing.
    const bool blank = text.find_first_not_of(' ') == std::string_view::npos;
    if (!is_true_word(ISOOPT().specBreakFlag) || blank) return;
    // The current extra references come from the walk record, while RESTST puts back only the last
    // written ones. After a return to a saved state the two can differ again, and the record is
    // then repeated.
    if (walk.extraSpecA != walk.lastExtraSpecA) {
        DNAME(kSecondSpecKind, walk.extraSpecA, kPipeSection, false);
        walk.lastExtraSpecA = walk.extraSpecA;
    }
    if (walk.extraSpecB != walk.lastExtraSpecB) {
        DNAME(kThirdSpecKind, walk.extraSpecB, kPipeSection, false);
        walk.lastExtraSpecB = walk.extraSpecB;
    }
}

void CHKSPC() {
    const IsoOptions& options = ISOOPT();
    IsoWalkWords& walk = iso_walk();
    if (options.optionTrace[0] != 0 || is_true_word(walk.specMixReported)) return;
    if (options.IOPT[iso_opt::kMaterialListOn] != 0 && !is_true_word(options.materialFileSet)) return;
    // The first specification met becomes the measure for later calls. While it is still null,
    // each call tries to set it again.
    if (is_null_reference(walk.firstSpec)) {
        walk.firstSpec = walk.currentSpec;
        return;
    }
    if (walk.currentSpec == walk.firstSpec) return;
    MSGERR(kMixedSpecifications);
    // One message is enough: this word makes later calls return at the top.
    walk.specMixReported = kRoutineTrue;
}

// Expects the walk to stand on the component, with connections[0] belonging to ppoint 1. For
// arrive 1 and leave 2, a connection at index 2 is ppoint 3, so it is reported and the result is
// false.
bool CHKCRF(std::span<const IsoReference> connections, int32_t arrive_ppoint, int32_t leave_ppoint) {
    bool alone = true;
    const IsoReference component = walk_own_reference();
    for (std::size_t k = 0; k < connections.size(); ++k) {
        const auto ppoint = static_cast<int32_t>(k + 1);
        if (ppoint == arrive_ppoint || ppoint == leave_ppoint || is_null_reference(connections[k])) continue;
        alone = false;
        // In a bolt run the messages are left out, but the result still tells of the extra
        // connection.
        if (is_true_word(iso_shared().boltRun)) continue;
        MRSREF(1, component);
        MRSREF(2, connections[k]);
        MSGERR(kExtraConnection);
    }
    return alone;
}

}  // namespace krv
