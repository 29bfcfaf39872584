// Lists from the packed form the schematic database stores them in. The
// words come from a database written outside this system: every count is
// checked against the words there are before it is followed.
#include <optional>
#include <string>

#include "checks/compare/comparison_markers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

using namespace attribute_list_status;

// A counted text holds at most this many words (120 characters).
constexpr int32_t kMostTextWords = 30;

class PackedWords {
public:
    explicit PackedWords(int32_t element) : element_(element), length_(HQLNIR(element)) {}

    std::optional<int32_t> word() {
        if (next_ > length_) return std::nullopt;
        return HGETI1(element_, next_++);
    }
    // A count: never negative.
    std::optional<int32_t> count() {
        const std::optional<int32_t> n = word();
        if (!n || *n < 0) return std::nullopt;
        return n;
    }
    // A counted text: w words of four characters, the first in the most
    // significant byte, ending at the first zero byte.
    std::optional<std::string> text() {
        const std::optional<int32_t> w = count();
        if (!w || *w > kMostTextWords || *w > length_ - next_ + 1) return std::nullopt;
        std::string text;
        bool ended = false;
        for (int32_t i = 0; i < *w; ++i) {
            const auto bits = static_cast<uint32_t>(HGETI1(element_, next_++));
            for (int shift = 24; shift >= 0 && !ended; shift -= 8) {
                const auto c = static_cast<char>((bits >> shift) & 0xFFU);
                if (c == '\0') {
                    ended = true;
                } else {
                    text += c;
                }
            }
        }
        return text;
    }

private:
    int32_t element_;
    int32_t length_;
    int32_t next_ = 1;
};

// The sets and entries of the packed words into the list.
int32_t unpack_into(PackedWords& words, int32_t list) {
    const std::optional<int32_t> sets = words.count();
    const std::optional<std::string> label = words.text();
    if (!sets || !label) return kNotPacked;
    int32_t status = 0;
    if (!label->empty()) {
        ALSETL(list, *label, status);
        if (status != 0 && status != kCut) return status;
    }
    for (int32_t s = 0; s < *sets; ++s) {
        const std::optional<int32_t> type = words.word();
        const std::optional<int32_t> name = words.word();
        const std::optional<int32_t> entries = words.count();
        if (!type || !name || !entries) return kNotPacked;
        if (*type != kIntegerNameSet && *type != kTextNameSet) return kInternal;
        ALRGNS(*name, *type, status);
        if (status != 0 && status != kRegisteredAlready) return status;
        for (int32_t e = 0; e < *entries; ++e) {
            const std::optional<std::string> key = words.text();
            if (!key) return kNotPacked;
            if (*type == kIntegerNameSet) {
                const std::optional<int32_t> value = words.word();
                if (!value) return kNotPacked;
                ALSETI(list, *name, *key, *value, status);
            } else {
                const std::optional<std::string> value = words.text();
                const std::optional<int32_t> value_type = words.word();
                if (!value || !value_type) return kNotPacked;
                ALSETA(list, *name, *key, *value, *value_type, status);
            }
            if (status != 0 && status != kCut) return status;
        }
    }
    return 0;
}

}  // namespace

void ALUNPK(int32_t packed, int32_t& list, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALUNPK");
    list = 0;
    if (packed == 0 || !HQEXST(packed) || HQLNIR(packed) < 1 || HGETI1(packed, 1) != kPackedAttributeListMarker) {
        status = kNotPacked;
        return;
    }
    int32_t made = 0;
    ALCREA(made, status);
    if (status != 0) return;
    PackedWords words(packed);
    words.word();  // the marker
    status = unpack_into(words, made);
    if (status != 0) {
        int32_t ignored = 0;
        ALFREE(made, ignored);
        return;
    }
    list = made;
}

}  // namespace krv
