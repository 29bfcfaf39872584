#include "ui/forms/fmevent/event_packets.h"

#include <array>

#include "platform/kandor/toolkit_calls.h"
#include "runtime/console/console.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"

namespace krv {
namespace {

// The items of each class, ending at the first 0. A wheel's packet (class
// 5) carries the modifiers too: a 3D view's wheel zooms faster with Control
// and slower with Shift.
constexpr std::array<std::array<int32_t, 5>, kEventClasses> kClassItems{{
    {3, 4, 5, 0, 0},
    {3, 4, 5, 0, 0},
    {8, 0, 0, 0, 0},
    {8, 0, 0, 0, 0},
    {4, 7, 0, 0, 0},
    {5, 0, 0, 0, 0},
    {9, 0, 0, 0, 0},
    {5, 0, 0, 0, 0},
}};

constexpr int32_t kModifierWord = 'n';
constexpr int32_t kButtonSubtype = 'p';
constexpr int32_t kOtherSubtype = 'o';
constexpr int32_t kPointerPair = 39;
constexpr int32_t kValueProperty = 10;

// The toolkit's modifier bits 17, 16 and 18 become flag bits 0, 1 and 2.
void take_modifiers(int32_t packet) {
    const int32_t modifiers = kandor::UIGTGI(kModifierWord);
    if (modifiers == 0) return;
    constexpr std::array<int32_t, 3> kToolkitBits{17, 16, 18};
    for (int32_t bit = 0; bit < 3; ++bit) {
        FZEVSB(packet, bit, ((static_cast<uint32_t>(modifiers) >> kToolkitBits[static_cast<std::size_t>(bit)]) & 1U) != 0);
    }
}

}  // namespace

void FZEVCR() {
    FormsRecord& record = forms_record();
    if (record.event_packet != 0 && HQEXST(record.event_packet)) return;
    int32_t packet = 0;
    HCRTEL(record.main_area, kEventPacketWords, 0, packet);
    if (packet != 0) HTYPEL(packet, forms_kind::EVENTPACKET);
    record.event_packet = packet;
}

int32_t QEVPKT() { return forms_record().event_packet; }

namespace {
bool g_clear_in_one_write = true;
}  // namespace

void event_packet_clear_in_one_write(bool on) { g_clear_in_one_write = on; }

void FZEVCL(int32_t packet) {
    // Every event clears the packet twice: a live packet of its full size
    // takes the nine zeros in one write; any other gets them word by word,
    // so that each write reports what it meets as it always did.
    if (g_clear_in_one_write && HQEXST(packet) && HQLNIR(packet) >= kEventPacketWords) {
        static constexpr std::array<int32_t, kEventPacketWords> kZeros{};
        HPUTIA(packet, 1, kZeros, kEventPacketWords);
        return;
    }
    for (int32_t word = 1; word <= kEventPacketWords; ++word) HPUTI1(packet, word, 0);
}

int32_t FZEVCS(int32_t code) {
    switch (code) {
        case 35: return 1;
        case 22: case 23: case 24: case 25: return 2;
        case 30: case 32: case 34: return 3;
        case 29: case 31: case 33: return 4;
        case 37: case 38: return 5;
        case 21: return 6;
        case 26: case 27: case 28: return 7;
        case 39: return 8;
        default: return 0;
    }
}

void FZEVIT(int32_t klass, std::span<int32_t, 5> items, int32_t& count) {
    count = 0;
    std::fill(items.begin(), items.end(), 0);
    if (klass < 1 || klass > kEventClasses) return;
    for (const int32_t item : kClassItems[static_cast<std::size_t>(klass - 1)]) {
        if (item == 0) break;
        items[static_cast<std::size_t>(count++)] = item;
    }
}

void FZEVBG(int32_t packet, int32_t code) {
    FZEVCL(packet);
    HPUTI1(packet, 1, code);
    HPUTI1(packet, 2, FZEVCS(code));
}

void FMKEVP(int32_t packet, int32_t code, int32_t element) {
    FZEVBG(packet, code);
    const int32_t klass = FZEVKD(packet);
    std::array<int32_t, 5> items{};
    int32_t count = 0;
    FZEVIT(klass, items, count);
    for (int32_t i = 0; i < count; ++i) {
        switch (items[static_cast<std::size_t>(i)]) {
            case 3: FZEVSS(packet, kandor::UIGTGI(klass == 2 ? kButtonSubtype : kOtherSubtype)); break;
            case 4: take_modifiers(packet); break;
            case 5: {
                int32_t x = 0;
                int32_t y = 0;
                kandor::UIGG2I(kPointerPair, x, y);
                FZEVSP(packet, x, y);
                break;
            }
            case 7: FZEVSA(packet, 0); break;
            case 8: FZEVSR(packet, kandor::UIGTRL(forms_word(element, klass == 3 ? 32 : 33), kValueProperty)); break;
            case 9: FZEVSI(packet, kandor::UIGTIN(forms_word(element, 6), kValueProperty)); break;
            default:
                CONOUT(" system error from fmevntpkt/FMKEVP:      ");
                CONOUT("     unexpected data item for event packet");
        }
    }
}

}  // namespace krv
