#pragma once
// The bridge by which the library's messages reach a message routine of the
// routine layer: the module start-up hands its routine over once, and from
// then on every library message goes to it.
#include <cstdint>
#include <string_view>

// Severity and code by reference, each text followed by its length in
// characters.
using GM_HostMessageRoutine = void (*)(int32_t& severity, std::string_view module, int32_t module_length,
                                       int32_t& code, std::string_view text, int32_t text_length);

// Keeps routine and makes gm_host_message_adapter the library's message
// callback; a null routine puts the library's own sink back.
void gm_set_host_message_routine(GM_HostMessageRoutine routine);
// Passes one library message on to the kept routine; the lengths are those of
// the texts up to their terminating zero.
void gm_host_message_adapter(int32_t severity, const char* source, int32_t code, const char* text);
