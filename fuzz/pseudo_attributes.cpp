// Computed attributes read database content they cannot trust: reals that
// are no numbers or far beyond a word, integer arrays that are no compiled
// form, references that loop back, members where p-points are looked for.
// On a small design tree made once, the input puts such values and then asks
// pseudo attributes of the build's dictionary through their typed getters,
// each with a qualifier and a wrt element from the input. Whatever was put,
// every answer keeps the caller's current element, its stacks and a clear
// kernel error, and a position that fails is the zero vector.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/getattlib/getter_statuses.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/objects/element_layer_bridges.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"
#include "system/memory/scratch_area.h"

using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDbno = 11;
using Ref = std::array<int32_t, 2>;

// world > /S1 SITE > /Z1 ZONE > /E1 EQUI > /X1 BOX, /E2 EQUI and
// /P1 PIPE > /B1 BRAN > /C1 ELBO, /B2 BRAN; with the pseudo attributes of
// the dictionary and their kinds.
struct Tree {
    std::vector<Ref> elements;
    std::vector<std::pair<int32_t, int32_t>> pseudo;
    bool ready = false;
};

int32_t property(int32_t attribute, int32_t code) {
    int32_t value = 0;
    int32_t status = 0;
    krv::ATAINT(attribute, code, value, status);
    return status == 0 ? value : 0;
}

Tree build_tree() {
    Tree tree;
    int32_t master = 0;
    if (!krv::fuzzing::new_design_database(kDbno, master)) return tree;
    if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return tree;
    tree.elements.push_back(current_element());
    for (const auto& [type, name] : {std::pair{"SITE", "/S1"}, std::pair{"ZONE", "/Z1"}, std::pair{"EQUI", "/E1"},
                                     std::pair{"BOX", "/X1"}}) {
        krv::fuzzing::make_named(krv::pack_name(type), name);
        tree.elements.push_back(current_element());
    }
    krv::db_return();
    krv::db_return();
    krv::fuzzing::make_named(krv::pack_name("EQUI"), "/E2");
    tree.elements.push_back(current_element());
    krv::db_return();
    for (const auto& [type, name] : {std::pair{"PIPE", "/P1"}, std::pair{"BRAN", "/B1"}, std::pair{"ELBO", "/C1"}}) {
        krv::fuzzing::make_named(krv::pack_name(type), name);
        tree.elements.push_back(current_element());
    }
    krv::db_return();
    krv::db_return();
    krv::fuzzing::make_named(krv::pack_name("BRAN"), "/B2");
    tree.elements.push_back(current_element());
    std::vector<int32_t> codes(5000);
    int32_t available = 0;
    int32_t status = 0;
    krv::ATALIS(1, codes, available, status);
    codes.resize(static_cast<std::size_t>(status == 0 ? std::clamp(available, 0, 5000) : 0));
    for (const int32_t code : codes) {
        const int32_t definition = property(code, krv::name_code("DEFI"));
        if (definition == 4 || definition == 5) tree.pseudo.emplace_back(code, property(code, krv::name_code("TYPE")));
    }
    krv::KRVPPG();
    krv::CATPPG();
    krv::fuzzing::forget_error();
    tree.ready = !tree.pseudo.empty();
    return tree;
}

const Tree& tree() {
    static const Tree built = build_tree();
    return built;
}

Ref element_of(FuzzInput& input) {
    const auto& elements = tree().elements;
    return elements[static_cast<std::size_t>(input.byte()) % elements.size()];
}

float real_of(FuzzInput& input) {
    switch (input.small(0, 7)) {
        case 0: return std::numeric_limits<float>::quiet_NaN();
        case 1: return std::numeric_limits<float>::infinity();
        case 2: return -std::numeric_limits<float>::infinity();
        case 3: return 3.0e9F;
        case 4: return static_cast<float>(krv::name_code("BRAN"));
        default: return static_cast<float>(input.small(-100, 100)) * 12.5F;
    }
}

