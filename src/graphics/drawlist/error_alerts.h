#pragma once
// The object layer's alerts and messages: "ERROR" and "CONFIRM" alerts,
// numbered messages formatted from the message file, error lines on the
// channel "ERROR" and the macro engine's pending messages.
// Implemented in error_alerts.cpp.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/output/io_channel.h"

class MR_Message;

namespace krv {

// An "ERROR" alert with the text, returning once the user has dismissed it.
void krv_error_alert_text(std::string_view text);
// The numbered message, without inserts, as the alert's text.
void krv_error_alert(int32_t module, int32_t number);
// The same with the element reference (two words) as insert 1.
void krv_error_alert_ref(int32_t module, int32_t number, const int32_t (&reference)[2]);
// The message formatted with its own inserts as the alert's text.
void krv_error_alert_message(const MR_Message& message);
// A "CONFIRM" alert with the text; true when it is answered YES.
bool krv_confirm(std::string_view text);
// The message's text, without inserts.
std::string krv_format_message(int32_t module, int32_t number);
// One line on the channel "ERROR", flushed: "KORVAL error in " place " : "
// text, or first " : " second.
void krv_channel_error(std::string_view place, std::string_view text);
void krv_channel_error_pair(std::string_view first, std::string_view second);
// Appends the text to the channel's line; nothing on an empty handle.
void krv_append_text(IO_Channel* channel, std::string_view text);
// True while the macro engine holds a message to show.
bool krv_zek_pending();
// Shows the macro engine's pending message, when it has one, and clears it.
void krv_flush_zek();

}  // namespace krv
