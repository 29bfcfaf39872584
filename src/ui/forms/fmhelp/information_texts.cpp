// The information texts of the forms record and the forms library's version.
#include <algorithm>
#include <string>

#include "system/text/fixed_text.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/forms_information.h"
#include "ui/forms/interaction_manager.h"

namespace krv {
namespace {

bool known(int32_t number) { return number >= 1 && number <= kInformationTextCount; }

}  // namespace

void FSTINF(int32_t number, int32_t length, std::string_view text) {
    if (!known(number)) return;
    const std::size_t count = std::min({static_cast<std::size_t>(std::max(length, 0)), text.size(), kInformationTextLength});
    forms_record().information[static_cast<std::size_t>(number - 1)] = std::string(text.substr(0, count));
}

std::string FRTINF(int32_t number) {
    if (!known(number)) return {};
    return std::string(trim_right(forms_record().information[static_cast<std::size_t>(number - 1)]));
}

void FRTFMV(std::span<char> text, int32_t& length) {
    put_padded(text, kFormsLibraryVersion);
    length = static_cast<int32_t>(kFormsLibraryVersion.size());
}

void forms_library_version(std::span<char> text, int32_t& status) {
    int32_t length = 0;
    FRTFMV(text, length);
    status = 0;
}

}  // namespace krv
