// ---- The spool drawing -------------------------------------------------------------
// Until it is built, an element of a spool database draws nothing.
#include "graphics/drawlist/drawing_services.h"

namespace krv {

void ADDISO(std::span<const int32_t, 2> /*element*/, int32_t /*colour*/, int32_t /*translucency*/, bool /*edges*/) {}

}  // namespace krv

// ---- Pick input modes and pick decoding ---------------------------------------
// Until the input modes and the pick decoding are built, the modes' handlers
// do nothing, every description is blank, no p-line is listed and flashing
// p-lines shows none.
#include <algorithm>

#include "graphics/drawlist/pick_services.h"

namespace krv {
namespace {

void blank(std::span<char> text, int32_t& length) {
    std::fill(text.begin(), text.end(), ' ');
    length = 0;
}

}  // namespace

void KRV3PA(int32_t /*notification*/, int32_t /*view*/, int32_t /*event*/, std::string_view /*mode*/) {}
void KRV3PN(int32_t /*notification*/, int32_t /*view*/, int32_t /*event*/, std::string_view /*mode*/) {}
void KRV3PL(int32_t /*notification*/, int32_t /*view*/, int32_t /*event*/, std::string_view /*mode*/) {}
void KRV3P3(int32_t /*notification*/, int32_t /*view*/, int32_t /*event*/, std::string_view /*mode*/) {}
void KRV3PD(int32_t /*notification*/, int32_t /*view*/, int32_t /*event*/) {}

void GTTYPF(std::span<const int32_t, 2> /*segment*/, std::span<char> text, int32_t& length) { blank(text, length); }
void GTPPTF(std::span<const int32_t, 2> /*element*/, int32_t /*pick*/, std::span<char> text, int32_t& length) {
    blank(text, length);
}
void GTPLF(std::span<const int32_t, 2> /*element*/, int32_t /*key*/, std::span<char> text, int32_t& length) {
    blank(text, length);
}
void GTPKEY(std::span<const int32_t, 2> /*element*/, int32_t /*pick*/, int32_t& key) { key = 0; }
void FLPLIN(std::span<const int32_t, 2> /*segment*/, bool /*expression_flag*/, std::span<const int32_t> /*expression*/,
            bool /*qualifier_flag*/, int32_t /*input_array*/, int32_t& error_object) {
    error_object = 0;
}

}  // namespace krv

// ---- Input mode changes ------------------------------------------------------------
// Until the input modes are built, every input mode is accepted.
#include "graphics/drawlist/view_events.h"

namespace krv {

void KRVINM(int32_t /*view*/, int32_t /*input_mode*/, int32_t& refusal) { refusal = 0; }

}  // namespace krv
