#include "language/objects/pxutil/object_fields.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/project/name_table.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "system/files/project_id.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

// The longest name or description the administration elements hold.
constexpr std::size_t kLongestText = 120;
constexpr std::size_t kTypeNameLength = 20;

}  // namespace

bool px_is_type(int32_t token, std::string_view type) {
    std::array<char, kTypeNameLength> field{};
    field.fill(' ');
    ZEKGTY(token, field);
    return trim_right(view_of(field)) == type;
}

void px_set_text(int32_t token, std::string_view member, std::string_view text) {
    std::vector<int32_t> words(text.begin(), text.end());
    for (int32_t& word : words) word &= 0xFF;
    ZEKSOS(token, member, words, static_cast<int32_t>(words.size()));
}

std::string px_reference_text(std::span<const int32_t, 2> reference) {
    return "=" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]);
}

std::optional<std::string> px_current_text(int32_t attribute) {
    std::array<char, kLongestText> field{};
    int32_t characters = 0;
    if (attribute == 0) {
        DGTNTS(kNameTable, field, characters);
    } else {
        DGETS(attribute, field, characters);
    }
    if (take_kernel_error() != 0) return std::nullopt;
    return std::string(trim_right(view_of(field)));
}

std::optional<std::string> px_element_text(std::span<const int32_t, 2> element, int32_t attribute) {
    const KeptPosition kept;
    if (!reach(element)) return std::nullopt;
    return px_current_text(attribute);
}

std::optional<std::string> px_getter_text(std::span<const int32_t, 2> element, int32_t context, int32_t attribute,
                                          int32_t index, std::size_t limit) {
    std::vector<int32_t> words(limit);
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(element, context, attribute, index, words, length, status);
    take_kernel_error();
    if (status != 0) return std::nullopt;
    std::string text;
    const auto used = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(words.size())));
    for (std::size_t i = 0; i < used; ++i) text.push_back(static_cast<char>(words[i] & 0xFF));
    return text;
}

std::string px_project_letters() {
    std::array<int32_t, 3> letters{};
    UQPROJ(letters);
    std::string text;
    for (const int32_t letter : letters) {
        if (letter > 0) text.push_back(static_cast<char>(letter));
    }
    return text;
}

int32_t px_new_object(std::string_view type, bool global) {
    return ZEKCV(" ", 1, type, static_cast<int32_t>(type.size()), global);
}

void px_append_members(int32_t array, int32_t attribute, std::string_view type, bool global,
                       bool (*fill)(int32_t, std::span<const int32_t, 2>)) {
    int32_t index = 0;
    walk_members([&] {
        const ElementWords listed = read_reference(attribute);
        if (is_null_reference(listed)) return true;
        const int32_t object = px_new_object(type, global);
        fill(object, listed);
        int32_t error = 0;
        ZEKRCE(array, ++index, object, error);
        return true;
    });
    take_kernel_error();
}

}  // namespace krv
