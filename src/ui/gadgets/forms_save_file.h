#pragma once
// The binary save file of the forms: the whole forms tree with a header
// that says which program, screen and macro engine wrote it, so that a
// restore rebuilds the user interface without reading any form definition.
// The file holds two memory-area dumps (the header area, then the forms
// area); the caller writes the macro engine's global variables after them.
// Implemented in fmsave/: save_file_writer.cpp (FSVBIN), save_file_reader.cpp
// (FRTBIN), save_file_header.cpp (VURSHD), window_rebuild.cpp (FRECFM,
// FZUNGD) and save_file_errors.cpp (VURER1, VURER2).
#include <cstdint>
#include <string_view>

namespace krv {

// The tags of the two temporary areas, written and read.
inline constexpr std::string_view kSaveFileWriteAreaTag = "F&M_bin1_temp";
inline constexpr std::string_view kSaveFileReadAreaTag = "F&M_bin2_temp";

// The header element: 15 words and 5 strings.
namespace save_header_word {
inline constexpr int32_t kWords = 15;
inline constexpr int32_t kStrings = 5;
enum : int32_t {
    SCREEN_WIDTH = 1, SCREEN_HEIGHT = 2, CHARACTER_WIDTH = 3, CHARACTER_HEIGHT = 4,  // reals, pixels
    MAIN_FORM = 5, REQUEST_WINDOW = 6, COMMAND_WINDOW = 7, APPLICATION_WINDOW = 8, CALLBACK_ELEMENT = 9,
    ALERT_OBJECT = 10, MAGIC = 11, SYSTEM_OBJECT = 12, DOCUMENT_MODE = 13, EVENT_PACKET = 14,
    BOTH_WINDOW = 15,
};
}  // namespace save_header_word
namespace save_header_string {
enum : int32_t { FILE_FORMAT = 1, FORMS_VERSION = 2, APPLICATION = 3, APPLICATION_VERSION = 4, ZUDORER_VERSION = 5 };
}

// The synonym table travels in the header's member, at most this many words.
inline constexpr int32_t kSavedSynonymWords = 10'000;

// FRTBIN's statuses.
namespace save_file_status {
enum : int32_t {
    RESTORED = 0, NOT_READ = 1, INVALID = 2, FORMS_VERSION = 3, APPLICATION = 4, APPLICATION_VERSION = 5,
    ZUDORER_VERSION = 6, SCREEN_SIZE = 7, MISMATCH = 8,
};
}

// Writes the header area and the forms area to a file token open for
// writing. A failing dump is reported by VURER1's records only.
void FSVBIN(int32_t token);

// Reads the forms back from a token open for reading: status 0 when they
// replaced the running forms, else the reason (save_file_status) with the
// running forms untouched. build_window: the application window must be
// built by FRECFM.
void FRTBIN(int32_t token, bool& build_window, int32_t& status);

// Checks a header element against this program: status 0, or 2 to 8.
void VURSHD(int32_t header, int32_t& status);

// Rebuilds the windows of restored forms; error 0 or the error token of the
// main form's swap.
void FRECFM(bool build_window, int32_t& error);

// Forgets the widgets of one gadget of a restored form.
void FZUNGD(int32_t form, int32_t gadget, int32_t type);

// The error routines plugged into the temporary areas while writing and
// reading: each prints what failed and marks the transfer as failed.
void VURER1(int32_t routine, int32_t error, std::string_view message);
void VURER2(int32_t routine, int32_t error, std::string_view message);

}  // namespace krv
