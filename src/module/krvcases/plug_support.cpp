/*
 * Small helpers shared by the plugs, which turn the output buffers of the host routines into
 * strings and vectors and pass on state changes. The text and list helpers hold no state of their
 * own. The other two act on state kept elsewhere: one drops the spool checks and the object cache
 * together, the other raises the draw list's changed flag.
 */
#include "module/krvcases/plug_support.h"

#include <array>

#include "database/dictionary/attlib.h"
#include "drawings/spool/engine/spool_entries.h"
#include "graphics/drawlist/draw_list.h"
#include "model/elements/objects/db_object.h"
#include "system/text/name_codes.h"
#include "system/text/text_toolkit.h"

namespace krv {
namespace {

constexpr int32_t kClassificationProperty = name_code("CLSL");
constexpr int32_t kClassificationEntries = 13;

}  // namespace

void forget_spool_state() {
    spoolResetChecks();
    DB_Object::clearCache();
}

void set_database_changed() { draw_list_record().draw_list_changed = true; }

std::string reference_text(std::span<const int32_t, 2> element) {
    std::array<char, 32> field{};
    int32_t length = 0;
    UTRFCH(element, field, length);
    // The reported length is held to the 32 characters of the field, so the string cannot read
    // past it.
    return std::string(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, field.size())));
}

std::string attribute_name(int32_t attribute) {
    std::array<int32_t, 12> words{};
    int32_t length = 0;
    HSHTXT(attribute, words, static_cast<int32_t>(words.size()), length);
    std::string name;
    for (int32_t i = 0; i < length; ++i) name.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    return name;
}

std::vector<int32_t> classification_list(int32_t type, int32_t& status) {
    std::vector<int32_t> values(kClassificationEntries);
    int32_t count = 0;
    status = 0;
    ATNAIN(type, kClassificationProperty, 1, kClassificationEntries, values, count, status);
    // A failed lookup gives an empty list, with its status left for the caller to report.
    // Otherwise the list is cut to the count found, within 0 to 13.
    values.resize(status == 0 ? static_cast<std::size_t>(std::clamp(count, 0, kClassificationEntries)) : 0);
    return values;
}

}  // namespace krv
