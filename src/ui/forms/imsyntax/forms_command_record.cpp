#include "ui/forms/imsyntax/forms_command_record.h"

#include <algorithm>

#include "database/project/command_abort.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "ui/forms/fmutils/forms_lookups.h"

namespace krv {
namespace {

template <std::size_t kField = kCommandTextLength, typename Reader>
std::string token_text(Reader reader, std::size_t limit) {
    std::array<char, kField> field{};
    const auto length = static_cast<std::size_t>(std::max(reader(std::span<char>(field)), 0));
    return {field.data(), std::min({length, limit, field.size()})};
}

}  // namespace

FormsCommandRecord& forms_command_record() {
    static FormsCommandRecord record;
    return record;
}

std::string command_text() { return token_text(TKNUMT, kCommandTextLength); }
std::string command_word() { return token_text(TKWRDT, kCommandTypeLength); }
std::string command_file_name() { return token_text<kLongestFileName>(TKNAMT, kLongestFileName); }
std::string command_variable() { return token_text(TKVNMT, kCommandNameLength); }
std::string command_dot_name() { return token_text(TKDNMT, kCommandTextLength); }
std::string command_underscore_name() { return token_text(TKUNDT, kCommandNameLength); }

void forms_command_error(int32_t number, std::string_view name, bool abort) {
    MRSNCH(1, name, -1);
    ERROR(61, number, true);
    if (abort) LABORT();
}

int32_t named_gadget(const FormsCommandRecord& record, int32_t& form) {
    int32_t gadget = 0;
    int32_t status = 0;
    FQUFGI(record.form_name, record.gadget_name, form, gadget, status);
    if (status == 0) return gadget;
    forms_command_error(forms_command_message::kNoSuchQualifiedGadget, record.gadget_name, true);
    return 0;
}

}  // namespace krv
