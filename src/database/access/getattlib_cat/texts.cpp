// The texts of catalogue elements: texts whose catalogue values may be
// expressions (answered as their source), the text of a p-line key,
// compiled positions and directions as text, and the catalogue texts of
// parameters and p-points.
#include <algorithm>
#include <array>

#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib/rule_source_texts.h"
#include "database/access/getattlib_cat/catalogue_family.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/computed_values.h"
#include "language/values/position_operands.h"
#include "model/catalogue/catalogue_queries.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Texts that a catalogue may hold as expressions: the three detail texts
// and the three material texts.
constexpr std::array<int32_t, 6> kExpressionTexts{name_code("DTXR"), name_code("DTXS"), name_code("DTXT"),
                                                  name_code("MTXX"), name_code("MTXY"), name_code("MTXZ")};
constexpr int32_t kPlineKeyText = name_code("PLTX");
constexpr int32_t kPlineKey = name_code("PKEY");
constexpr std::array<int32_t, 3> kCompiledTexts{name_code("PTCPOS"), name_code("PTSPOS"), name_code("PTEPOS")};
constexpr int32_t kDirectionText = name_code("PTCDIR");
constexpr int32_t kStoredDirection = name_code("PTDV");
constexpr int32_t kUnsetKey = 18;
constexpr int32_t kCompiledRoom = 1000;
constexpr int32_t kAxisWords = 2;  // X, Y and Z

bool listed_code(std::span<const int32_t> codes, int32_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

int32_t from_field(std::span<const char> field, int32_t characters, std::span<int32_t> text, int32_t& length) {
    characters = std::clamp(characters, 0, static_cast<int32_t>(field.size()));
    return pseudo_text(std::string_view(field.data(), static_cast<std::size_t>(characters)), text, length);
}

int32_t pline_key_text(std::span<int32_t> text, int32_t& length) {
    std::array<int32_t, 2> key{};
    int32_t words = 2;
    DGETIA(kPlineKey, key, words);
    const int32_t error = db_last_error();
    db_clear_error();
    if (error != 0) return error == kUnsetKey ? getter_status::not_answered : getter_status::no_value;
    int32_t status = 0;
    PLXTXT(key, text, length, status);
    if (status != 0) length = 0;
    return status;
}

// The compiled position or direction the attribute holds, as text; false
// when it holds none.
bool compiled_text(int32_t attribute, std::span<int32_t> text, int32_t& length, int32_t& status) {
    std::array<int32_t, kCompiledRoom> code{};
    int32_t words = 0;
    bool held = false;
    GATRIN(attribute, code, words, held, status);
    status = 0;
    words = std::clamp(words, 0, kCompiledRoom);
    if (!held || words == 0) return false;
    std::array<char, kGetterTextRoom> field{};
    int32_t used = 0;
    DORTXT(std::span<const int32_t>(code).first(static_cast<std::size_t>(words)), kAxisWords, field, used, status);
    status = status == 0 ? from_field(field, used, text, length) : getter_status::no_text;
    return true;
}

int32_t stored_direction_text(std::span<int32_t> text, int32_t& length) {
    std::array<float, 3> direction{};
    int32_t count = 3;
    DGETRA(kStoredDirection, direction, count);
    const bool read = db_last_error() == 0 && count >= 3;
    db_clear_error();
    if (!read) return getter_status::no_value;
    QUINI();
    QADDIR(direction, 0);
    int32_t n = static_cast<int32_t>(text.size());
    QUXSTA(text, n);
    QUFIN();
    length = std::max(n, 0);
    return 0;
}

}  // namespace

void CATPTX(GetterElement /*element*/, int32_t /*type*/, int32_t attribute, int32_t qualifier,
            std::span<int32_t> text, int32_t& length, bool& found, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_cat/CATPTX");
    found = true;
    status = 0;
    length = 0;
    if (listed_code(kExpressionTexts, attribute)) {
        status = rule_source_or_stored_text(attribute, text, length, found);
    } else if (attribute == kPlineKeyText) {
        status = pline_key_text(text, length);
    } else if (listed_code(kCompiledTexts, attribute)) {
        if (!compiled_text(attribute, text, length, status)) status = getter_status::no_value;
    } else if (attribute == kDirectionText) {
        if (!compiled_text(attribute, text, length, status)) status = stored_direction_text(text, length);
    } else {
        CATTXT(attribute, text, length, status);
        if (status != 0) length = 0;
    }
    db_clear_error();
    pseudo_finish(attribute, qualifier, false, found, status);
}

}  // namespace krv
