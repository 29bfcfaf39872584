// The cancel of a waiting multi-location transaction at the location that
// holds it: the link must be active, the location's link must allow
// requests, and the transaction must be one the location and the user may
// cancel.
#include <algorithm>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/name_table.h"
#include "database/project/plurionlib/remote_link.h"
#include "database/project/plurionlib/remote_operations.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/plzdblib/multi_location_driver.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/session_queries.h"
#include "module/scmechanism/multi_location_driver.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kCannotCancel = 567;
constexpr int32_t kCancelHere = 568;
constexpr int32_t kOtherLocation = 569;
constexpr int32_t kNotOwned = 566;
constexpr int32_t kMostEntries = 100;
constexpr int32_t kNameRoom = 256;

// The length is held to the span's size. For an all-blank text the search gives npos, and adding 1
// wraps to 0, so the whole text is erased.
std::string identifier_of(std::span<const char> identifier, int32_t length) {
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(identifier.size())));
    std::string text(identifier.data(), n);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// An empty end matches nothing here, though the library call would accept it; a blank identifier
// or user name therefore fails the checks below.
bool ends_with(std::string_view text, std::string_view end) { return !end.empty() && text.ends_with(end); }

// The name of the current element without its leading slash; names are
// held in the name table.
std::string current_name() {
    std::array<char, kNameRoom> field{};
    int32_t characters = 0;
    DGTNTS(kNameTable, field, characters);
    // A failed read gives an empty name, which no identifier can match, so the caller refuses the
    // cancel.
    if (take_kernel_error() != 0) return {};
    std::string name(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, kNameRoom)));
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.starts_with('/')) name.erase(0, 1);
    return name;
}

// Returns false so that a failed check can leave LGCANC in one statement. The name becomes text 1
// of the message that GCANCL prints for 566.
bool owner_names_fail(const std::string& name, int32_t& status) {
    MRSNCH(1, name, -1);
    status = kNotOwned;
    return false;
}

}  // namespace

// The reference is zeroed first and stays 0/0 if the list cannot be reached or no entry carries
// the identifier.
void GGTLOC(std::string_view identifier, ElementWords& reference) {
    const Trace trace("plurionlib/GGTLOC");
    reference = {};
    const KeptPosition kept;
    if (!reach_named(kMultiLocationDbno, "/*GL") || !down_to_first(plurion::kLocationList)) return;
    std::array<int32_t, 2 * kMostEntries> entries{};
    int32_t count = 0;
    DGETFA(plurion::kMembers, entries, count);
    if (take_kernel_error() != 0) return;
    // An entry takes two words, so entry 3 lies at 6 and 7. The count is capped at the 100 entries
    // the array holds.
    for (int32_t i = 0; i < std::min(count, kMostEntries); ++i) {
        const ElementWords entry{entries[static_cast<std::size_t>(2 * i)], entries[static_cast<std::size_t>(2 * i + 1)]};
        // An entry that cannot be reached or has another type is passed over, and the search goes
        // on.
        if (!reach(entry) || current_type() != plurion::kEntryType) continue;
        std::string id;
        if (!plurion::read_text(plurion::kLocationId, id, 3) || id != identifier) continue;
        reference = read_reference(plurion::kLocationReference);
        return;
    }
}

// Both values start as "allowed", so a location that cannot be reached does not block the request.
bool LGCONN(std::string_view identifier, std::span<const int32_t, 2> location) {
    const Trace trace("plurionlib/LGCONN");
    bool flag = true;
    int32_t setting = 1;
    {
        const KeptPosition kept;
        if (reach(location)) {
            plurion::read_logical(plurion::kLinkFlag, flag);
            plurion::read_int(plurion::kLinkSetting, setting);
        }
    }
    if (flag && setting != 0) return true;
    MRSNCH(1, identifier, -1);
    // The flag takes precedence: the message about the setting appears only when the flag itself
    // is on.
    PRMESS(1, flag ? plurion::kLinkSettingOff : plurion::kLinkFlagOff);
    return false;
}

