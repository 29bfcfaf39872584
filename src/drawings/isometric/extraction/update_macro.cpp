// The macro of the queued model updates: the queue read back from the macro
// work file, a macro number taken from the macro index of database 8189, the
// macro registered for the team owning the database concerned, and one
// command block for each point and each revision. Records of another
// database than the first record's are left out.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_element.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/macro_numbers.h"
#include "database/project/sysdblib/macro_registrations.h"
#include "database/project/sysdblib/macro_world.h"
#include "database/project/sysdblib/navigation.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/extraction/return_file.h"
#include "drawings/isometric/extraction/run_files.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "system/files/binary_files.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_names.h"
#include "system/files/file_utilities.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

// Counts the length word too, so a macro name has at most 63 characters.
constexpr int32_t kMacroNameRoom = 64;
constexpr int32_t kQueuedNameRoom = 1024;
constexpr int32_t kMacroOpenFailed = 12;

// A queued record read back.
struct QueuedUpdate {
    // Any value but 0 makes ISOMAC handle the record; 0 ends its loop.
    int32_t kind = 0;
    ElementRef element{};
    std::string name;
    // The branch, its name, the code and the distance are filled for a queued point only.
    ElementRef branch{};
    std::string branch_name;
    int32_t code = 0;
    float distance = 0.0F;
    // This flag, the revision and the list of branches are filled for a queued revision only, and
    // the number is read just when the flag is set.
    bool raised = false;
    int32_t revision = 0;
    std::vector<std::pair<ElementRef, std::string>> branches;
};

std::string queued_name_read(int32_t token) {
    int32_t count = 0;
    BRINT(count, token);
    // Bounds the buffer when the count read is negative or too large.
    count = std::clamp(count, int32_t{0}, kQueuedNameRoom);
    std::vector<int32_t> words(static_cast<std::size_t>(count));
    BRIA(words, count, token);
    std::string name;
    for (int32_t word : words) name.push_back(static_cast<char>(word));
    return name;
}

ElementRef queued_reference_read(int32_t token) {
    ElementRef reference{};
    BRIA(reference, 2, token);
    return reference;
}

// The next record; kind 0 at the end of the queue or on a read failure.
QueuedUpdate queued_record(int32_t token) {
    // The fields have no markers in the file, so they must be read in exactly the order and under
    // the same conditions as they were written.
    QueuedUpdate update;
    BRINT(update.kind, token);
    if (BRWERR() != 0) update.kind = 0;
    if (update.kind == kQueuedPoint) {
        update.element = queued_reference_read(token);
        update.name = queued_name_read(token);
        update.branch = queued_reference_read(token);
        update.branch_name = queued_name_read(token);
        BRINT(update.code, token);
        BRREAL(update.distance, token);
    } else if (update.kind == kQueuedRevision) {
        update.element = queued_reference_read(token);
        update.name = queued_name_read(token);
        BRLOG(update.raised, token);
        if (update.raised) BRINT(update.revision, token);
        bool listed = false;
        BRLOG(listed, token);
        if (listed) {
            int32_t count = 0;
            BRINT(count, token);
            for (int32_t k = 0; k < std::clamp(count, int32_t{0}, kQueuedNameRoom); ++k) {
                const ElementRef branch = queued_reference_read(token);
                update.branches.emplace_back(branch, queued_name_read(token));
            }
        }
    } else if (update.kind != 0) {
        // The length of an unknown kind is not known, so it cannot be skipped and the queue is
        // treated as ended.
        update.kind = 0;
    }
    // Checked again after the fields, so a record that breaks off halfway is dropped whole.
    if (BRWERR() != 0) update.kind = 0;
    return update;
}

int32_t database_number_of(const ElementRef& element) {
    int32_t database = 0;
    // The number stays 0 when the call does not set it, and the error is cleared so that the walk
    // through the queue goes on.
    DFTONO(element, database);
    db_clear_error();
    return database;
}

