// Element identifier blocks as compiled code streams may hold them: items in
// the shapes the identification actions write, with damaged words, counts and
// lengths among them, evaluated on a small design tree and written as text.
// Whatever the words, the evaluator must answer a status, and every failure
// and every look must leave the current element and its stack as they were.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/kernel_start.h"
#include "fuzz/scratch_directory.h"
#include "language/values/element_identifiers.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

// Evaluates generated identifier blocks against one small design database that is built on first
// use and then shared by all inputs. Each run picks a start element and a direction, generates a
// block, moves to the start and evaluates the block there. The stack count and current element are
// then compared with those from before, and the same block is turned into text. Since the tree
// outlives a run, position and pending errors are reset around each evaluation.
constexpr int32_t kDbno = 11;
using Ref = std::array<int32_t, 2>;

// The tree: world > /S1 SITE > /Z1 ZONE > /E1, /E2 and one unnamed EQUI.
struct Tree {
    // In order of creation, with the world first: six references once the tree is ready.
    std::vector<Ref> elements;
    bool ready = false;
};

// Reading the reference also clears the kernel's pending error, so a check that calls this leaves
// no error for the next kernel call.
Ref current() {
    Ref reference{};
    krv::DGETF(krv::name_code("REF"), reference);
    krv::fuzzing::forget_error();
    return reference;
}

// The new element becomes the current one, which is why its reference can be read straight after.
// The next creation therefore goes below it unless db_return comes first.
bool make(const char* type, const char* name, Tree& tree) {
    if (!krv::db_create_element(krv::kDbDirectionFromEnd, krv::pack_name(type))) return false;
    if (name != nullptr) {
        int32_t characters = 0;
        if (!krv::db_put_name_table(krv::name_code("NAME"), name, characters)) return false;
    }
    tree.elements.push_back(current());
    return true;
}

Tree build_tree() {
    // Each early return leaves ready false, and the target then passes over its inputs instead of
    // reporting a failure.
    Tree tree;
    krv::fuzzing::start_kernel(200);
    int32_t status = -1;
    krv::MROPEN("/" KRV_MESSAGE_FILE, status);
    krv::ATTOPE("/" KRV_ATTLIB_FILE, status);
    if (status != 0) return tree;
    int32_t schema = 0;
    if (!krv::FHFIND(KRV_SCHEMA_DIR "/krvvir.dat", "OLD,READ", "READONLY,DB,BL 512", schema)) return tree;
    const int32_t korval = krv::name_code("KORV");
    if (!krv::db_open_template_db(korval, schema)) return tree;
    const std::string path = krv::fuzzing::scratch_directory().file("design.db");
    int32_t created = 0;
    if (!krv::FHFIND(path, "NEW,SHARED,MODIFY", "DB,BL 512", created)) return tree;
    if (!krv::db_create_master_db(kDbno, created, 1, korval, 0, {}, 0)) return tree;
    // The new file is closed here and found again as an old one, because the write database is
    // opened on a fresh token.
    krv::FHLOSE(created, "KEEP");
    int32_t master = 0;
    if (!krv::FHFIND(path, "OLD,SHARED,MODIFY", "DB,BL 512", master)) return tree;
    const std::array<int32_t, 1> extracts{1};
    const std::array<int32_t, 1> tokens{master};
    if (!krv::db_open_write_db(kDbno, 0, extracts, tokens, 1)) return tree;
    if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return tree;
    tree.elements.push_back(current());
    if (!make("SITE", "/S1", tree) || !make("ZONE", "/Z1", tree) || !make("EQUI", "/E1", tree)) return tree;
    // Steps back up from /E1 to the zone, so that /E2 becomes its sibling and not its child.
    krv::db_return();
    if (!make("EQUI", "/E2", tree)) return tree;
    krv::db_return();
    if (!make("EQUI", nullptr, tree)) return tree;
    krv::fuzzing::forget_error();
    tree.ready = true;
    return tree;
}

const Tree& tree() {
    // Built once per process; a failed build is kept too and not tried again.
    static const Tree built = build_tree();
    return built;
}

// A count, length or type word: mostly small, now and then any word.
int32_t number(FuzzInput& input) {
    // Below 220 the byte gives -4 to 35, for example 45 % 40 - 4 = 1; the other 36 byte values
    // take a whole word from the input.
    const uint8_t kind = input.byte();
    return kind < 220 ? static_cast<int32_t>(kind % 40) - 4 : input.word();
}

