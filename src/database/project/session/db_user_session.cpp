// Logging in and out: the session slot taken for a user whose password was
// accepted, and given back.
#include <array>
#include <cstdint>

#include "database/project/files/db_damage_watch.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_user.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_layout.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

// The SECU value that takeSlot asks for when require_free is set.
constexpr int32_t kFreeUser = 2;
constexpr int kSlotsModule = 43;
constexpr int kDamagedSlots = 473;

}  // namespace

// The short circuit matters: takeSlot reads attributes of the user element, so it must not run
// when checkedUser answered null.
bool DB_User::setUser(std::string_view name, std::string_view password, bool require_free) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_User::setUser");
    const DB_Element user = checkedUser(name, password);
    return !user.isNull() && takeSlot(user, require_free);
}

// The user is found by name alone, with no password asked. error_ is reset only once the user is
// found, so on success or failure of takeSlot it no longer holds the outcome of an earlier call.
bool DB_User::setUserAgain(std::string_view name, bool require_free) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_User::setUser");
    const DB_Element user = namedUser(name);
    if (user.isNull()) return false;
    error_.Reset(0, 0);
    return takeSlot(user, require_free);
}

// Refusals that can be decided beforehand come first, while the present session is still intact.
// After clear() there is no way back: when COMGET then fails, the caller is left without the
// former user as well.
bool DB_User::takeSlot(const DB_Element& user, bool require_free) {
    int security = 0;
    // A SECU that cannot be read refuses just like a wrong value, and the short circuit keeps the
    // unread number from being compared. With require_free, SECU 2 goes on and SECU 1 ends in
    // message 1/251.
    if (require_free && (!user->mrbGetAtt(krv::name_code("SECU"), security) || security != kFreeUser)) {
        error_.Reset(1, 251);
        return false;
    }
    if (isUserSet()) clear();
    std::array<int32_t, 2> reference{};
    user->mrbRefno(reference);
    int32_t slot = 0;
    int32_t status = 0;
    // Has to exist before COMGET runs, because met() is asked afterwards about damage during that
    // call.
    const DB_DamageWatch watch;
    krv::COMGET(reference, slot, status);
    if (status != 0) {
        const DB_DB* comms = DB_Communication::instance()->commsDB();
        // Two signs count as unreadable: the watch met damage, or the slot could not be written
        // although the communication database reports message number 0. Without a communication
        // database and without damage, the same status falls through to 98/204.
        const bool unreadable = watch.met() || (status == krv::kSlotNoWrite && comms != nullptr &&
                                                comms->returnError().MessageNumber() == 0);
        if (unreadable) {
            // Slots that cannot be read, or a communication world that is
            // not there, are damage, and no sign of too many users.
            error_.Reset(kSlotsModule, kDamagedSlots);
            // error_ already carries the outcome, so the kernel's own error is not left standing
            // for later calls.
            krv::db_clear_error();
        } else if (status == krv::kSlotNoWrite && comms != nullptr) {
            // The message number is not 0 here, since that case was taken by the unreadable
            // branch, so a real message is copied.
            error_ = comms->returnError();
        } else if (status == krv::kSlotProjectLocked) {
            error_.Reset(98, 205);
        } else {
            error_.Reset(98, 204);
        }
        return false;
    }
    // Reached only with status 0; no failed attempt stores a slot number.
    DB_Communication::instance()->setSlot(slot);
    return true;
}

bool DB_User::setUser(std::string_view name, std::string_view password) { return setUser(name, password, false); }

// Adopts a slot number that is already held: no user is checked and COMGET is not called.
void DB_User::setUser(int slot) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_User::setUser");
    DB_Communication* communication = DB_Communication::instance();
    // The slot element looked up already stays while it is the same slot.
    if (communication->slot() != slot) communication->setSlot(slot);
}

bool DB_User::isUserSet() const { return DB_Communication::instance()->isSet(); }

void DB_User::clear() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_User::clear");
    // Makes a second clear() do nothing, so COMCLR runs only for a session that is set.
    if (!isUserSet()) return;
    DB_Communication* communication = DB_Communication::instance();
    // The slot is cleared while its number is still stored; setSlot(0) drops that number, so the
    // two calls cannot change places.
    communication->clearCurrentSlot();
    communication->setSlot(0);
    krv::COMCLR();
}

bool DB_User::validateUser() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_User::validateUser");
    const DB_Element slot = DB_Communication::instance()->slotElement();
    if (slot.isNull() || !slot->isValid()) return true;
    error_.Reset(43, 20);
    return false;
}

DB_Element DB_User::userElement() const {
    const DB_Element slot = DB_Communication::instance()->slotElement();
    DB_Element user;
    // On failure a fresh null element is returned, not the local one that the read may have
    // touched.
    if (slot.isNull() || !slot->mrbGetAtt(krv::kSlotUser, user)) return DB_Element();
    return user;
}
