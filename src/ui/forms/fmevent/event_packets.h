#pragma once
// The event packet: one element of the forms store (kind EVENTPACKET, nine
// words) that the dispatcher fills with the details of the event being
// handled, so that every handler reads them from one place. Word 1 the event
// code, 2 its packet class, 3 the subtype (key, button or action), 4 the
// modifier bits (bit 0 Control, 1 Shift, 2 Alt), 5 and 6 the cursor in
// pixels, 7 an auxiliary word, 8 a real value, 9 an integer value.
// Implemented in event_packets.cpp and packet_words.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kEventPacketWords = 9;
inline constexpr int32_t kEventClasses = 8;

// Creates the packet in the main forms area unless it exists.
void FZEVCR();
// The packet's handle (0 before FZEVCR).
int32_t QEVPKT();
// Fills the packet for the event code on the widget's element: the class's
// items asked from the toolkit.
void FMKEVP(int32_t packet, int32_t code, int32_t element);
// Every word 0.
void FZEVCL(int32_t packet);
// Tests only: false clears a live packet word by word, the old way.
void event_packet_clear_in_one_write(bool on);
// Cleared, then the code and its class.
void FZEVBG(int32_t packet, int32_t code);
// The packet class of an event code (0: no details).
int32_t FZEVCS(int32_t code);
// The items of a class, in order, and their count (none outside 1 to 8).
void FZEVIT(int32_t klass, std::span<int32_t, 5> items, int32_t& count);

// Readers.
int32_t FZEVCD(int32_t packet);
int32_t FZEVKD(int32_t packet);
int32_t FZEVTY(int32_t packet);
int32_t FZEVFL(int32_t packet);
// Bit n of the flag word; false for n outside 0 to 31.
bool FZEVBT(int32_t packet, int32_t n);
void FZEVXY(int32_t packet, int32_t& x, int32_t& y);
int32_t FZEVGA(int32_t packet);
float FZEVRL(int32_t packet);
int32_t FZEVSL(int32_t packet);

// Writers for callers that build packets themselves.
void FZEVSS(int32_t packet, int32_t subtype);
// Sets or clears bit n of the flag word; n outside 0 to 31 changes nothing.
void FZEVSB(int32_t packet, int32_t n, bool on);
void FZEVSP(int32_t packet, int32_t x, int32_t y);
void FZEVSA(int32_t packet, int32_t value);
void FZEVSR(int32_t packet, float value);
void FZEVSI(int32_t packet, int32_t value);

}  // namespace krv
