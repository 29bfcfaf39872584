// The SESSION constructor and methods. A session of this location is read
// from its slot in the comms database, found again by its unique identifier
// each time; a session at another location is asked of the multi-location
// driver.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbscroutines/element_references.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/plzdblib/multi_location_driver.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/slot_layout.h"
#include "database/project/sysdblib/slot_walk.h"
#include "database/project/sysdblib/system_codes.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/objects/administration_objects.h"
#include "language/objects/pxlib/administration_lookup.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/pxlib/pxlib_trace.h"
#include "language/objects/pxutil/object_fields.h"
#include "language/objects/system_objects.h"
#include "language/values/expression_errors.h"
#include "runtime/messages/message_routines.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Answers each call on a SESSION object from one of three places: the slot in the comms database,
// the driver for a remote session, or a call about the running session. Entries take the object as
// element 0 of tokens and return a result token, an error token or 0. The list methods refuse a
// remote session; for a local one they copy what they need out of the slot as plain values while a
// SessionSlot is alive, and build the result objects once its scope has ended. Reads inside that
// scope rely on the slot being current, so helpers that move elsewhere hold a KeptPosition of
// their own.
constexpr int32_t kModuleType = name_code("RUNF");
constexpr int32_t kLocationType = name_code("LOC");
constexpr int32_t kName = name_code("NAME");
constexpr int32_t kAdministered = name_code("LOCRF");
// A module's cap on its access to the databases of a type.
constexpr int32_t kModuleAccess = name_code("MODACC");
constexpr int32_t kAccessType = name_code("TYNU");
constexpr int32_t kAccessCap = name_code("MACCV");
constexpr int32_t kDatabaseKind = name_code("ISTYP");
constexpr int32_t kDatabaseTypes = 13;
constexpr std::size_t kReplyRoom = 10000;
constexpr std::size_t kSessionIdentifierSent = 32;

// The name goes into message insert 1 before ZEKCEO makes the error, so the order of the two calls
// matters. The caller returns the token as its own answer.
int32_t named_error(int32_t module, int32_t number, std::string_view name) {
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
    return ZEKCEO(module, number, true);
}

// An ISREMOTE that is unset or not a BOOLEAN counts as local here; PXSLOC reads the member itself
// because it treats unset differently.
bool is_remote(int32_t session) { return px_boolean_member(session, "ISREMOTE").value_or(false); }

// The slot of the session made current, the caller's element kept; found()
// false when no slot in use has its identifier.
class SessionSlot {
public:
    explicit SessionSlot(int32_t session) : found_(PXFNDU(session)) {}
    // Ask this before reading any attribute: when it is false the current element is not the
    // session's slot.
    bool found() const { return found_; }

private:
    // Must stay declared before found_: members are initialised in declaration order, so the
    // caller's element is saved before PXFNDU moves to the slot. The other way round, the slot
    // itself would be kept as the place to go back to.
    const KeptPosition kept_;
    bool found_;
};

// The MDB's databases that are not among the current ones, in MDB order.
std::vector<AdminElement> deferred_databases(std::span<const int32_t, 2> mdb, const std::vector<ElementWords>& current) {
    std::vector<AdminElement> deferred;
    const KeptPosition kept;
    // An MDB that cannot be reached gives an empty list; PXSTAD tests for that case beforehand and
    // answers an error instead.
    if (!reach(mdb)) return deferred;
    walk_members([&] {
        const AdminElement database = read_reference(kOwnReference);
        // With members A, B and C and current databases A and C, just B is kept. The elements are
        // compared as references through EQREF, not by name.
        if (std::none_of(current.begin(), current.end(), [&](const ElementWords& c) { return EQREF(c, database); })) {
            deferred.push_back(database);
        }
        return true;
    });
    // Takes any error the walk left behind, so a later check does not mistake it for its own; the
    // databases found up to then are still returned.
    take_kernel_error();
    return deferred;
}

// The access cap of the running module for each database type (1 to 13).
std::array<int32_t, kDatabaseTypes + 1> module_access(std::span<const int32_t, 2> module) {
    // One element more than there are types, so that a type indexes its cap directly; element 0 is
    // unused. All start at 0, so a type for which the module has no entry, or a module that cannot
    // be reached, gives a cap of 0.
    std::array<int32_t, kDatabaseTypes + 1> access{};
    const KeptPosition kept;
    if (!reach(module)) return access;
    walk_members([&] {
        if (current_type() != kModuleAccess) return true;
        const int32_t type = current_integer(kAccessType);
        const int32_t cap = current_integer(kAccessCap);
        // The range test keeps the index inside the array. A negative cap is ignored and leaves
        // the earlier value, and of two entries for one type the later one counts.
        if (type >= 1 && type <= kDatabaseTypes && cap >= 0) access[static_cast<std::size_t>(type)] = cap;
        return true;
    });
    take_kernel_error();
    return access;
}

