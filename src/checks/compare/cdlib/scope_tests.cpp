// The seed tests of a sheet's and a pipe's comparison.
#include <array>
#include <string>

#include "checks/compare/cdlib/comparison_entry_points.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gclib/chunks.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace {

// Decides for one object at a time how a chunk being grown treats it, for a sheet in CDSPRU and
// for a pipe in CDPPRU. The first word of the answer is the chunk class, and the second is 1 only
// for an item that belongs to the scope. Both take the scope's name from the first text line of
// its element and exclude an object whose type cannot be read.
constexpr int32_t kNoLabel = -101;

std::string scope_name(int32_t scope) {
    std::array<char, 120> field{};
    field.fill(' ');
    int32_t n = 0;
    // A scope of 0, one that no longer exists or one without lines gives an empty name.
    if (scope != 0 && HQEXST(scope) && HQLNSA(scope) >= 1) HGETS1(scope, 1, field, n);
    return std::string(trim_right(std::string_view(field.data(), static_cast<std::size_t>(std::clamp(n, 0, 120)))));
}

}  // namespace

void CDSPRU(int32_t& object, std::array<int32_t, 2>& answer, int32_t& scope) {
    const std::string sheet = scope_name(scope);
    answer[1] = 0;
    int32_t kind = 0;
    int32_t status = 0;
    GHTYPE(object, kind, status);
    if (status != 0) {
        answer[0] = chunk_class::kExcluded;
        return;
    }
    // Objects other than items let the chunk grow but do not count as belonging to the sheet.
    if (kind != object_kind::kItem) {
        answer[0] = chunk_class::kGrows;
        return;
    }
    std::array<char, 120> label{};
    GHGETL(object, label, status);
    if (status != 0) {
        // An item that merely has no label still grows; other read failures exclude it.
        answer[0] = status == kNoLabel ? chunk_class::kGrows : chunk_class::kExcluded;
        return;
    }
    std::array<char, 120> value{};
    int32_t type = 0;
    // The sheet's name is used as the attribute's name, so having the attribute is enough and its
    // value is not looked at.
    GHGETA(object, kSheetSet, sheet, value, type, status);
    if (status == 0) {
        answer = {chunk_class::kGrows, 1};
        return;
    }
    answer[0] = chunk_class::kEnds;
}

void CDPPRU(int32_t& object, std::array<int32_t, 2>& answer, int32_t& scope) {
    const std::string pipe = scope_name(scope);
    // This is the answer for an item without a LINE attribute or with another pipe's name: the
    // chunk ends there.
    answer = {chunk_class::kEnds, 0};
    int32_t kind = 0;
    int32_t status = 0;
    GHTYPE(object, kind, status);
    if (status != 0) {
        answer[0] = chunk_class::kExcluded;
        return;
    }
    if (kind == object_kind::kConnector || kind == object_kind::kLink) {
        answer[0] = chunk_class::kGrows;
        return;
    }
    std::array<char, 120> value{};
    value.fill(' ');
    int32_t type = 0;
    GHGETA(object, kComparisonSet, "LINE", value, type, status);
    if (status != 0) return;
    std::string_view line = trim_right(std::string_view(value.data(), value.size()));
    // The line names its pipe as stored, with its "/"; the scope's pipe
    // name comes without it.
    if (line.starts_with('/') && !pipe.starts_with('/')) line.remove_prefix(1);
    if (line == pipe) answer = {chunk_class::kGrows, 1};
}

}  // namespace krv
