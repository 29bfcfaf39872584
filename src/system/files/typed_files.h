#pragma once
// What the typed opening and closing routines of the file utilities and the
// work files share: the attribute texts of a type and a mode, the open with
// its one retry, and the closes.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The access word of the mode in a field of length characters, the sharing
// word in 7, the type's layout text in 20 (the file layer ignores the blanks).
std::string access_word(int32_t mode, std::size_t length);
std::string sharing_word(int32_t mode);
std::string layout_words(int32_t type);

// The checks every opening routine makes first: mode and type (FIVALD), then
// the access number against those accepted (an empty list accepts any); a
// refused access number is status 4 with the mode kept for the message. True
// when the open may go ahead.
bool open_allowed(int32_t mode, int32_t type, std::initializer_list<int32_t> accepted, int32_t& status);

struct TypedOpen {
    std::string_view name;          // byte text in the local encoding
    std::string_view status_words;
    std::string_view retry_words;   // tried once after "FAE"; empty for no retry
    std::string_view type_words;
    int32_t mode = 0;
    int32_t type = 0;
};

// Opens through the file layer; on failure token is 0 and status the file
// error number of the failure.
void open_typed(const TypedOpen& open, int32_t& token, int32_t& status);

// Closes the token with the disposition ("KEEP" or "DELETE"); a token below 1
// is left alone. status is 0 or the file error number of the failure.
void close_typed(int32_t token, std::string_view disposition, int32_t& status);

}  // namespace krv
