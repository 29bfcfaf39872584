// The system constants of macro expressions: the project's MDBs,
// databases, teams, users, macros, sessions and projects, the current
// session and project, the terminal mode and the banner, each a new value
// pushed on the expression's operand stack.
#include <array>
#include <cstdint>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/command_abort.h"
#include "database/project/name_table.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/session_queries.h"
#include "database/project/sysdblib/system_codes.h"
#include "language/expressions/plant_value_services.h"
#include "language/macro/macro_variables.h"
#include "language/objects/administration_objects.h"
#include "language/objects/conversion_actions.h"
#include "language/objects/pxlib/conversion_stack.h"
#include "language/objects/pxutil/object_fields.h"
#include "language/objects/system_constant_actions.h"
#include "language/values/zizoz/value_operands.h"
#include "runtime/console/project_variables.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_names.h"
#include "system/files/project_id.h"
#include "system/text/database_file_names.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// PXCONS picks a helper by step number; the helper returns the token of a value and push hands it
// to the "EXPRSN" stack. The helpers that walk a database hold a KeptPosition, so evaluating a
// constant leaves the caller's current element where it was. They number their array elements from
// 1, and a world that cannot be reached gives an empty array, not an error. Step 1 pushes nothing
// and is purely a check, while step 5 makes a check of its own before it lists the users.
constexpr int32_t kMacroType = name_code("IDMAC");
constexpr int32_t kMacroTeam = name_code("MACTEM");
constexpr int32_t kTerminalDevice = 11;

int32_t new_array() { return px_new_object("ARRAY", false); }

void put_at(int32_t array, int32_t index, int32_t element) {
    int32_t error = 0;
    ZEKRCE(array, index, element, error);
}

// One object of the type, filled from each member of the world, in order.
template <typename Filler>
int32_t world_members(bool reached, std::string_view type, Filler&& fill) {
    // Made before the test so that the caller has an array to push in either case. The caller must
    // already have moved to the world and must hold the KeptPosition, since the walk starts from
    // whatever element is current.
    const int32_t array = new_array();
    if (!reached) return array;
    int32_t count = 0;
    walk_members([&] {
        const ElementWords element = read_reference(kDbSettingReference);
        const int32_t object = px_new_object(type, false);
        fill(object, element);
        // Counting up before the store puts the first object at index 1 and leaves no gaps.
        put_at(array, ++count, object);
        return true;
    });
    return array;
}

int32_t mdbs() {
    // Stands before the call below because reach_named, evaluated as an argument, already moves
    // the current element.
    const KeptPosition kept;
    return world_members(reach_named(kSystemDbno, "/*M"), "MDB",
                         [](int32_t object, const ElementWords& element) { PXGMDB(object, element); });
}

int32_t databases() {
    const KeptPosition kept;
    const int32_t array = new_array();
    GOTMWL();
    // PXADB fills the array itself, starting from the same world that teams() walks; if that world
    // cannot be reached, the array stays empty.
    if (take_kernel_error() == 0) PXADB(array, false);
    return array;
}

int32_t teams() {
    const KeptPosition kept;
    GOTMWL();
    return world_members(take_kernel_error() == 0, "TEAM",
                         [](int32_t object, const ElementWords& element) { PXGTM(object, element); });
}

int32_t security_of(const ElementWords& user) {
    // A null user, one that cannot be reached and one whose level cannot be read all give 0.
    if (is_null_reference(user)) return 0;
    const KeptPosition kept;
    if (!reach(user)) return 0;
    int32_t level = 0;
    DGETI(kSecurity, level);
    return take_kernel_error() == 0 ? level : 0;
}

// Free users are listed only to a free user.
int32_t users() {
    // The caller's own level is settled once, before the walk. With no user set it is 0.
    const int32_t own_level = UQSETU() ? security_of(session_values().user) : 0;
    const KeptPosition kept;
    const int32_t array = new_array();
    if (!reach_named(kSystemDbno, "/*U")) return array;
    int32_t count = 0;
    walk_members([&] {
        int32_t level = 0;
        DGETI(kSecurity, level);
        // A level that cannot be read counts as 0, so that user is still listed. Taking the error
        // here also keeps it from the next member's check.
        if (take_kernel_error() != 0) level = 0;
        // Skipped before the count goes up, so the indices stay dense: of three users whose second
        // is hidden, the others get 1 and 2.
        if (level == kFreeUser && own_level != kFreeUser) return true;
        const int32_t object = px_new_object("USER", false);
        PXGUS(object, read_reference(kDbSettingReference));
        put_at(array, ++count, object);
        return true;
    });
    return array;
}

