#include "database/project/backbone/name_token.h"

#include <algorithm>

#include "module/sp/token_accessors.h"
#include "system/files/file_names.h"

namespace krv {

NameToken::NameToken() : length_(std::clamp(TKNAMA(words_), 0, kFileNameCharacters)) {}

std::string NameToken::text() const {
    std::string bytes;
    bytes.reserve(count());
    for (const int32_t word : words()) bytes.push_back(static_cast<char>(word & 0xFF));
    return bytes;
}

bool NameToken::local_name(std::size_t limit, std::string& local) const {
    if (local_name_of(text(), limit, local)) return true;
    local.clear();
    return false;
}

}  // namespace krv
