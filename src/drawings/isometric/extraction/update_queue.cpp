// The records queued in the macro work file: a raised revision with the
// branches drawn, and a point placed on a component. Nothing is queued while
// the sub-mode has no macro work file.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_element.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/files/db_element_fields.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/return_file.h"
#include "drawings/isometric/extraction/run_files.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/files/binary_files.h"

namespace krv {
namespace {

// Number of the message raised when the element's revision cannot be read.
constexpr int32_t kRevisionUnread = 110;

// The element's name as the macro names it; empty (the macro then gives its
// reference) when it has none.
std::string queued_full_name(std::span<const int32_t, 2> reference) {
    std::string name;
    MDDECO(reference, name);
    // Whatever a failed lookup left in the text is dropped, and the error state is cleared so that
    // a later read does not take this failure for its own.
    if (db_last_error() != 0) name.clear();
    db_clear_error();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// Writes a counted text: word 0 holds the length and the characters follow, one to a word. The
// length is held to the words present, so a span of 5 words whose first says 9 is queued as 4 and
// words 1 to 4; a negative length is queued as 0.
void queue_counted(std::span<const int32_t> counted, int32_t token) {
    const int32_t count = counted.empty() ? 0 : std::clamp(counted[0], int32_t{0}, static_cast<int32_t>(counted.size()) - 1);
    BWINT(count, token);
    BWIA(counted.subspan(1), count, token);
}

void queue_name(std::string_view name, int32_t token) { queue_counted(counted_text(name), token); }

void queue_reference(std::span<const int32_t, 2> reference, int32_t token) { BWIA(reference, 2, token); }

}  // namespace

// Queues one revision record in a fixed order: tag, element, name, raise flag, new revision if
// that flag is true, list flag, then the count and branch entries if that one is true. What
// follows a flag depends on its value, so a write added, dropped or moved here shifts everything
// after it for the reader of the record.
void INCREV(std::span<const int32_t, 2> element, std::span<const int32_t> counted_name) {
    const int32_t token = iso_shared().macroWorkToken;
    if (token <= 0) return;
    const IsoOptions& options = ISOOPT();
    const bool raise = is_true_word(options.markers[1]);
    const bool list = is_true_word(options.markers[0]);
    const DB_Element owner{DB_Ref(element[0], element[1])};
    const bool branch = !owner.isNull() && is_element_of_type(owner, iso_names::kBranch);
    BWINT(kQueuedRevision, token);
    queue_reference(element, token);
    queue_counted(counted_name, token);
    BWLOG(!branch && raise, token);
    // Must stay the same condition as the flag just written, since that flag announces the
    // revision number. A branch is not raised even when the option asks for it.
    if (!branch && raise) {
        int32_t revision = 0;
        if (owner.isNull() || !owner->mrbGetAtt(iso_names::kRevision, revision)) {
            // Stored macros expect 0 + 1 for an unreadable revision.
            revision = 0;
            std::string name;
            // The length word and the span size both bound the copy, and a negative length copies
            // nothing.
            for (std::size_t k = 1; k < counted_name.size() && k <= static_cast<std::size_t>(std::max(counted_name[0], int32_t{0})); ++k)
                name.push_back(static_cast<char>(counted_name[k]));
            MRSNCH(1, name, -1);
            MSGERR(kRevisionUnread);
        }
        BWINT(revision + 1, token);
    }
    BWLOG(list, token);
    if (!list) return;
    if (branch) {
        // Only the branch itself is listed, so the count says one entry.
        BWINT(1, token);
        queue_reference(element, token);
        queue_name(queued_full_name(element), token);
        return;
    }
    // The count stands before the entries in the record, so the members are gathered first.
    // Members of other types are passed over, and a null element gives a count of 0 with no
    // entries.
    std::vector<std::array<int32_t, 2>> branches;
    if (!owner.isNull()) {
        for (DB_Element member = owner->mrbFirstMember(); !member.isNull(); member = member->mrbNext()) {
            if (is_element_of_type(member, iso_names::kBranch)) branches.push_back({member->asPointer()[0], member->asPointer()[1]});
        }
    }
    BWINT(static_cast<int32_t>(branches.size()), token);
    for (const auto& reference : branches) {
        queue_reference(reference, token);
        queue_name(queued_full_name(reference), token);
    }
}

void CRATTA(int32_t code, float distance) {
    const int32_t token = iso_shared().macroWorkToken;
    if (token <= 0) return;
    const ElementRef element = current_reference();
    // For a point on the branch itself both references are the same; otherwise the direct owner is
    // queued as the branch.
    const ElementRef branch = current_element_type() == iso_names::kBranch ? element : current_owner();
    BWINT(kQueuedPoint, token);
    queue_reference(element, token);
    queue_name(queued_full_name(element), token);
    queue_reference(branch, token);
    queue_name(queued_full_name(branch), token);
    BWINT(code, token);
    BWREAL(distance, token);
}

}  // namespace krv
