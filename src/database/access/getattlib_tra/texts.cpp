// The transaction database's computed texts: a stored moment as its date
// text, and the type and access mode of the database an operation or a
// database entry names as their words.
#include <algorithm>
#include <array>
#include <string>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_sys/code_texts.h"
#include "database/access/getattlib_tra/transaction_family.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_history.h"
#include "database/project/muvo_mrb/database_type_codes.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr std::array<int32_t, 13> kMoments{
    name_code("DATE"),   name_code("DATEFO"), name_code("DATECR"), name_code("DATEAK"), name_code("DATECM"),
    name_code("DATERP"), name_code("DATERK"), name_code("DATEND"), name_code("DATERD"), name_code("DATERN"),
    name_code("DATESN"), name_code("DATESL"), name_code("DATEMS")};
constexpr int32_t kNamedMoment = name_code("DATCON");
constexpr int32_t kDatabaseType = name_code("TRSTYP");
constexpr int32_t kAccessMode = name_code("TRDACC");
// The element types that name a database.
constexpr std::array<int32_t, 2> kDatabaseNamers{name_code("TROPER"), name_code("TRDBEN")};
constexpr int32_t kMissingValue = 223;
constexpr int32_t kTypeWordLength = 6;
constexpr int32_t kDateLength = 17;  // DECDAT's text

bool is_moment(int32_t attribute) {
    return std::find(kMoments.begin(), kMoments.end(), attribute) != kMoments.end();
}

bool names_database(int32_t type) {
    return std::find(kDatabaseNamers.begin(), kDatabaseNamers.end(), type) != kDatabaseNamers.end();
}

// The type word of the database type number the current element holds.
int32_t database_type_text(std::span<int32_t> text, int32_t& length) {
    int32_t number = 0;
    if (!read_integer(kDatabaseType, number)) return kMissingValue;
    std::array<int32_t, kTypeWordLength> word{};
    int32_t written = 0;
    HSHTXT(DTYPCD(number), word, kTypeWordLength, written);
    std::string characters;
    for (int32_t i = 0; i < std::clamp(written, 0, kTypeWordLength); ++i)
        characters += static_cast<char>(word[static_cast<std::size_t>(i)]);
    return pseudo_text(characters, text, length);
}

// The date text of the moment the element holds, whole or (154) not at all.
int32_t moment_text(GetterElement element, int32_t moment, std::span<int32_t> text, int32_t& length) {
    std::array<int32_t, kDateLength> date{};
    int32_t written = 0;
    int32_t status = 0;
    DATCON(element, 0, moment, date, written, status);
    length = 0;
    if (status != 0) return status;
    written = std::clamp(written, 0, kDateLength);
    if (static_cast<std::size_t>(written) > text.size()) return getter_status::too_small;
    std::copy_n(date.begin(), written, text.begin());
    length = written;
    return 0;
}

int32_t access_mode_text(std::span<int32_t> text, int32_t& length) {
    int32_t mode = 0;
    if (!read_integer(kAccessMode, mode)) return kMissingValue;
    return pseudo_text(system_family::access_mode_text(mode), text, length);
}

}  // namespace

void TRAPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_tra/TRAPTX");
    found = true;
    status = 0;
    length = 0;
    if (is_moment(attribute) || (attribute == kNamedMoment && is_moment(qualifier))) {
        status = moment_text(element, attribute == kNamedMoment ? qualifier : attribute, text, length);
    } else if (attribute == kDatabaseType && names_database(type)) {
        status = database_type_text(text, length);
    } else if (attribute == kAccessMode && names_database(type)) {
        status = access_mode_text(text, length);
    } else {
        pseudo_not_served(found, status);
        return;
    }
    if (status != 0) length = 0;
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