// The macro database is opened for reading for the walk and closed again on
// every way out.
class MacroDatabaseRead {
public:
    MacroDatabaseRead() : opened_(DBMODE(kMacroDatabase, "READ", "PXCONS")) {}
    // Runs whether or not the opening succeeded, since the object exists in both cases.
    ~MacroDatabaseRead() { static_cast<void>(DBMODE(kMacroDatabase, "CLOSED", "PXCONS")); }
    // A copy would have a destructor of its own and close the database a second time, possibly
    // while the walk still reads it.
    MacroDatabaseRead(const MacroDatabaseRead&) = delete;
    MacroDatabaseRead& operator=(const MacroDatabaseRead&) = delete;
    bool opened() const { return opened_; }

private:
    bool opened_;
};

int32_t macros() {
    const KeptPosition kept;
    // Declared after kept and therefore destroyed first: the macro database is closed before the
    // caller's element is made current again.
    const MacroDatabaseRead read;
    const int32_t array = new_array();
    if (!read.opened() || !reach_named(kMacroDatabase, "/*X")) return array;
    int32_t count = 0;
    walk_members([&] {
        // Members of another type, and macros without a team reference, are passed over without
        // taking up an index.
        if (current_type() != kMacroType || is_null_reference(read_reference(kMacroTeam))) return true;
        const int32_t object = px_new_object("MACRO", false);
        PXGMAC(object, read_reference(kDbSettingReference));
        put_at(array, ++count, object);
        return true;
    });
    return array;
}

int32_t sessions() {
    const KeptPosition kept;
    return PXPSES(0);
}

int32_t project_of(std::string_view variable) {
    const int32_t project = px_new_object("PROJECT", false);
    px_set_text(project, "EVAR", variable);
    return project;
}

// A project of every project variable whose system database file is there,
// the last found first.
int32_t projects() {
    const int32_t array = new_array();
    // Called before the loop so that PRJNXT starts from the beginning whatever an earlier caller
    // left, and again after it for the next one.
    PRJRST();
    int32_t count = 0;
    while (true) {
        std::array<char, 6> name{};
        int32_t length = 0;
        PRJNXT(name, length);
        // A length of 0 marks the end of the variables; otherwise the length is not used and all 6
        // characters of the name are taken.
        if (length == 0) break;
        const std::string variable(name.data(), name.size());
        std::array<int32_t, 18> counted{};
        int32_t characters = 0;
        // The file name is written from element 1 on, because element 0 is to hold its length. The
        // name's first three characters stand for the project.
        DBFNAM(std::span(counted).subspan(1), characters, 0, kSystemDbno, variable.substr(0, 3));
        counted[0] = characters;
        // The span covers the count and the characters: a name of 9 characters passes 10 words. A
        // project without the file is skipped before an object is made for it.
        if (!FIQXST(std::span<const int32_t>(counted).first(static_cast<std::size_t>(characters) + 1))) continue;
        int32_t error = 0;
        ZEKINE(array, ++count, project_of(variable), error);
    }
    PRJRST();
    return array;
}

int32_t banner() {
    const int32_t object = px_new_object("BANNER", false);
    PXGBAN(object);
    return object;
}

// Letters "ABC" give "ABC000", the same six-character form as the names projects() collects.
int32_t current_project() { return project_of(px_project_letters() + "000"); }

void push(int32_t token) { ZEKPSH("EXPRSN", token); }

}  // namespace

void PXCONS(int32_t& step) {
    switch (step) {
        case 1:
            // The error is raised before the abort so that the message is already given. This step
            // leaves the operand stack as it was.
            if (!UQSETU()) {
                ERROR(43, 259, true);
                LABORT();
            }
            return;
        case 2: return push(mdbs());
        case 3: return push(databases());
        case 4: return push(teams());
        case 5:
            if (!UQSETP()) {
                ERROR(43, 251, true);
                LABORT();
                // Keeps users() from running and pushing a value should LABORT come back.
                return;
            }
            return push(users());
        case 6: return push(macros());
        case 10: return push(sessions());
        case 11: return push(PXPCSS(0));
        case 12: return push(projects());
        case 13: {
            const PlantValueServices& services = plant_value_services();
            // With no device_type service installed the answer is FALSE; the null test must come
            // first, as the pointer is called right after it.
            return push(nx_new_boolean(services.device_type != nullptr && services.device_type() == kTerminalDevice));
        }
        case 14: return push(banner());
        case 15: return push(current_project());
        // Reached by the unused numbers 7 to 9 as well as by those below 1 or above 15; no value
        // is pushed.
        default: px_raise(160);
    }
}

}  // namespace krv
