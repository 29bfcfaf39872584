#include "system/files/work_files.h"

#include <algorithm>
#include <array>
#include <string>

#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/files/file_types.h"
#include "system/files/unique_text.h"
#include "system/files/typed_files.h"
#include "system/process/system_queries.h"
#include "system/text/fixed_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

constexpr int32_t kDatabaseCopyType = 50;
constexpr std::size_t kWorkNameLength = 64;  // a prefix of 32 and every id fit

// The work name as a string.
std::string work_name(int32_t id, int32_t type) {
    std::array<char, kWorkNameLength> text{};
    int32_t length = 0;
    FWNAME(id, type, text, length);
    return std::string(text.data(), static_cast<std::size_t>(length));
}

std::string_view unique_text() {
    const ProcessUniqueText& unique = process_unique_text();
    const auto length = static_cast<std::size_t>(std::clamp<int32_t>(unique.length, 0, kUniqueTextLength));
    return std::string_view(unique.text.data(), length);
}

}  // namespace

void FWNAME(int32_t id, int32_t type, std::span<char> text, int32_t& length) {
    // Every digit of the id goes into the name: two work files must never
    // share one name, whatever their ids.
    std::string name(file_type_prefix(type));
    if (id > 0) name += std::to_string(id);
    put_padded(text, name);
    length = narrow<int32_t>(std::min(name.size(), text.size()));
}

void FWOPEN(int32_t mode, int32_t id, int32_t& token, int32_t type, int32_t& status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FWOPEN");
    token = 0;
    if (!open_allowed(mode, type, {2, 3}, status)) return;
    const std::string name = work_name(id, type);
    const std::string access = access_word(mode, 6);
    const std::string create = "NEW,WORK," + access;
    const std::string existing = "OLD,WORK," + access;
    const std::string type_words = layout_words(type) + ",AUTODELETE";
    open_typed({name, create, existing, type_words, mode, type}, token, status);
}

void FWOXST(int32_t mode, int32_t id, int32_t& token, int32_t type, int32_t& status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FWOXST");
    token = 0;
    if (!open_allowed(mode, type, {}, status)) return;
    const std::string name = work_name(id, type);
    const std::string existing = "OLD,WORK," + access_word(mode, 6);
    const std::string type_words = layout_words(type) + ",AUTODELETE";
    open_typed({name, existing, {}, type_words, mode, type}, token, status);
}

void FBOPEN(int32_t mode, int32_t id, int32_t& token, int32_t type, int32_t& status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FBOPEN");
    token = 0;
    if (!open_allowed(mode, type, {2, 3}, status)) return;
    const std::string name = work_name(id, kDatabaseCopyType) + std::string(unique_text());
    const std::string words = access_word(mode, 8) + sharing_word(mode);
    const std::string create = "NEW," + words;
    const std::string existing = "OLD," + words;
    open_typed({name, create, existing, layout_words(type), mode, type}, token, status);
}

void FWDEL(int32_t token, int32_t& status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FWDEL");
    close_typed(token, "DELETE", status);
}

void UNIQIR(std::span<char> text, int32_t& length) {
    const std::string_view unique = unique_text();
    put_padded(text, unique);
    length = narrow<int32_t>(std::min(unique.size(), text.size()));
}

void UNIQTX(std::span<int32_t> text, int32_t& length) {
    std::array<char, 50> unique{};
    SYUNQT(unique);
    const std::string_view trimmed = trim_right(view_of(unique));
    length = TXTINT(trimmed, text);
}

}  // namespace krv