// Puts one value the input chooses on one element of the tree; the kernel
// may refuse it.
void put_value(FuzzInput& input) {
    krv::DGOTO(element_of(input));
    krv::fuzzing::forget_error();
    switch (input.small(0, 5)) {
        case 0: {
            const std::array<float, 3> reals{real_of(input), real_of(input), real_of(input)};
            krv::db_put_real_array(input.byte() > 127 ? krv::name_code("POS") : krv::name_code("ORI"), reals, 3);
            break;
        }
        case 1: {
            std::vector<int32_t> words(static_cast<std::size_t>(input.small(1, 12)));
            for (int32_t& w : words) w = input.byte() > 200 ? input.word() : input.small(-3, 40);
            const std::array<int32_t, 4> codes{krv::name_code("GTXT"), krv::name_code("EXPTXT"),
                                               krv::name_code("DESP"), krv::name_code("PARA")};
            const int32_t code = codes[static_cast<std::size_t>(input.small(0, 3))];
            krv::db_put_int_array(input.byte() > 127 ? -code : code, words, static_cast<int32_t>(words.size()));
            break;
        }
        case 2: {
            // Heads and tails that name each other, or any element: chains
            // and cycles for the end and port walks.
            const Ref to = element_of(input);
            krv::db_put_reference(input.byte() > 127 ? krv::name_code("HREF") : krv::name_code("TREF"), to);
            break;
        }
        case 3: {
            const std::array<float, 4> reals{real_of(input), real_of(input), real_of(input), real_of(input)};
            krv::db_put_real_array(krv::name_code("DESP"), reals, 4);
            break;
        }
        case 4: krv::db_put_integer(krv::name_code("ARRI"), input.byte() > 200 ? input.word() : input.small(-2, 9));
            break;
        default:
            // A member where p-points are looked for, where the owner takes one.
            krv::db_create_element(krv::kDbDirectionFromEnd, input.byte() > 127 ? krv::pack_name("BOX")
                                                                                 : krv::pack_name("ELBO"));
            break;
    }
    krv::fuzzing::forget_error();
}

void ask(FuzzInput& input) {
    const auto& pseudo = tree().pseudo;
    const auto& [attribute, kind] = pseudo[static_cast<std::size_t>(input.byte() << 8 | input.byte()) % pseudo.size()];
    const Ref element = element_of(input);
    const int32_t qualifier = input.byte() > 220 ? input.word() : input.small(-1, 12);
    const Ref wrt = input.byte() > 127 ? element_of(input) : Ref{0, 0};
    const Ref start = element_of(input);
    krv::DGOTO(start);
    krv::fuzzing::forget_error();
    int32_t stacks_before = 0;
    krv::DQNSTK(stacks_before);
    int32_t status = -1;
    std::vector<int32_t> words(2000);
    std::vector<float> reals(krv::kGetterRealRoom);
    std::array<float, 3> three{7.0F, 7.0F, 7.0F};
    int32_t count = 0;
    switch (kind) {
        case 1: krv::GATINT(element, 0, attribute, 0, 0, qualifier, words, count, status); break;
        case 2: krv::GATREA(element, 0, attribute, 0, 0, qualifier, wrt, 0, reals, count, status); break;
        case 3: krv::GATLOG(element, 0, attribute, 0, 0, qualifier, words, count, status); break;
        case 4: krv::GATTXT(element, 0, attribute, qualifier, std::span<int32_t>(words).first(1000), count, status);
            break;
        case 5: {
            const krv::ScratchElement list(0, 0);
            if (input.byte() > 127) {
                krv::GATIDR(element, 0, attribute, qualifier, list.element(), count, status);
            } else {
                krv::GATREF(element, 0, attribute, 0, 0, qualifier, words, count, status);
            }
            break;
        }
        case 6: krv::GATWRH(element, 0, attribute, 0, 0, qualifier, std::span<int32_t>(words).first(1000), count,
                            status);
            break;
        case 7: krv::GATDIR(element, 0, attribute, qualifier, wrt, 0, three, status); break;
        case 8:
            krv::GATPOS(element, 0, attribute, qualifier, wrt, 0, three, status);
            if (status != 0) require(three[0] == 0.0F && three[1] == 0.0F && three[2] == 0.0F,
                                     "a position that fails is the zero vector");
            break;
        case 9: krv::GATORI(element, 0, attribute, qualifier, wrt, 0, three, status); break;
        default: return;
    }
    require(count >= 0 && count <= 2000, "the count stays within the room");
    require(krv::db_last_error() == 0, "no kernel error is left behind");
    int32_t stacks_after = 0;
    krv::DQNSTK(stacks_after);
    require(stacks_after == stacks_before, "no navigation stack is left behind");
    require(current_element() == start, "the current element comes back");
    krv::fuzzing::forget_error();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (!tree().ready) return 0;
    FuzzInput input(data, size);
    const int32_t puts = input.small(0, 6);
    for (int32_t i = 0; i < puts; ++i) put_value(input);
    for (int32_t asked = 0; asked < 12 && !input.empty(); ++asked) ask(input);
    return 0;
}
