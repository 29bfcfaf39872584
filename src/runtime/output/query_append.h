#pragma once
// What every query routine shares: the current level (set up on first use) and
// appending codes or byte texts at its end.
// Implemented in query_append.cpp, query_levels.cpp.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The code that ends a line in a level's text.
inline constexpr int32_t kQueryNewLine = 10;

// The first n codes of text: none for a negative n, all for one beyond it.
inline std::span<const int32_t> query_first_codes(std::span<const int32_t> text, int32_t n) {
    return text.first(static_cast<std::size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(text.size()))));
}

// The handle of the current level; sets the query area up when nothing has yet.
int32_t query_current_level();

// The mode of the current level.
int32_t query_mode();

// A saved buffer made current for the length of one operation of the object
// layer, and detached again afterwards under the same handle. The level that
// was current is set aside as it is rather than suspended on the level stack,
// so the bracket costs no more than the mode word moving; level changes made
// by the operation itself nest inside it as they would anywhere.
struct SetAsideLevel {
    int32_t level = 0;
    int32_t mode = 1;
};
SetAsideLevel query_enter_saved(int32_t handle);
int32_t query_leave_saved(const SetAsideLevel& previous);

// Appends codes (0 to 255 each) or the bytes of a text at the end of the
// current level.
void query_append_codes(std::span<const int32_t> codes);
void query_append_bytes(std::string_view text);
void query_append_code(int32_t code);

// The characters of the current level, valid until the level next changes.
std::span<const int32_t> query_level_codes();

// A text composed by the query routines without becoming a level: while the
// capture lives, what they append goes to the end of its string instead of
// the current level, and they compose in the mode of a new level (1). The
// object layer renders message inserts this way, with the query buffer's own
// formatting and none of a level's cost. Only appending routines may run
// inside a capture: the current level is left as it is, so reading it gives
// the text around the capture, not the captured one.
class QueryTextCapture {
public:
    explicit QueryTextCapture(std::string& text);
    ~QueryTextCapture();
    QueryTextCapture(const QueryTextCapture&) = delete;
    QueryTextCapture& operator=(const QueryTextCapture&) = delete;

private:
    std::string* previous_text_;
    int32_t previous_mode_;
};

}  // namespace krv
