#pragma once
// The modelling library's message channel: every message goes to one
// replaceable callback with its severity (code / 1000), the source "GM", the
// code and the text. Sending never stops the caller.
#include <cstdint>
#include <string_view>

using GM_MessageCallback = void (*)(int32_t severity, const char* source, int32_t code, const char* text);

void gm_message(int32_t code, std::string_view text);
void gm_set_message_callback(GM_MessageCallback callback);
// The callback at load: "GM ERROR: 2000 ..." and the like on the standard error.
void gm_default_message_sink(int32_t severity, const char* source, int32_t code, const char* text);

// Message 2999 naming the reporting place, while the budget of internal-fault
// reports (10 from load, never restored) lasts; nothing afterwards.
void gm_internal_fault(std::string_view source, int32_t line);
