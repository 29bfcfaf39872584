#include "database/access/getattlib/rule_source_texts.h"

#include <algorithm>
#include <array>

#include "database/access/getattlib/database_readers.h"
#include "database/access/getattlib/family_outcome.h"
#include "database/access/getattlib/getter_statuses.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_queries.h"
#include "language/expressions/expression_evaluation.h"

namespace krv {
namespace {

constexpr int32_t kCatalogueDatabase = 2;
constexpr int32_t kCompiledRoom = 1000;

}  // namespace

int32_t expression_source_text(std::span<const int32_t> code, std::span<int32_t> text, int32_t& length) {
    length = 0;
    std::array<char, kGetterTextRoom> field{};
    int32_t used = 0;
    int32_t status = 0;
    EXRTXT(code, field, used, status);
    if (status != 0) return getter_status::no_text;
    used = std::clamp(used, 0, kGetterTextRoom);
    return pseudo_text(std::string_view(field.data(), static_cast<std::size_t>(used)), text, length);
}

int32_t rule_source_or_stored_text(int32_t attribute, std::span<int32_t> text, int32_t& length, bool& found) {
    length = 0;
    std::array<int32_t, 2> own{};
    DGETF(name_code("REF"), own);
    db_clear_error();
    if (MDBTYP(own) == kCatalogueDatabase) {
        std::array<int32_t, kCompiledRoom> code{};
        int32_t words = kCompiledRoom;
        DGETIA(-attribute, code, words);
        const bool held = db_last_error() == 0 && words >= 1;
        db_clear_error();
        if (held) {
            return expression_source_text(
                std::span<const int32_t>(code).first(static_cast<std::size_t>(std::min(words, kCompiledRoom))), text,
                length);
        }
    }
    int32_t status = 0;
    GATRTX(attribute, text, length, found, status);
    return status;
}

}  // namespace krv
