/*
 * Keeps the rack router's state in three records, each a function-local static built on first use
 * and handed out by reference. What one routine writes there, the next one reads, so only one move
 * can be in progress at a time. The other functions report to the user or trace the work.
 */
#include "piping/router/rac/rack_records.h"

#include <array>
#include <utility>

#include "database/changes/element_names.h"
#include "runtime/messages/message_routines.h"
#include "system/text/terminal_writer.h"
#include "system/text/text_toolkit.h"

namespace krv {

RackSettings& RACCOM() {
    static RackSettings settings;
    return settings;
}

RackCollection& RACBRN() {
    static RackCollection collection;
    return collection;
}

RackMove& RACMOV() {
    static RackMove move;
    return move;
}

// Puts every setting back to its default, but in the collection clears only the cmax of the hits;
// the counts and the other tables keep their contents.
void RACINI() {
    RACCOM() = RackSettings{};
    RackCollection& collection = RACBRN();
    for (RackHit& hit : collection.hits) hit.cmax = 0.0F;
}

void RACERR(int32_t number) { PRMESS(kRackMessageModule, number); }

void RACMXM(float& a, float& b) {
    if (a < b) std::swap(a, b);
}

void rack_debug_message(int32_t number) {
    if (rack_debug()) PRMESS(-kRackMessageModule, number);
}

void RACDV3(std::string_view label, std::span<const float, 3> values) {
    if (!rack_debug()) return;
    TTYTXT(label);
    for (const float value : values) {
        TTYTXT(" ");
        TTYRRL(value, 10);
    }
    TTYEOL();
}

void RACDR1(std::string_view label, float value) {
    if (!rack_debug()) return;
    TTYTXT(label);
    TTYTXT(" ");
    TTYRRL(value, 10);
    TTYEOL();
}

void RACDNC(std::string_view label, int32_t code) {
    if (!rack_debug()) return;
    std::array<int32_t, 5> text{};
    UTHSWD(code, text);
    TTYTXT(label);
    TTYTXT(" ");
    TTYIAR(text, static_cast<int32_t>(text.size()));
    TTYEOL();
}

void RACDEL(std::string_view label, std::span<const int32_t, 2> element) {
    if (!rack_debug()) return;
    std::array<char, 256> name{};
    int32_t length = 0;
    UTNAME(element, name, length);
    TTYTXT(label);
    TTYTXT(" ");
    // UTNAME gives the length separately, so only that part of the buffer is printed.
    TTYTXT(std::string_view(name.data(), static_cast<std::size_t>(length)));
    TTYTXT("  REF");
    TTYREF(element);
    TTYEOL();
}

}  // namespace krv
