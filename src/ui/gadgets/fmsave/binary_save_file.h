#pragma once
// The forms saved to and restored from a sequential binary file: a header
// that ties the file to this program and screen, then the forms store. The
// caller opens and closes the file and puts the macro language's global
// variables after the forms.
// Implemented in pending.cpp until the save file is built.
#include <cstdint>

namespace krv {

// Writes every form to the file open for writing.
void FSVBIN(int32_t token);
// Reads the forms back from the file open for reading: status 0 when they
// were restored, 1 when the header could not be read, 2 to 7 a header field
// that does not match this program or screen, 8 a layout that does not match;
// build_window tells FRECFM to build the application window.
void FRTBIN(int32_t token, bool& build_window, int32_t& status);
// Rebuilds and shows the windows of the restored forms; error_token is 0 or
// the token of the macro-language error that stopped one.
void FRECFM(bool build_window, int32_t& error_token);

}  // namespace krv
