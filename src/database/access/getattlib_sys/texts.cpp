// The system database's texts: a DB element's name, type, origin, file,
// access and claim modes and primacy, a user's password (never) and access
// class, character sets, font styles, file kinds and session texts.
#include <algorithm>
#include <array>
#include <string>

#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib_sys/code_texts.h"
#include "database/access/getattlib_sys/database_file_route.h"
#include "database/access/getattlib_sys/system_family.h"
#include "database/access/getattlib_sys/system_types.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/muvo_mrb/database_type_codes.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/navigation.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using namespace system_family;

constexpr std::size_t kMostCharacters = 1000;
constexpr int32_t kTypeNameCharacters = 6;
constexpr int32_t kForeignWords = 3;
constexpr int32_t kFreeUser = 2;

// A text answer and its status.
struct TextAnswer {
    int32_t status = 0;
    std::string text;
};

TextAnswer failed(int32_t status) { return {status, {}}; }

// A stored integer of the current element; missing is the status.
TextAnswer coded(int32_t attribute, int32_t missing, std::string_view (*name)(int32_t)) {
    int32_t code = 0;
    DGETI(attribute, code);
    if (db_last_error() != 0) return failed(missing);
    return {0, std::string(name(code))};
}

TextAnswer coded(int32_t attribute, int32_t missing, std::string (*name)(int32_t)) {
    int32_t code = 0;
    DGETI(attribute, code);
    if (db_last_error() != 0) return failed(missing);
    return {0, name(code)};
}

TextAnswer stored_name() {
    std::array<int32_t, kMostCharacters + 1> words{};
    int32_t length = static_cast<int32_t>(words.size());
    DGTNTA(name_code("NAME"), words, length);
    if (db_last_error() != 0) return failed(kNoValue);
    TextAnswer answer;
    for (int32_t i = 1; i < std::clamp(length, 0, static_cast<int32_t>(words.size())); ++i)
        answer.text += static_cast<char>(words[static_cast<std::size_t>(i)]);
    return answer;
}

TextAnswer type_name() {
    int32_t index = 0;
    DGETI(name_code("ISTYP"), index);
    if (db_last_error() != 0) return failed(kNoValue);
    std::array<int32_t, kTypeNameCharacters> words{};
    int32_t length = 0;
    HSHTXT(DTYPCD(index), words, kTypeNameCharacters, length);
    TextAnswer answer;
    for (int32_t i = 0; i < std::clamp(length, 0, kTypeNameCharacters); ++i)
        answer.text += static_cast<char>(words[static_cast<std::size_t>(i)]);
    return answer;
}

TextAnswer origin() {
    std::array<int32_t, kForeignWords + 1> words{};
    int32_t count = static_cast<int32_t>(words.size());
    DGETIA(name_code("PROJ"), words, count);
    const int32_t error = db_last_error();
    db_clear_error();
    // A database of this project holds no project code at all.
    return {0, error == 0 && count == kForeignWords ? "FOREIGN" : "LOCAL"};
}

TextAnswer claim_mode() {
    int32_t access = 0;
    DGETI(name_code("DBACC"), access);
    if (db_last_error() != 0) return failed(kNoValue);
    if (access == 0 && !logical_is_set(name_code("LCTROL"))) return failed(kNoValue);
    return coded(name_code("CLAI"), kNoValue, &claim_mode_text);
}

TextAnswer primacy(GetterElement element) {
    if (!ISPLZN()) return failed(kNoValue);
    return {0, CHPRDB(element) ? "PRIMARY" : "SECONDARY"};
}

// Only a free user may read a user's access class.
TextAnswer access_class(GetterElement element, int32_t type) {
    if (type == kModuleAccess) return coded(name_code("MACCV"), kWrongType, &coded_class_text);
    GOUSER();
    int32_t level = 0;
    const bool read = db_last_error() == 0 && read_integer(name_code("SECU"), level);
    db_clear_error();
    if (!go_to_reference(element)) return failed(kWrongType);
    if (!read || level != kFreeUser) return failed(kNotAllowed);
    return coded(name_code("SECU"), kWrongType, &user_class_text);
}

