/*
 * Checks forms names and converts file names to and from a leading slash. FCHNAM and
 * forms_name_error both bring the name into the shape of one code per character and leave the
 * verdict to name_error, which answers 0 or the token of the error object it makes. The file-name
 * routines fill the caller's buffer and report the length kept there, not the length of the full
 * name.
 */
#include <string>
#include <vector>

#include "language/macro/command_engine.h"
#include "runtime/messages/message_routines.h"
#include "support/narrow.h"
#include "system/text/fixed_text.h"
#include "system/text/path_utilities.h"
#include "system/text/text_utilities.h"
#include "ui/forms/fmutils/forms_utilities.h"

namespace krv {
namespace {

constexpr int32_t kFormsModule = 61;
constexpr int32_t kNameEmpty = 615;
constexpr int32_t kNameTooLong = 100;
constexpr int32_t kNameBadCharacter = 101;

bool is_name_character(int32_t code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9');
}

// The length is judged before the characters: 65 characters with a bad one among them give 100,
// not 101.
int32_t name_error(std::span<const int32_t> codes) {
    if (codes.empty()) return ZEKCEO(kFormsModule, kNameEmpty, true);
    int32_t number = 0;
    if (codes.size() > static_cast<std::size_t>(kLongestFormsName)) {
        number = kNameTooLong;
    } else {
        for (const int32_t code : codes) {
            if (!is_name_character(code)) {
                number = kNameBadCharacter;
                break;
            }
        }
    }
    if (number == 0) return 0;
    // The name must be in place as insert 1 before the error object is made; an empty name has
    // returned by now and sets no insert.
    MRSNNM(1, codes, narrow<int32_t>(codes.size()));
    return ZEKCEO(kFormsModule, number, true);
}

int32_t put_file_name(std::span<char> out, std::string_view name) {
    // For "abc" with a slash put in front and a buffer of 3, out holds "/ab" and the answer is 3.
    put_padded(out, name);
    return narrow<int32_t>(std::min(name.size(), out.size()));
}

std::string_view without_slash(std::string_view name) {
    return !name.empty() && name.front() == '/' ? name.substr(1) : name;
}

}  // namespace

void FCHNAM(int32_t length, std::span<const int32_t> name, int32_t& error) {
    // Clamping keeps first() within the span, where a larger count would be undefined; a negative
    // length becomes an empty name and gives 615.
    error = name_error(name.first(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, narrow<int32_t>(name.size())))));
}

int32_t forms_name_error(std::string_view name) {
    const std::vector<int32_t> codes(name.begin(), name.end());
    return name_error(codes);
}

void UCNFNM(std::string_view name, std::span<char> out, int32_t& out_length) {
    out_length = put_file_name(out, without_slash(name));
}

void UUCFNM(std::string_view name, std::span<char> out, int32_t& out_length) {
    out_length = put_file_name(out, "/" + std::string(name));
}

bool FCNFSP(std::string_view name, std::span<char> path, int32_t& path_length) {
    path_length = 0;
    const bool found = FHSRCH(without_slash(name), path) || FHSRCH(name, path);
    if (found) path_length = LENTRM(view_of(path));
    return found;
}

}  // namespace krv