int32_t database_kind(std::span<const int32_t, 2> database) {
    const KeptPosition kept;
    // The 0 for an unreachable database lies outside 1 to 13, which makes PXSTAS leave that
    // database's mode uncapped.
    if (!reach(database)) return 0;
    return current_integer(kDatabaseKind);
}

// A remote session's request answered: the reply and its count, or nothing
// when the location cannot be found or the driver fails (reported).
struct RemoteReply {
    // The vector's size is the room offered to the driver, and it is also the length the callers
    // hand on with the reply; what the driver counted comes back separately in count.
    std::vector<char> text = std::vector<char>(kReplyRoom, ' ');
    int32_t count = 0;
};
std::optional<RemoteReply> ask_remote(int32_t session, int32_t operation, int32_t& context) {
    // An unset identifier is sent as one blank. One that is set but empty becomes a blank too, at
    // the driver call below, and a longer one is cut to its first 32 characters.
    std::string unique = px_string_member(session, "UNIQUEID").value_or(" ");
    if (unique.size() > kSessionIdentifierSent) unique.resize(kSessionIdentifierSent);
    const std::string location_name = px_string_member(session, "LOCATIONNAME").value_or(std::string());
    const AdminElement location = px_find_named(location_name, kLocationKind);
    take_kernel_error();
    // Without a location there is nobody to ask, so this ends before any request is made, and
    // without reporting anything itself.
    if (is_null_reference(location)) return std::nullopt;
    const std::string identifier = PXLCID(location);
    take_kernel_error();
    RemoteReply reply;
    int32_t status = 0;
    // The context is the calling method's own static variable, passed by reference, so each method
    // keeps its value from one request to the next, separate from the other methods.
    plz_driver_request(identifier, unique.empty() ? " " : unique, operation, context, reply.text, reply.count, status);
    if (status != 0) {
        GERRPC(status);
        return std::nullopt;
    }
    return reply;
}

// The slot's reference to an element, filled into a new object of the type;
// 0 when the slot is not found or the element cannot be reached.
int32_t slot_object(int32_t session, std::string_view method, int32_t attribute, std::string_view type,
                    bool (*fill)(int32_t, std::span<const int32_t, 2>), bool empty_when_unreachable) {
    const SessionSlot slot(session);
    // The answer for a missing slot comes from NXERUS, which is given the method's name for it.
    if (!slot.found()) return NXERUS(1, method, static_cast<int32_t>(method.size()));
    const ElementWords element = read_reference(attribute);
    {
        // This scope just tests that the element can be reached. When it can, leaving the scope
        // makes the slot current again before the object is made and filled.
        const KeptPosition kept;
        if (is_null_reference(element) || !reach(element)) {
            // The MDB method asks for an unfilled object here, the USER method for 0.
            return empty_when_unreachable ? px_new_object(type, false) : 0;
        }
    }
    const int32_t result = px_new_object(type, false);
    fill(result, element);
    return result;
}

int32_t remote_object(int32_t session, std::string_view type, int32_t operation, int32_t& context) {
    const std::optional<RemoteReply> reply = ask_remote(session, operation, context);
    if (!reply) return 0;
    // The whole buffer goes to PXROBJ with its full length of 10000; reply->count travels beside
    // it and is not used to shorten the text.
    return PXROBJ(type, reply->count, reply->text, static_cast<int32_t>(reply->text.size()));
}

}  // namespace

