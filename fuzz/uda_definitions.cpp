// The definitions of user-defined attributes and their indexes come from
// dictionary databases that another module writes, so their words are
// whatever a damaged file holds. The target makes a dictionary database
// with the sample's :TAG, :WEIGHT and :RATED twice over (two index
// elements), lets the input overwrite the counts, bucket starts, names,
// keys, locators and definition records, loads the first index and merges
// the second, then resolves names and reads definitions. Nothing may crash
// or read outside the tables; the counts, the bucket starts and table 3's
// free position stay within their bounds.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/dictionary/attribute_texts.h"
#include "database/dictionary/udalib/uda_routines.h"
#include "database/dictionary/udalib/uda_tables.h"
#include "database/dictionary/user_attributes.h"
#include "fuzz/dictionary_database.h"
#include "fuzz/fuzz_input.h"

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;
using krv::fuzzing::UdaSpec;

namespace {

constexpr int32_t kDbno = 16;
using Ref = std::array<int32_t, 2>;
constexpr int32_t kEqui = krv::name_code("EQUI");
constexpr int32_t kPipe = krv::name_code("PIPE");

// Once ready is true, both indexes are non-null references and definitions holds the other
// elements met in the world. A failed step returns early with ready false, which the target's
// first require reports.
struct Dictionary {
    std::array<Ref, 2> indexes{};
    std::vector<Ref> definitions;
    bool ready = false;
};

// The static is built on the first call and kept for the process, so every input works on the same
// elements and starts from the words the inputs before it left there.
const Dictionary& dictionary() {
    static const Dictionary made = [] {
        Dictionary d;
        int32_t master = 0;
        if (!krv::fuzzing::new_dictionary_database(kDbno, master)) return d;
        const std::vector<UdaSpec> sample{
            {"TAG", krv::kUdaText, 20, {}, "P-000", 3, {kEqui, kPipe}},
            {"WEIGHT", krv::kUdaReal, 1, 2.7f, "", 4, {kEqui}},
            {"RATED", krv::kUdaInteger, 1, -2.7f, "", 4, {kEqui}},
        };
        for (Ref& index : d.indexes) {
            index = krv::fuzzing::write_dictionary(sample);
            if (index == Ref{}) return d;
        }
        // Every element of the world but the index elements holds a record.
        krv::DBEFOR();
        // The walk has no count to go by: it ends when DFIND leaves an error. That last error is
        // expected and is still pending after the loop, so it has to be taken before the
        // dictionary is handed out.
        for (;;) {
            krv::DFIND(krv::kDbDirectionForward, 1);
            if (krv::db_last_error() != 0) break;
            const Ref here = krv::fuzzing::here();
            if (here != d.indexes[0] && here != d.indexes[1]) d.definitions.push_back(here);
            krv::DRETUR();
        }
        krv::fuzzing::forget_error();
        d.ready = true;
        return d;
    }();
    return made;
}

// The length runs from 0 to most. A word is arbitrary when the draw before it is 0, otherwise it
// lies from -2 to 200, which gives believable counts and positions along with values just outside
// them.
std::vector<int32_t> words(FuzzInput& input, int32_t most) {
    std::vector<int32_t> w(static_cast<std::size_t>(input.small(0, most)));
    for (int32_t& x : w) x = input.small(0, 3) == 0 ? input.word() : input.small(-2, 200);
    return w;
}

// Overwrites the member's integer attribute with the input's words when the
// input says so.
void maybe_put(FuzzInput& input, int32_t attribute, int32_t most) {
    // A draw of 1, 2 or 3 leaves the attribute as it is, so one input can mix damaged attributes
    // with sound ones and get past the first check of a loader.
    if (input.small(0, 3) != 0) return;
    const std::vector<int32_t> w = words(input, most);
    // The length chooses the call: no words go to DRMUDA, one to the integer put, two or more to
    // the array put with their count. With most at 1, as for NTOL, the array put is never reached.
    if (w.empty()) {
        krv::DRMUDA(attribute);
    } else if (w.size() == 1) {
        krv::DPUTI(attribute, w[0]);
    } else {
        krv::DPUTIA(attribute, w, static_cast<int32_t>(w.size()));
    }
    // A put may be refused, and the pending error would make the kernel refuse the calls that
    // follow.
    krv::fuzzing::forget_error();
}

void damage(FuzzInput& input, const Dictionary& d) {
    for (const Ref& index : d.indexes) {
        krv::DGOTO(index);
        krv::DBEFOR();
        // The two members carry different attributes: the first QUA, HASH and VALS, the second
        // QUB, UKEYS and UREFS. Only NTOL is tried on both.
        for (int member = 0; member < 2; ++member) {
            krv::DFIND(krv::kDbDirectionForward, 1);
            if (krv::db_last_error() != 0) break;
            maybe_put(input, krv::name_code("NTOL"), 1);
            maybe_put(input, member == 0 ? krv::name_code("QUA") : krv::name_code("QUB"), 151);
            maybe_put(input, member == 0 ? krv::name_code("HASH") : krv::name_code("UKEYS"), 12);
            if (member == 0) maybe_put(input, krv::name_code("VALS"), 40);
            if (member == 1 && input.small(0, 3) == 0) {
                std::vector<int32_t> refs;
                for (int32_t i = input.small(0, 8); i > 0; --i) {
                    // The emptiness test must come before the remainder, which would otherwise
                    // divide by zero. With 7 definitions a draw of 100 picks entry 2. The other
                    // branch makes a reference of two arbitrary words.
                    const Ref r = input.small(0, 1) == 0 && !d.definitions.empty()
                                      ? d.definitions[static_cast<std::size_t>(input.small(0, 100)) % d.definitions.size()]
                                      : Ref{input.word(), input.word()};
                    refs.insert(refs.end(), r.begin(), r.end());
                }
                // The count is in references, not words: three references are six words and a
                // count of 3.
                krv::DPUTFA(krv::name_code("UREFS"), refs, static_cast<int32_t>(refs.size() / 2));
                krv::fuzzing::forget_error();
            }
            krv::DRETUR();
        }
    }
    for (const Ref& definition : d.definitions) {
        krv::DGOTO(definition);
        maybe_put(input, krv::name_code("CMDF"), 60);
    }
    krv::fuzzing::forget_error();
}

// Run after each load and again after the lookups of each resolved name, so a table spoilt by
// either is caught close to the call that did it.
void check_bounds() {
    const krv::UdaTables& t = krv::uda_tables();
    require(t.name_count >= 0 && t.name_count <= krv::kUdaMostNames, "the name count is within its bound");
    require(t.key_count >= 0 && t.key_count <= krv::kUdaMostKeys, "the key count is within its bound");
    // Positions count from 1, so a full table has its free position one past the last word.
    require(t.next_free >= 1 && t.next_free <= krv::kUdaCacheWords + 1, "table 3's free position is inside it");
    require(t.list_count >= 0 && t.list_count <= krv::kUdaMostOnType, "the element-type list is within its bound");
    for (const auto* index : {&t.index1, &t.index2}) {
        const int32_t count = index == &t.index1 ? t.name_count : t.key_count;
        if (count == 0) continue;
        // As the starts are sorted, testing the first and last bounds them all. With a count of 3,
        // starts of 1, 1, 3, 4 pass, 4 being one past the last entry, while a 5 fails. An empty
        // table is skipped above.
        require(std::is_sorted(index->begin(), index->end()) && index->front() >= 1 && index->back() <= count + 1,
                "the bucket starts lie inside their table");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Dictionary& d = dictionary();
    require(d.ready, "the scratch dictionary is made");
    FuzzInput input(data, size);
    damage(input, d);
    // Called once for each input, before the first load and not between the two, so that the
    // second LXLOAD merges into what the first one left.
    krv::LXINI2();
    for (std::size_t i = 0; i < d.indexes.size(); ++i) {
        krv::DGOTO(d.indexes[i]);
        krv::LXLOAD();
        krv::fuzzing::forget_error();
        check_bounds();
    }
    // WEIGH, a shortened WEIGHT, and X are not in the sample. Damaged names may still make any of
    // the five resolve or fail, so a refusal only moves on to the next.
    for (const char* name : {"TAG", "WEIGHT", "WEIGH", "RATED", "X"}) {
        const std::string text(name);
        const std::vector<int32_t> typed(text.begin(), text.end());
        int32_t type = 0;
        int32_t key = 0;
        if (!krv::LXNAME(typed, static_cast<int32_t>(typed.size()), type, key)) continue;
        int32_t position = 0;
        int32_t status = 0;
        krv::LXANY(key, position, status);
        krv::LXATT(kEqui, key, position, status);
        std::array<int32_t, 12> letters{};
        int32_t length = 0;
        int32_t index = 0;
        krv::LXANAM(key, letters, length, index, status);
        require(length >= 0 && length <= 12, "a name's length fits its letters");
        std::array<int32_t, 4> units{};
        // The count goes in as the room and comes back as the number given, so it is set anew for
        // each name. The statuses are not tested: a refusal is a fair answer to damaged words.
        int32_t count = static_cast<int32_t>(units.size());
        int32_t unit = 0;
        krv::LXUNIT(key, unit, units, count, status);
        require(count >= 0 && count <= static_cast<int32_t>(units.size()), "the units fit their room");
        check_bounds();
    }
    std::array<int32_t, 3> keys{};
    int32_t count = static_cast<int32_t>(keys.size());
    int32_t status = 0;
    krv::LXEATT(kPipe, keys, count, status);
    require(count >= 0 && count <= static_cast<int32_t>(keys.size()), "the keys fit their room");
    krv::fuzzing::forget_error();
    return 0;
}
