// The claims tied to naming elements of a controlled database, and the log
// lines of claim operations.
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/claim/claim_database.h"
#include "database/changes/claims.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_names.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/bridges/database_bridges.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/process/log_file.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Ties claims to the naming of primary elements in controlled databases and writes the log lines
// of claim operations. Naming first reserves the element through the document link and, with
// access 0, then claims it in the kernel; unnaming uses one or the other by access, and a list
// version releases link reservations alone. Naming and unnaming act on the current element and
// report through status. The log texts are built from shared helpers and go through one writer
// that cuts long lines.
constexpr std::size_t kNameRoom = 50;
constexpr std::size_t kLogLineWidth = 256;

// Gate of CLMNAM and UNCNAM: when it fails they return status 0 having done nothing.
bool controlled_primary() {
    return database_property(kDbControlledProperty) == 1 && primary_type(current_element_type());
}

// The current element's name, empty when it has none.
std::string current_name() {
    std::array<char, kNameRoom> name{};
    int32_t characters = 0;
    DGTNTS(kElementNameAttribute, name, characters);
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    return std::string(name.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, kNameRoom)));
}

std::string database_name(int32_t dbno) {
    std::array<int32_t, 120> name{};
    int32_t length = 0;
    int32_t flag = 0;
    MDBPNM(dbno, name, length, flag);
    std::string text;
    // A non-zero flag gives an empty name, and the log line is still written without it.
    for (int32_t i = 0; flag == 0 && i < std::clamp<int32_t>(length, 0, 120); ++i) {
        text.push_back(static_cast<char>(name[static_cast<std::size_t>(i)]));
    }
    return text;
}

std::string outcome(int32_t kernel_error) {
    return kernel_error == 0 ? " Ok" : " Failed - Kerror " + std::to_string(kernel_error);
}

// Writes the line, the kernel's pending error kept aside meanwhile.
void write_log_line(std::string line) {
    DSVERR();
    // The cut takes the end of the line, where CLMLGE and CLMLGS put the outcome.
    line.resize(std::min(line.size(), kLogLineWidth));
    SYLOGW(line);
    DRSERR();
}

}  // namespace

void CLMNAM(std::string_view name, int32_t length, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/CLMNAM");
    status = 0;
    if (!controlled_primary()) return;
    const ElementRef element = current_reference();
    // The reservation comes before the kernel claim: if the link fails, status is already set and
    // no claim is tried. With access other than 0 the reservation is all that is made.
    CLMEDM(element, name, length, status);
    if (status != 0 || database_property(kDbAccessProperty) != 0) return;
    const int32_t dbno = current_database();
    DCLMEL(dbno, element, 1);
    // The code is taken before the clear, since the log line, the message and the status below all
    // depend on it.
    const int32_t code = db_last_error();
    db_clear_error();
    // The category is tested here because CLMLGE itself writes unconditionally; success and
    // refusal are both logged.
    if (SYLOGQ("CLAIM")) CLMLGE("Claim (CLMNAM)", element, dbno, code);
    if (code == 0) return;
    MRSINT(1, code);
    status = kClaimKernelRefused;
}

void UNCNAM(int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/UNCNAM");
    status = 0;
    if (!controlled_primary()) return;
    const ElementRef element = current_reference();
    // With access 0 just the kernel claim is released, and its error is dropped, so status stays
    // 0.
    if (database_property(kDbAccessProperty) == 0) {
        DRLSEL(current_database(), element, 1);
        db_clear_error();
        return;
    }
    // The link releases by name, so this has to run while the element still carries the old one.
    const std::string name = current_name();
    UNCLED(element, name, static_cast<int32_t>(name.size()), status);
}

void UNCLEA(int32_t list, int32_t count) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/UNCLEA");
    for (int32_t entry = 1; entry <= count; ++entry) {
        std::array<int32_t, 2> element{};
        HGETIA(list, 3 * entry - 2, element, 2);
        // Made anew in each pass, so the position is restored before the next entry, also on
        // continue.
        const DB_StackGuard guard;
        if (!go_to_reference(element)) continue;
        int32_t named = 0;
        DGETL(kNamedClaimAttribute, named);
        const bool failed = db_last_error() != 0;
        db_clear_error();
        // Only the lowest bit counts: 3 passes, 2 does not. An unreadable attribute skips the
        // element.
        if (failed || (named & 1) == 0) continue;
        const std::string name = current_name();
        // Local to the pass: a failed release does not stop the remaining ones and is not returned
        // to the caller.
        int32_t status = 0;
        UNCLED(element, name, static_cast<int32_t>(name.size()), status);
    }
}

namespace {

// The element's name, or its reference when it has none.
std::string shown_element(std::span<const int32_t, 2> element) {
    std::array<char, 121> name{};
    int32_t length = 0;
    int32_t status = 0;
    ELNAMS(element, 0, kElementNameAttribute, name, length, status);
    // Words 12 and 345 without a name are shown as =12/345.
    return status == 0 && length > 0 ? std::string(name.data(), static_cast<std::size_t>(length))
                                     : "=" + std::to_string(element[0]) + "/" + std::to_string(element[1]);
}

}  // namespace

void CLMLGE(std::string_view title, std::span<const int32_t, 2> element, int32_t dbno, int32_t kernel_error) {
    write_log_line(std::string(title) + " of " + shown_element(element) + " in Db " + database_name(dbno) +
                   outcome(kernel_error));
}

void CLMLOG(std::span<const int32_t, 2> element, std::string_view category, int32_t length, int32_t extra) {
    // A length of 20 with a 5-character category shows 5 characters; a negative length shows none.
    const std::size_t shown = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(category.size())));
    int32_t dbno = 0;
    // The database number is derived from the element, not taken from the current database.
    DFTONO(element, dbno);
    std::string line = std::string(category.substr(0, shown)) + " " + shown_element(element) + " in Db " +
                       database_name(dbno);
    if (extra != 0) line += " " + std::to_string(extra);
    write_log_line(line);
}

// Title T, database D, count 4 and error 0 give "T in Db D, number 4 Ok".
void CLMLGS(std::string_view title, int32_t dbno, int32_t count, int32_t kernel_error) {
    write_log_line(std::string(title) + " in Db " + database_name(dbno) + ", number " + std::to_string(count) +
                   outcome(kernel_error));
}

}  // namespace krv
