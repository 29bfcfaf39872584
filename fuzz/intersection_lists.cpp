// A branch's intersection-point list comes from a database file, so its
// words are whatever a damaged file holds: the input makes a list of up to
// 2,000 words, mostly entries of the stored shapes with lengths, tags and
// item lengths bent now and then, puts it into the four parts of a scratch
// design database's branch with the kernel's own put, and runs every reader:
// the count, the type and fields of entries -1 to n + 1, the field finders
// at every position, and the router text. Nothing may crash, hang or read
// outside the words, and the current element is kept.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "database/access/intersection_lists.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/intersection_list_words.h"

using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;
using krv::fuzzing::list_words;

namespace {

constexpr int32_t kDbno = 14;
using Ref = std::array<int32_t, 2>;

struct Branch {
    Ref reference{};
    bool ready = false;
};

const Branch& branch() {
    static const Branch made = [] {
        Branch b;
        int32_t master = 0;
        if (!krv::fuzzing::new_design_database(kDbno, master)) return b;
        if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return b;
        krv::fuzzing::make_named(krv::name_code("SITE"), "/S1");
        krv::fuzzing::make_named(krv::name_code("ZONE"), "/Z1");
        krv::fuzzing::make_named(krv::name_code("PIPE"), "/P1");
        krv::fuzzing::make_named(krv::name_code("BRAN"), "/P1/B1");
        b.reference = current_element();
        krv::fuzzing::forget_error();
        b.ready = true;
        return b;
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Branch& b = branch();
    require(b.ready, "the scratch branch is made");
    FuzzInput input(data, size);
    std::vector<int32_t> words = list_words(input);
    words.resize(krv::kIntersectionListWords, 0);
    krv::fuzzing::put_list(b.reference, words);

    std::array<int32_t, krv::kIntersectionListWords> list{};
    int32_t status = 0;
    krv::RDINCO(list, status);
    int32_t count = 0;
    krv::QIPNUM(count, status);
    const int32_t last = std::clamp(count, -1, 1000) + 1;
    std::array<int32_t, 1000> a{};
    std::array<int32_t, 1000> c{};
    std::array<int32_t, 1000> d{};
    std::array<int32_t, 500> e{};
    std::array<int32_t, 500> f{};
    std::array<int32_t, 500> g{};
    std::array<int32_t, 1000> h{};
    bool x = false;
    bool y = false;
    bool z = false;
    bool w = false;
    int32_t tag = 0;
    for (int32_t i = -1; i <= last; ++i) {
        int32_t type = 0;
        krv::QIPTYP(i, type, status);
        krv::QIPPNS(i, a, x, c, y, d, tag, e, z, w, f, status);
        krv::QIPPLS(i, x, e, a, c, d, tag, f, y, z, g, h, status);
    }
    for (int32_t p = -1; p <= krv::kIntersectionListWords + 1; ++p) {
        int32_t position = 0;
        krv::QIPAFT(p, list, position, status);
        require(status != 0 || (position >= 1 && position <= krv::kIntersectionListWords), "QIPAFT within the list");
        krv::QIPLST(p, list, position, status);
        require(status != 0 || (position >= 1 && position <= krv::kIntersectionListWords), "QIPLST within the list");
    }
    std::array<int32_t, 1000> text{};
    int32_t length = 0;
    krv::QROFCN(b.reference, text, length, status);
    require(length >= 0 && length <= 1000, "the router text fits its room");
    require(current_element() == b.reference, "the list routines keep the current element");
    return 0;
}
