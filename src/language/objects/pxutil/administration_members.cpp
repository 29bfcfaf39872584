// The MDB, TEAM, USER, DB and MACRO objects filled from the elements of the
// system and macro databases, and the CE the module keeps.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/system_codes.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/administration_objects.h"
#include "language/objects/pxutil/object_fields.h"
#include "system/files/file_names.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kDescription = name_code("DESC");
constexpr int32_t kDatabaseList = name_code("TMDBLS");
constexpr int32_t kMacroNumber = name_code("MACNUM");
// The two databases a macro names: the one it goes to and the one it came from.
constexpr int32_t kMacroTarget = name_code("MACFDB");
constexpr int32_t kMacroSource = name_code("MACSDB");
constexpr std::array<std::string_view, 3> kAccessTexts{"Restricted", "General", "FreeGeneral"};

// Fills the members MDB, TEAM and USER have in common. The skipped count drops leading characters
// of the element's name: two for TEAM, one for USER, none for MDB. A name no longer than that
// becomes empty text. An element without a name or description leaves that member untouched, while
// REFNO is set in any case.
void set_names(int32_t token, std::span<const int32_t, 2> element, std::size_t skipped) {
    if (const auto name = px_element_text(element, 0)) {
        px_set_text(token, "NAME", name->size() > skipped ? name->substr(skipped) : std::string());
    }
    px_set_text(token, "REFNO", px_reference_text(element));
    if (const auto description = px_element_text(element, kDescription)) {
        px_set_text(token, "DESCRIPTION", *description);
    }
}

// A DB object of the database copied into the member.
void set_database_member(int32_t token, std::string_view member, int32_t attribute) {
    // The reference is read from the current element, so the caller must be positioned on the
    // element that holds the attribute.
    const ElementWords database = read_reference(attribute);
    const int32_t target = ZEKGSM(token, member);
    // With no such member or a null reference, the member keeps what it had and no temporary is
    // made.
    if (target == 0 || is_null_reference(database)) return;
    const int32_t filled = px_new_object("DB", false);
    PXGDB(filled, database);
    // The filled object is only a temporary: its contents go into the member first, and only then
    // is it handed to ZEKDVT.
    ZEKCPV(target, filled);
    ZEKDVT(filled);
}

}  // namespace

// Reads the reference and type out of the variable CE. The outputs are zeroed first, so a caller
// that gets false sees zeros and not old values.
bool PXQUCE(std::span<int32_t, 2> reference, int32_t& type) {
    reference[0] = 0;
    reference[1] = 0;
    type = 0;
    const int32_t ce = ZEKGTK("CE", 2, true);
    if (ce == 0) return false;
    double first = 0.0;
    double second = 0.0;
    double code = 0.0;
    ZEKGOR(ce, "REF1", first);
    ZEKGOR(ce, "REF2", second);
    ZEKGOR(ce, "TYPE", code);
    // The object's members are reals, so each is cut to its whole part before it becomes an
    // integer word.
    reference[0] = static_cast<int32_t>(std::trunc(first));
    reference[1] = static_cast<int32_t>(std::trunc(second));
    type = static_cast<int32_t>(std::trunc(code));
    return true;
}

bool PXGMDB(int32_t token, std::span<const int32_t, 2> element) {
    if (!px_is_type(token, "MDB")) return false;
    set_names(token, element, 0);
    return true;
}

bool PXGTM(int32_t token, std::span<const int32_t, 2> element) {
    if (!px_is_type(token, "TEAM")) return false;
    set_names(token, element, 2);
    return true;
}

bool PXGUS(int32_t token, std::span<const int32_t, 2> element) {
    if (!px_is_type(token, "USER")) return false;
    set_names(token, element, 1);
    const KeptPosition kept;
    // The names are already set here, so an element that cannot be reached still counts as filled,
    // only without ACCESS.
    if (!reach(element)) return true;
    int32_t level = 0;
    DGETI(kSecurity, level);
    // The level is an index into kAccessTexts, so 1 gives General; a level outside 0 to 2 sets no
    // text.
    if (take_kernel_error() == 0 && level >= 0 && level < static_cast<int32_t>(kAccessTexts.size())) {
        px_set_text(token, "ACCESS", kAccessTexts[static_cast<std::size_t>(level)]);
    }
    return true;
}

bool PXGDB(int32_t token, std::span<const int32_t, 2> descriptor) {
    if (!px_is_type(token, "DB")) return false;
    // Unlike set_names, a missing name is written as empty text, so an old NAME does not remain in
    // the object.
    px_set_text(token, "NAME", px_element_text(descriptor, 0).value_or(std::string()));
    ZEKSOR(token, "REF1", descriptor[0]);
    ZEKSOR(token, "REF2", descriptor[1]);
    px_set_text(token, "PROJECT", px_project_letters());
    return true;
}

// The element argument is not used: the number and both databases are read from the current
// element, which the caller must have set to the macro.
bool PXGMAC(int32_t token, std::span<const int32_t, 2> /*element*/) {
    if (!px_is_type(token, "MACRO")) return false;
    int32_t number = 0;
    DGETI(kMacroNumber, number);
    take_kernel_error();
    ZEKSOR(token, "NUMBER", number);
    std::array<int32_t, 64> counted{};
    FIMACN(counted, 0, number);
    std::string file;
    // FIMACN returns a counted text, its length in element 0; the limit of 63 keeps the loop
    // inside the array.
    for (int32_t i = 1; i <= std::min<int32_t>(counted[0], 63); ++i) {
        file.push_back(static_cast<char>(counted[static_cast<std::size_t>(i)]));
    }
    px_set_text(token, "FILENAME", file);
    set_database_member(token, "TO", kMacroTarget);
    set_database_member(token, "FROM", kMacroSource);
    return true;
}

bool PXADB(int32_t array, bool global) {
    const KeptPosition kept;
    int32_t count = 0;
    walk_members([&] {
        // Without a database list there was no descent, so this return skips the DRETUR that
        // climbs back after the inner walk.
        if (!down_to_first(kDatabaseList)) return true;
        walk_members([&] {
            const ElementWords database = read_reference(kDbSettingReference);
            const int32_t object = px_new_object("DB", global);
            PXGDB(object, database);
            int32_t error = 0;
            // The count runs on across the outer members: lists of 3 and 2 databases fill indexes
            // 1 to 5. A database named in two lists is entered twice.
            ZEKRCE(array, ++count, object, error);
            return true;
        });
        DRETUR();
        take_kernel_error();
        return true;
    });
    return true;
}

}  // namespace krv