// The block starts with its length and a word from 0 to 3, and the items follow. Most items put
// their operands first and their kind last, so the name /S1 becomes 47 83 49 3 4: three
// characters, their count, the kind.
std::vector<int32_t> block_from(FuzzInput& input) {
    static const std::array<const char*, 6> kTypes{"SITE", "ZONE", "EQUI", "WORL", "BOX", "TUBI"};
    static const std::array<const char*, 4> kNames{"/S1", "/Z1", "/E1", "/NOSUCH"};
    std::vector<int32_t> words{0, input.small(0, 3)};
    for (int32_t items = input.small(0, 8); items > 0 && !input.empty(); --items) {
        const int32_t kind = input.small(0, 40);
        switch (kind) {
            case 3: {
                const auto& elements = tree().elements;
                // The modulo needs a tree with elements, so the target checks ready before it
                // generates a block.
                const Ref r = elements[static_cast<std::size_t>(input.byte()) % elements.size()];
                const bool damaged = input.byte() > 200;
                words.insert(words.end(), {damaged ? number(input) : r[0], damaged ? number(input) : r[1], 3});
                break;
            }
            case 4: {
                const std::string name = kNames[input.byte() % kNames.size()];
                for (const char c : name) words.push_back(c);
                // Now and then the count disagrees with the characters actually written before it.
                words.push_back(input.byte() > 220 ? number(input) : static_cast<int32_t>(name.size()));
                words.push_back(4);
                break;
            }
            case 5: words.insert(words.end(), {0, 34, krv::name_code("OWNER"), number(input), 5}); break;
            case 6: words.insert(words.end(), {krv::pack_name(kTypes[input.byte() % kTypes.size()]), 6}); break;
            case 7: words.insert(words.end(), {number(input), 7}); break;
            case 22: {
                // Here 6 stands before its type word, not after it as in the case above.
                words.insert(words.end(), {6, krv::pack_name("EQUI"), 23, input.small(25, 33)});
                if (input.byte() > 128) words.insert(words.end(), {26, 1});
                words.push_back(22);
                break;
            }
            case 35:
            case 36:
            case 37:
            case 38: {
                // Up to three operands, then their count, then the kind: two operands of kind 36
                // give a, b, 2, 36. The count is sometimes replaced.
                const int32_t n = input.small(0, 3);
                for (int32_t i = 0; i < n; ++i) words.push_back(number(input));
                words.insert(words.end(), {input.byte() > 220 ? number(input) : n, kind});
                break;
            }
            // Lets in words that no other case writes as a kind, such as negative ones.
            case 0: words.push_back(number(input)); break;
            // A bare kind with no operands of its own, so the words before it belong to an earlier
            // item or to the block's start.
            default: words.push_back(kind); break;
        }
    }
    // The length counts itself and the second word: a block holding only the name /S1 has 2 + 5 =
    // 7. The damaged length below may be negative or exceed the words present.
    words[0] = static_cast<int32_t>(words.size());
    if (input.byte() > 230) words[0] = number(input);
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Tree& t = tree();
    if (!t.ready) return 0;
    FuzzInput input(data, size);
    const Ref start = t.elements[static_cast<std::size_t>(input.byte()) % t.elements.size()];
    const bool tube = (input.byte() & 1) != 0;
    if ((input.byte() & 1) != 0) krv::BACKWA(); else krv::FORWAR();
    const std::vector<int32_t> block = block_from(input);

    // The previous input may have moved the current element, so every run sets it again, and any
    // error is dropped before the evaluation.
    krv::DGOTO(start);
    krv::fuzzing::forget_error();
    int32_t stacks_before = 0;
    krv::DQNSTK(stacks_before);
    Ref found{};
    int32_t type = 0;
    int32_t status = 0;
    krv::IDEVSF(block, tube, found, type, status);
    int32_t stacks_after = 0;
    krv::DQNSTK(stacks_after);
    require(stacks_after == stacks_before, "no navigation stack is left behind");
    // Only a second word of 1 lets a successful evaluation move the current element; with 0, 2 or
    // 3 it is a look and must stay at the start.
    const bool navigated = status == 0 && block.size() >= 2 && block[1] == 1;
    if (!navigated) require(current() == start, "a failure or a look leaves the current element");
    if (status != 0) require(found == Ref{} && type == 0, "a failure answers no element");

    std::array<char, 300> text{};
    int32_t length = 0;
    // This call overwrites status, so the checks on the evaluation have to come before it. The
    // room offered is at most 255 characters, within the 300 of the array.
    krv::IDRTXT(block, text, static_cast<int32_t>(input.small(0, 255)), length, status);
    require(length >= 0 && length <= 255, "the text stays in its room");
    krv::fuzzing::forget_error();
    return 0;
}
