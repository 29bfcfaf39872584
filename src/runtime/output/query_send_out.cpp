// Sending a nearly full level's finished lines out.
#include "runtime/output/query_send_out.h"

#include "runtime/output/query_append.h"
#include "runtime/output/query_routines.h"

namespace krv {
namespace {

std::size_t& held_words() {
    static std::size_t words = kQueryHeldWords;
    return words;
}

}  // namespace

void query_send_out_when_full() {
    if (query_level_codes().size() >= held_words()) QUFLSH();
}

void set_query_held_words(std::size_t words) { held_words() = words; }

}  // namespace krv
