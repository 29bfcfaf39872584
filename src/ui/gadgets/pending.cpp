// The line source until the interaction manager reads a terminal: it serves
// the lines the command runner hands it. A line longer than the reader has
// room for is refused whole, so that its tail never comes through as a
// command of its own.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/narrow.h"
#include "ui/gadgets/line_source.h"

namespace krv {
namespace {

// The status of a line refused for its length (the reader raises its own
// message for any failed read).
constexpr int32_t kLineTooLong = 14;

// The waiting lines back to back in one text, so that serving them reuses
// the same storage from one command to the next.
struct ServedLines {
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> lines;  // start, length
    std::size_t next = 0;
};

ServedLines& served_lines() {
    static ServedLines record;
    return record;
}

}  // namespace

void IMCURA(std::span<int32_t> buffer, int32_t maximum, int32_t& length, int32_t& status) {
    ServedLines& served = served_lines();
    status = 0;
    if (served.next == served.lines.size()) {
        imcura_clear();
        length = -1;
        status = kLineSourceEnd;
        return;
    }
    const auto [start, size] = served.lines[served.next++];
    // Characters offered for editing are not taken up: the served line stands
    // on its own.
    const auto room = static_cast<std::size_t>(std::clamp<int32_t>(maximum, 0, narrow<int32_t>(buffer.size())));
    if (size > room) {
        length = 0;
        status = kLineTooLong;
        return;
    }
    for (std::size_t i = 0; i < size; ++i) buffer[i] = static_cast<unsigned char>(served.text[start + i]);
    length = narrow<int32_t>(size);
}

void imcura_add_line(std::string_view line) {
    ServedLines& served = served_lines();
    served.lines.emplace_back(served.text.size(), line.size());
    served.text.append(line);
}

bool imcura_lines_waiting() {
    const ServedLines& served = served_lines();
    return served.next < served.lines.size();
}

void imcura_clear() {
    ServedLines& served = served_lines();
    served.text.clear();
    served.lines.clear();
    served.next = 0;
}

}  // namespace krv

// ---- Forms object kinds and the toolkit's version -------------------------------
// No forms gadgets or toolkit exist here: macros get no forms object kinds and
// the toolkit has no version to tell.
#include "system/text/fixed_text.h"
#include "ui/gadgets/forms_objects.h"

namespace krv {

void FVSINI() {}

void UIVRSN(std::span<char> text, int32_t& status) {
    put_padded(text, "");
    status = 0;
}

}  // namespace krv