void close_macro_database() { static_cast<void>(DBMODE(kMacroDatabase, "CLOSED", "ISOMAC")); }

// Steps 3 to 6 of the macro: its number, its file open on "REPORT" and its
// registration. False, with nothing taken, when it cannot be written.
bool open_update_macro(int32_t database) {
    if (!DBMODE(kMacroDatabase, "WRITE", "ISOMAC")) MDBERR();
    const DB_Element world = macro_world::world();
    std::vector<int32_t> bitmap = macro_numbers::table(world);
    const int32_t highest = macro_numbers::highest(world);
    // A missing macro world is treated like a full index: both give number 0 and end in the same
    // refusal, with the database closed again.
    const int32_t number = world.isNull() ? 0 : macro_numbers::take(bitmap, highest);
    if (number == 0) {
        MRSINT(1, highest);
        ERRFTL(672);
        close_macro_database();
        return false;
    }
    std::vector<int32_t> counted(kMacroNameRoom);
    FIMACN(counted, 0, number);
    std::string name;
    // Word 0 is the length, so the characters start at word 1; the clamp keeps the loop inside the
    // 64 words.
    for (int32_t k = 1; k <= std::clamp(counted[0], int32_t{0}, kMacroNameRoom - 1); ++k)
        name.push_back(static_cast<char>(counted[static_cast<std::size_t>(k)]));
    // The number is stored as used only once its file is open, so a failed
    // open burns none.
    if (!RPFOPN(name, static_cast<int32_t>(name.size()), "NE:WR", kReportWidth)) {
        // The buffer is reused for the file system's name of the macro, sized for the name and its
        // count word.
        counted.resize(name.size() + 1);
        FLSNAM(counted);
        FLERRM(kMacroOpenFailed);
        MRSNCH(1, name, -1);
        ERRFTL(667);
        ERRFTL(673);
        close_macro_database();
        return false;
    }
    // Until this call the number is marked as taken only in the local bitmap, which the failed
    // paths above simply discard.
    macro_numbers::store(world, bitmap);
    const DB_Element entry = macro_world::session_database_entry(database);
    MRSNCH(1, name, -1);
    ERRFTL(666);
    // The team is two owners above the database entry. When either step finds nothing, a null team
    // is passed on to the registration.
    DB_Element team = entry.isNull() ? DB_Element() : entry->mrbOwner();
    if (!team.isNull()) team = team->mrbOwner();
    db_clear_error();
    // The macro concerns one database: it is both the first and the second.
    static_cast<void>(macro_world::register_macro(world, number, team, entry, entry));
    close_macro_database();
    const std::string database_name = macro_world::database_name(entry);
    if (!database_name.empty()) {
        MRSNCH(1, database_name, -1);
        MSGERR(665);
    }
    // The messages above are sent before this switch and so stay out of the macro; what is written
    // from here on goes into its file.
    OCSEL("REPORT");
    if (!database_name.empty()) {
        TTYTXT("$(    ");
        MESISG(664, 0);
        TTYTXT(" " + database_name + "    $)");
        TTYEOL();
    }
    return true;
}

// An element without a name is written by its reference, so the line still identifies it.
void macro_name_line(const std::string& name, const ElementRef& reference) {
    if (name.empty()) {
        TTYREF(reference);
        TTYEOL();
    } else {
        TTYLIN(name);
    }
}

void macro_comment(int32_t number, const std::string& name, const ElementRef& reference) {
    TTYTXT("$(    ");
    // The message's trailing blank is not kept.
    MESISG(number, 0);
    TTYTXT(" ");
    if (name.empty()) {
        TTYREF(reference);
    } else {
        TTYTXT(name);
    }
    TTYTXT("    $)");
    TTYEOL();
}

void macro_distance(float distance) {
    const int32_t unit = QDISUN();
    // Millimetres and the other distance units are written by different routines; the value itself
    // is passed on unchanged.
    if (unit == kMillimetreUnit) {
        TTYRRL(distance, 0);
    } else {
        TTYFIN(distance, 0);
    }
}