// Runs the checks in turn and stops at the first that fails, with the message's references or name
// already stored and the status set. It prints nothing itself; GCANCL does that from the status.
bool LGCANC(std::span<const int32_t, 2> transaction, std::string_view identifier, int32_t& status) {
    const Trace trace("plurionlib/LGCANC");
    status = 0;
    const KeptPosition kept;
    if (!reach(transaction)) {
        MRSREF(1, transaction);
        status = kCannotCancel;
        return false;
    }
    // Looking the database's name up moves the current element: the owner is
    // read before it, the state once back at the transaction.
    const ElementWords owner = read_reference(plurion::kOwner);
    int32_t dbno = 0;
    DFTONO(transaction, dbno);
    std::array<int32_t, 120> printed{};
    int32_t length = 0;
    int32_t flag = 0;
    MDBPNM(dbno, printed, length, flag);
    std::string database;
    // The name arrives with one character in each integer, and the length is capped at the array's
    // 120.
    for (int32_t i = 0; i < std::clamp<int32_t>(length, 0, 120); ++i) database += static_cast<char>(printed[static_cast<std::size_t>(i)]);
    // The first entry of the integer table; none reads as 0, "Undefined".
    int32_t state = 0;
    if (reach(transaction)) {
        std::array<int32_t, 4> keys{};
        int32_t key_count = static_cast<int32_t>(keys.size());
        std::array<int32_t, 1> values{};
        int32_t value_count = 0;
        DGETIT(plurion::kState, 1, keys, key_count, values, value_count);
        if (take_kernel_error() == 0 && key_count > 0) state = keys[0];
    }
    // Waiting, pending or stalled operations can still be cancelled.
    if (state > 3 && state != 6) {
        MRSREF(1, transaction);
        status = kCannotCancel;
        return false;
    }
    // The database belongs to the location if its name ends in the identifier: "PROJABC" fits
    // "ABC". Otherwise the message names the location that GGTLOC finds, or 0/0 if it finds none.
    if (!ends_with(database, identifier)) {
        ElementWords location{};
        GGTLOC(identifier, location);
        MRSREF(1, transaction);
        MRSREF(2, location);
        status = kOtherLocation;
        return false;
    }
    if (!reach(owner)) return owner_names_fail("", status);
    const std::string ownerName = current_name();
    if (!ends_with(ownerName, identifier)) return owner_names_fail(ownerName, status);
    // Read while the owner is the current element, so this is the owner's own owner; it must come
    // before the next reach.
    const ElementWords above = read_reference(plurion::kOwner);
    if (!reach(above)) return owner_names_fail("", status);
    const std::string aboveName = current_name();
    int32_t access = 0;
    {
        // The inner block limits how long the visit to the user element lasts.
        const KeptPosition user;
        GOUSER();
        plurion::read_int(plurion::kSecurity, access);
    }
    std::array<char, 50> user{};
    int32_t userLength = 0;
    UQUSER(user, userLength);
    std::string userName(user.data(), static_cast<std::size_t>(std::clamp<int32_t>(userLength, 0, 50)));
    userName.erase(userName.find_last_not_of(' ') + 1);
    // The 12 characters and the length of the user name are required whatever the access. Only
    // access 1 also needs the name to end in the user's: "LOCATIONUSER1" passes for USER1 and
    // fails for USER2, while access 2 accepts both.
    const bool longEnough = aboveName.size() >= 12 && aboveName.size() >= userName.size();
    if (!longEnough || (access == 1 && !ends_with(aboveName, userName))) return owner_names_fail(aboveName, status);
    return true;
}

// The request goes out only after the link, the location and the transaction have passed their
// checks. Each refusal leaves a nonzero status and has its message printed, here or in LGCONN.
void GCANCL(std::span<const char> identifier, int32_t length, std::span<const int32_t, 2> transaction,
            bool current_only, int32_t& status) {
    const Trace trace("plurionlib/GCANCL");
    int32_t mode = 0;
    PLZINI(mode, status);
    if (status != 0) {
        PRMESS(1, status);
        return;
    }
    if (mode != plurion::kLinkActive) {
        status = plurion::kNoLinkForCancel;
        PRMESS(1, status);
        return;
    }
    const std::string id = identifier_of(identifier, length);
    const plurion::Location here = plurion::current_location();
    // With current_only, the identifier must be that of the current location; the message carries
    // the transaction and this location's element.
    if (current_only && id != here.identifier) {
        MRSREF(1, transaction);
        MRSREF(2, here.element);
        status = kCancelHere;
        PRMESS(1, status);
        return;
    }
    // LGCONN has already printed its message, so only the status is set here; another PRMESS would
    // report the refusal twice.
    if (!LGCONN(id, here.element)) {
        status = plurion::kLinkFlagOff;
        return;
    }
    if (!LGCANC(transaction, id, status)) {
        PRMESS(1, status);
        return;
    }
    static constexpr std::array<int32_t, 2> kNullReference{0, 0};
    MldRequest request;
    request.from = id;
    request.text = "CANCEL";
    // The transaction travels in the database field, while the request's two words are a null
    // reference; word_count must match the size of that array.
    request.database = {transaction[0], transaction[1]};
    request.word_count = 2;
    request.words = kNullReference;
    MLDREQ(request, status);
    // A failure of the request itself is reported through GERRPC, unlike the refusals above.
    if (status != 0) GERRPC(status);
}

}  // namespace krv
