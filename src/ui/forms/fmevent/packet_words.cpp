// The readers and writers of the event packet's words.
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmlib/forms_store.h"

namespace krv {
namespace {

// Width of the flag word, and so the limit for a bit number: a shift by a negative count or by 32
// and more is undefined in C++, so FZEVBT and FZEVSB both test n before they shift.
constexpr int32_t kFlagBits = 32;

bool flag_bit_in(int32_t n) { return n >= 0 && n < kFlagBits; }

}  // namespace

int32_t FZEVCD(int32_t packet) { return forms_word(packet, 1); }
int32_t FZEVKD(int32_t packet) { return forms_word(packet, 2); }
int32_t FZEVTY(int32_t packet) { return forms_word(packet, 3); }
int32_t FZEVFL(int32_t packet) { return forms_word(packet, 4); }

bool FZEVBT(int32_t packet, int32_t n) {
    return flag_bit_in(n) && ((static_cast<uint32_t>(FZEVFL(packet)) >> static_cast<uint32_t>(n)) & 1U) != 0;
}

void FZEVXY(int32_t packet, int32_t& x, int32_t& y) {
    x = forms_word(packet, 5);
    y = forms_word(packet, 6);
}

int32_t FZEVGA(int32_t packet) { return forms_word(packet, 7); }
// The word is looked for before it is read as a real, so a packet without word 8 gives 0.0.
float FZEVRL(int32_t packet) { return forms_has_word(packet, 8) ? HGETRF(packet, 8) : 0.0F; }
int32_t FZEVSL(int32_t packet) { return forms_word(packet, 9); }

void FZEVSS(int32_t packet, int32_t subtype) { HPUTI1(packet, 3, subtype); }

// Rewrites word 4 with one bit changed and the others kept: flags 1 with bit 1 switched on become
// 3, and bit 0 switched off then leaves 2.
void FZEVSB(int32_t packet, int32_t n, bool on) {
    if (!flag_bit_in(n)) return;
    const uint32_t bit = 1U << static_cast<uint32_t>(n);
    const auto flags = static_cast<uint32_t>(FZEVFL(packet));
    HPUTI1(packet, 4, static_cast<int32_t>(on ? flags | bit : flags & ~bit));
}

void FZEVSP(int32_t packet, int32_t x, int32_t y) {
    HPUTI1(packet, 5, x);
    HPUTI1(packet, 6, y);
}

void FZEVSA(int32_t packet, int32_t value) { HPUTI1(packet, 7, value); }
void FZEVSR(int32_t packet, float value) { HPUTR1(packet, 8, value); }
void FZEVSI(int32_t packet, int32_t value) { HPUTI1(packet, 9, value); }

}  // namespace krv