int32_t PXCSES(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXCSES");
    const PxCall call = px_call(tokens, "SESSION");
    // A source that is absent or not a STRING leaves the new session unset, which is no error.
    if (call.result == 0 || call.source == 0 || px_type(call.source) != "STRING") return call.result;
    // Trailing blanks are dropped before the comparison with the slots, so "AB  " looks for "AB".
    // A text of blanks alone becomes empty and also gives an unset session.
    std::string unique = px_string(call.source).value_or(std::string());
    while (!unique.empty() && unique.back() == ' ') unique.pop_back();
    if (unique.empty()) return call.result;
    int32_t answer = 0;
    {
        const KeptPosition kept;
        static_cast<void>(GETDB(kCommsDatabase));
        // The running session's own slot is noted before the walk moves away from it. If GOCOMM
        // fails it stays null, and the null test further down then keeps the session from being
        // marked as the current one.
        ElementWords own{};
        GOCOMM();
        if (take_kernel_error() == 0) own = current_element();
        bool found = false;
        if (go_to_comms_world("PXCSES - all user info")) {
            // The callback returns true to go on and false at the matching slot, so the walk stops
            // with that slot current and current_element below can pick it up.
            found = walk_slots([&](int32_t /*position*/) { return current_text(kSlotUnique) != unique; });
        }
        take_kernel_error();
        const ElementWords slot = found ? current_element() : ElementWords{};
        // Finding the identifier is not enough: PXOKSS must accept the slot as well. Otherwise the
        // answer is the same error as for an identifier no slot has.
        if (found && PXOKSS(slot)) {
            PXGSES(call.result, slot, !is_null_reference(own) && EQREF(slot, own));
            answer = call.result;
        } else {
            answer = ZEKCEO(1, 31, true);
        }
    }
    // Stands after the scope so that an error left by going back to the caller's element is taken
    // too.
    take_kernel_error();
    return answer;
}

int32_t PXSTAC(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXSTAC");
    if (tokens.empty()) return 0;
    if (is_remote(tokens[0])) return named_error(2, 824, "CURRENT");
    // A slot that is not found gives this array back empty, not an error.
    PxArray result;
    std::vector<ElementWords> databases;
    {
        const SessionSlot slot(tokens[0]);
        if (!slot.found()) return result.token;
        const ElementWords mdb = read_reference(kSlotMdb);
        {
            // Tests the MDB and then returns to the slot, which must be current again when
            // current_slot_databases reads from it.
            const KeptPosition kept;
            if (is_null_reference(mdb) || !reach(mdb)) return ZEKCEO(39, 15, true);
        }
        databases = current_slot_databases().databases;
    }
    for (const ElementWords& database : databases) result.append("DB", PXGDB, database);
    return result.token;
}

int32_t PXSTAD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXSTAD");
    if (tokens.empty()) return 0;
    if (is_remote(tokens[0])) return named_error(2, 824, "DEFERRED");
    PxArray result;
    std::vector<AdminElement> deferred;
    {
        const SessionSlot slot(tokens[0]);
        if (!slot.found()) return result.token;
        const ElementWords mdb = read_reference(kSlotMdb);
        // Read while the slot is still current, before the steps below go to the MDB.
        const std::vector<ElementWords> current = current_slot_databases().databases;
        {
            const KeptPosition kept;
            if (is_null_reference(mdb) || !reach(mdb)) return ZEKCEO(39, 15, true);
        }
        deferred = deferred_databases(mdb, current);
    }
    for (const AdminElement& database : deferred) result.append("DB", PXGDB, database);
    return result.token;
}

int32_t PXSTAM(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXSTAM");
    if (tokens.empty()) return 0;
    if (is_remote(tokens[0])) return named_error(2, 824, "MODE");
    PxArray result;
    SlotDatabases databases;
    {
        const SessionSlot slot(tokens[0]);
        if (!slot.found()) return result.token;
        databases = current_slot_databases();
    }
    for (std::size_t i = 0; i < databases.databases.size(); ++i) {
        // Databases and modes are parallel lists, so text i belongs to database i, in the same
        // order in which PXSTAC lists the databases.
        result.append_token(px_new_string(px_mode_text(databases.databases[i], databases.modes[i])));
    }
    return result.token;
}

int32_t PXSTAS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXSTAS");
    if (tokens.empty()) return 0;
    if (is_remote(tokens[0])) return named_error(2, 824, "STATUS");
    PxArray result;
    SlotDatabases databases;
    std::array<int32_t, kDatabaseTypes + 1> access{};
    bool read_only = false;
    {
        const SessionSlot slot(tokens[0]);
        if (!slot.found()) return result.token;
        // module_access goes to the module and comes back, so the two reads after it still find
        // the slot current.
        access = module_access(read_reference(kSlotModule));
        databases = current_slot_databases();
        read_only = current_logical(kSlotReadOnly);
    }
    for (std::size_t i = 0; i < databases.databases.size(); ++i) {
        const int32_t kind = database_kind(databases.databases[i]);
        int32_t mode = databases.modes[i];
        // The lower of the session's mode and the module's cap wins: mode 3 with cap 1 gives 1,
        // mode 1 with cap 3 stays 1. A kind outside 1 to 13 has no cap, and the test also guards
        // the index.
        if (kind >= 1 && kind <= kDatabaseTypes) mode = std::min(mode, access[static_cast<std::size_t>(kind)]);
        std::string_view text = px_mode_text(databases.databases[i], mode);
        // Applied to the text after the cap, and just to "RW"; any other text stays as it is in a
        // read-only session.
        if (read_only && text == "RW") text = "R";
        result.append_token(px_new_string(text));
    }
    return result.token;
}

