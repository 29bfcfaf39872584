#include "system/files/typed_files.h"

#include <algorithm>
#include <array>

#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/text/numbers/misc_conversions.h"
#include "system/files/file_errors.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

std::string field(std::size_t length) { return std::string(length, ' '); }

// A name for the file error record: a single blank when there is none.
std::string_view recorded_name(std::string_view name) {
    name = trim_right(name);
    return name.empty() ? std::string_view(" ") : name;
}

}  // namespace

std::string access_word(int32_t mode, std::size_t length) {
    std::string text = field(length);
    FIMODW(mode, text);
    return text;
}

std::string sharing_word(int32_t mode) {
    std::string text = field(7);
    FISHRW(mode, text);
    return text;
}

std::string layout_words(int32_t type) {
    std::string text = field(kLayoutTextLength);
    put_padded(text, file_type_layout(type));
    return text;
}

bool open_allowed(int32_t mode, int32_t type, std::initializer_list<int32_t> accepted, int32_t& status) {
    FIVALD(mode, type, status);
    if (status != 0) return false;
    if (accepted.size() == 0) return true;
    if (std::find(accepted.begin(), accepted.end(), mode % 100) != accepted.end()) return true;
    status = 4;
    file_error_record().values[0] = mode;
    return false;
}

void open_typed(const TypedOpen& open, int32_t& token, int32_t& status) {
    status = 0;
    token = 0;
    bool opened = FHFIND(open.name, open.status_words, open.type_words, token);
    if (!opened && !open.retry_words.empty() && file_status().starts_with("FAE")) {
        opened = FHFIND(open.name, open.retry_words, open.type_words, token);
    }
    if (opened) return;
    token = 0;
    status = FLERRN(recorded_name(open.name), open.mode, 0, open.type);
}

void close_typed(int32_t token, std::string_view disposition, int32_t& status) {
    status = 0;
    if (token < 1) return;
    int32_t closing = token;
    if (!FHLOSE(closing, disposition)) status = FLERRN(" ", 0, token, 0);
}

}  // namespace krv