// Writes a comment naming the branch, the element line, and a command put together from numbered
// message texts, so the order of the calls is the order of the words in the macro.
void write_point(const QueuedUpdate& point) {
    macro_comment(675, point.branch_name, point.branch);
    macro_name_line(point.name, point.element);
    if (point.code == kPointAtTail) MESISG(646, 1);
    MESISG(647, 0);
    if (point.code == kPointBefore) MESISG(648, 0);
    MESISG(662, 1);
    // Tail and head come before the distance, which is then ignored. A point after its element at
    // distance 250 takes 647, 662, 660, the distance and 661; at distance 0 it takes 647, 662 and
    // 658.
    if (point.code == kPointAtTail) {
        MESISG(649, 0);
    } else if (point.code == kPointAtHead) {
        MESISG(650, 0);
    } else if (point.distance != 0.0F) {
        MESISG(660, 0);
        TTYTXT(" ");
        macro_distance(point.distance);
        MESISG(661, 0);
    } else {
        MESISG(point.code == kPointAfter ? 658 : 659, 0);
    }
    TTYEOL();
}

// A revision of 3 with two branches gives the comment, the element with message 682 and the number
// 3, then message 683 under each branch. Without a raised revision only the comment and the branch
// lines are written.
void write_revision(const QueuedUpdate& revision) {
    macro_comment(681, revision.name, revision.element);
    if (revision.raised) {
        macro_name_line(revision.name, revision.element);
        // Sets the number that message 682 shows, so it has to come directly before it.
        MRSINT(1, revision.revision);
        MESISG(682, 1);
    }
    for (const auto& [branch, name] : revision.branches) {
        macro_name_line(name, branch);
        MESISG(683, 1);
    }
}

}  // namespace

void ISOMAC() {
    const int32_t token = iso_shared().macroWorkToken;
    // Without a work file there is no queue to read, and nothing is changed.
    if (token <= 0) return;
    // The 0 is the kind that queued_record reads as the end of the queue. It has to be written
    // before the writing ends and the file is switched to reading.
    BWINT(0, token);
    BWEND(token);
    int32_t status = 0;
    FISWIT(token, kFileModeRead, status);
    BINIT(1);
    BRINIT(token);
    // Remembered because opening and registering the macro work in another database; it is made
    // current again at the end.
    const ElementRef current = current_reference();
    int32_t database = 0;
    bool open = false;
    bool refused = false;
    int32_t written = 0;
    for (QueuedUpdate update = queued_record(token); update.kind != 0; update = queued_record(token)) {
        const int32_t own = database_number_of(update.element);
        // The first record decides the database of the macro. The refused flag keeps a failed
        // opening from being tried again, with its messages, when the database number is 0.
        if (database == 0 && !refused) {
            database = own;
            open = open_update_macro(database);
            refused = !open;
        } else if (own != database) {
            // The notice about a record left out goes to the user's channel; the output returns to
            // the macro file afterwards only if one is open.
            OCSEL("RQUEST");
            MRSREF(1, update.element);
            ERRFTL(update.kind == kQueuedPoint ? 663 : 680);
            const std::string name = macro_world::database_name(macro_world::session_database_entry(own));
            if (!name.empty()) {
                MRSNCH(1, name, -1);
                MSGERR(676);
            }
            if (open) OCSEL("REPORT");
            continue;
        }
        // After a refused opening the rest of the queue is still read, so that records of other
        // databases are reported as well.
        if (!open) continue;
        OCSEL("REPORT");
        if (update.kind == kQueuedPoint) {
            write_point(update);
        } else {
            write_revision(update);
        }
        ++written;
    }
    BREND(token);
    if (open) {
        // The closing line is written while the macro is still the selected output, before the
        // file is closed and the user's channel chosen again.
        if (written > 0) TTYLIN("$.");
        RPFCLS();
        OCSEL("RQUEST");
    }
    if (!is_null_reference(current)) go_to_reference(current);
}

}  // namespace krv