int32_t PXSTMD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXSTMD");
    if (tokens.empty()) return 0;
    static int32_t context = 0;
    if (is_remote(tokens[0])) return remote_object(tokens[0], "MDB", kPlzSessionMdb, context);
    return slot_object(tokens[0], "MDB", kSlotMdb, "MDB", PXGMDB, true);
}

int32_t PXSTUS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXSTUS");
    if (tokens.empty()) return 0;
    static int32_t context = 0;
    if (is_remote(tokens[0])) return remote_object(tokens[0], "USER", kPlzSessionUser, context);
    return slot_object(tokens[0], "USER", kSlotUser, "USER", PXGUS, false);
}

int32_t PXSTMO(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXSTMO");
    if (tokens.empty()) return 0;
    if (is_remote(tokens[0])) {
        static int32_t context = 0;
        const std::optional<RemoteReply> reply = ask_remote(tokens[0], kPlzSessionModule, context);
        // A failed request gives an unset STRING here, where the MDB and USER methods give 0.
        if (!reply) return px_new_object("STRING", false);
        return PXRSTR("MODULE", reply->count, reply->text, static_cast<int32_t>(reply->text.size()));
    }
    std::string name;
    ElementWords administered{};
    bool readable = false;
    {
        const SessionSlot slot(tokens[0]);
        if (!slot.found()) return NXERUS(1, "MODULE", 6);
        const ElementWords module = read_reference(kSlotModule);
        administered = read_reference(kAdministered);
        const std::optional<std::string> stored = px_getter_text(module, kModuleType, kName, 0);
        // Kept apart from name, because a stored name too short to cut is still readable: it gives
        // a string set to an empty text, while an unreadable one leaves the result unset.
        readable = stored.has_value();
        // The stored name holds a "/" before and a mark after the module's.
        if (stored && stored->size() > 2) name = stored->substr(1, stored->size() - 2);
    }
    const int32_t result = px_new_object("STRING", false);
    if (!readable) return result;
    if (!is_null_reference(administered)) {
        // The location's name is used as stored, without the cut made for the module's. If it
        // cannot be read, the module's name stands alone.
        const std::string location = px_getter_text(administered, kLocationType, kName, 0).value_or(std::string());
        if (!location.empty()) name += " administering " + location;
    }
    px_set_string(result, name);
    return result;
}

int32_t PXSTMF(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXSTMF");
    // MDQMOD takes no session, so its answer can stand for the current session alone; an unset
    // ISCURRENT is refused like a false one.
    if (tokens.empty() || !px_boolean_member(tokens[0], "ISCURRENT").value_or(false)) {
        return named_error(2, 821, "MODIFIED");
    }
    const int32_t result = px_new_object("BOOLEAN", false);
    ZEKSBV(result, MDQMOD() != 0);
    return result;
}

int32_t PXSFD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXSFD");
    if (tokens.empty() || !px_boolean_member(tokens[0], "ISCURRENT").value_or(false)) {
        return named_error(2, 821, "FINALDESIGNER");
    }
    const int32_t result = px_new_object("BOOLEAN", false);
    // The current session is answered FALSE in every case; nothing is looked up.
    ZEKSBV(result, false);
    return result;
}

int32_t PXSLOC(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const PxTrace trace("pxutil/PXSLOC");
    // Comes before the look at the tokens, so a project without multiple locations gets this error
    // even for a call with no object.
    if (!ISPLZN()) return ZEKCEO(1, 411, true);
    if (tokens.empty()) return 0;
    const std::optional<bool> remote = px_boolean_member(tokens[0], "ISREMOTE");
    // An unset session has no location, so unset must not be taken for local: that would answer
    // with the current location.
    if (!remote) return 0;
    AdminElement location{};
    if (*remote) {
        const std::optional<std::string> name = px_string_member(tokens[0], "LOCATIONNAME");
        // The name is cut to 50 characters for the lookup. If it is unset, location stays null and
        // the method answers 0.
        if (name) location = px_find_named(name->substr(0, 50), kLocationKind);
        take_kernel_error();
        if (is_null_reference(location)) return 0;
    } else {
        std::array<char, 3> identifier{};
        // Fills both arguments, of which just the location is used here.
        CURLOC(identifier, location);
        if (is_null_reference(location)) return ZEKCEO(1, 411, true);
    }
    const int32_t result = px_new_object("LOCATION", false);
    PXGLOC(result, location);
    return result;
}

}  // namespace krv