TextAnswer file_text(GetterElement element, int32_t attribute, int32_t session, RouteOpening opening) {
    TextAnswer answer;
    answer.status = through_database_file(element, opening, [&](const DatabaseFile& file) {
        std::array<int32_t, kMostCharacters> words{};
        int32_t length = 0;
        int32_t flag = 0;
        MQDBTX(file.number, file.extract, session, attribute, words, length, flag);
        if (flag != 0) return kNoValue;
        for (int32_t i = 0; i < std::clamp(length, 0, static_cast<int32_t>(words.size())); ++i)
            answer.text += static_cast<char>(words[static_cast<std::size_t>(i)]);
        return 0;
    });
    if (answer.status != 0) answer = failed(answer.status == kWrongType ? kWrongType : kNoValue);
    return answer;
}

bool one_of(int32_t attribute, std::initializer_list<int32_t> codes) {
    return std::find(codes.begin(), codes.end(), attribute) != codes.end();
}

// The row's answer; status -1 for an attribute no row serves.
TextAnswer row_text(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier) {
    if (one_of(attribute, {name_code("CSESS"), name_code("USESS"), name_code("DSESS")}))
        return file_text(element, attribute, qualifier, RouteOpening::read_file);
    if (attribute == name_code("PASS")) return type == kUser ? failed(kNotAllowed) : failed(kWrongType);
    if (attribute == name_code("SECUR"))
        return type == kUser || type == kModuleAccess ? access_class(element, type) : failed(kWrongType);
    if (one_of(attribute, {name_code("CHRSTX"), name_code("FSTYLE")})) {
        if (type != kFontDefinition) return failed(kWrongType);
        return attribute == name_code("CHRSTX") ? coded(name_code("CHRSET"), kWrongType, &character_set_text)
                                              : coded(name_code("FNTSTY"), kWrongType, &font_style_text);
    }
    if (attribute == name_code("FKNDTX"))
        return type == kStartupFile || type == kModuleAccess ? coded(name_code("FILKND"), kWrongType, &file_kind_text)
                                                             : failed(kWrongType);
    const bool db_row = one_of(attribute, {name_code("NAMEDB"), name_code("TYPEDB"), name_code("STYPDB"),
                                           name_code("FOREDB"), name_code("FILEDB"), name_code("ACCEDB"),
                                           name_code("ACCMOD"), name_code("CLAIDB"), name_code("CLMMOD"),
                                           name_code("PRIMDB")});
    if (!db_row) return failed(-1);
    if (type != kDb) return failed(kWrongType);
    if (attribute == name_code("NAMEDB")) return stored_name();
    if (one_of(attribute, {name_code("TYPEDB"), name_code("STYPDB")})) return type_name();
    if (attribute == name_code("FOREDB")) return origin();
    if (attribute == name_code("FILEDB")) return file_text(element, attribute, 0, RouteOpening::object_only);
    if (one_of(attribute, {name_code("ACCEDB"), name_code("ACCMOD")}))
        return coded(name_code("DBACC"), kNoValue, &access_mode_text);
    if (one_of(attribute, {name_code("CLAIDB"), name_code("CLMMOD")})) return claim_mode();
    return primacy(element);
}

}  // namespace

void SYSPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_sys/SYSPTX");
    found = true;
    status = 0;
    length = 0;
    const TextAnswer answer = row_text(element, type, attribute, qualifier);
    db_clear_error();
    if (answer.status < 0) {
        pseudo_not_served(found, status);
        return;
    }
    status = answer.status;
    if (status == 0) status = pseudo_text(answer.text, text.first(std::min(text.size(), kMostCharacters)), length);
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
