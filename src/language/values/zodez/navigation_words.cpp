// The navigation words: what FIRST, LAST, NEXT and PREV stand for in forward
// and backward mode, and the tube flag evaluations start with.
#include <algorithm>
#include <string_view>

#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/changes/dbscroutines/work_notifications.h"
#include "language/values/element_identifiers.h"
#include "language/values/zodez/identifier_block.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

constexpr std::string_view kBanner = "ZODEZ 1.0";

void set_words(bool forward) {
    IdentifierLibrary& library = identifier_library();
    const IdentifierLibrary standard;
    library.first_word = forward ? standard.first_word : standard.last_word;
    library.last_word = forward ? standard.last_word : standard.first_word;
    library.next_word = forward ? standard.next_word : standard.previous_word;
    library.previous_word = forward ? standard.previous_word : standard.next_word;
}

}  // namespace

IdentifierLibrary& identifier_library() {
    static IdentifierLibrary record;
    return record;
}

int32_t navigation_direction(int32_t kind) {
    const IdentifierLibrary& library = identifier_library();
    switch (kind) {
        case identifier_item::kLast: return library.last_word;
        case identifier_item::kFirst: return library.first_word;
        case identifier_item::kPrevious: return library.previous_word;
        default: return library.next_word;
    }
}

void IDINIT() {
    const Trace trace("zodez/IDINIT");
    set_words(true);
    identifier_library().tube = false;
}

void IDBANN(std::span<char> text, int32_t& length) {
    std::fill(text.begin(), text.end(), ' ');
    const std::size_t n = std::min(text.size(), kBanner.size());
    std::copy_n(kBanner.begin(), n, text.begin());
    length = static_cast<int32_t>(n);
}

void BACKWA() {
    const Trace trace("zodez/BACKWA");
    set_words(false);
    SCBACK();
    CSFORW(false);
}

void FORWAR() {
    const Trace trace("zodez/FORWAR");
    set_words(true);
    SCFORW();
    CSFORW(true);
}

bool IDQFOR() { return identifier_library().next_word == IdentifierLibrary{}.next_word; }

int32_t IDQNXT() { return identifier_library().next_word; }

int32_t IDQPRV() { return identifier_library().previous_word; }

void IDSNXT(int32_t word) { identifier_library().next_word = word; }

int32_t IDPOSJ(bool last) {
    const IdentifierLibrary& library = identifier_library();
    return last ? library.last_word : library.previous_word;
}

void IDSTFL(bool tube) { identifier_library().tube = tube; }

}  // namespace krv
