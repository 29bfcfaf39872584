// Picks come from the views with words of any sign, and the database the
// wrappers walk may hold any references: the input makes a scratch design
// database of branches with random components, ends, connections and
// positions, a hanger, section planes with vertices and a structure whose
// HIER names random elements, then a list of picked word pairs with random
// signs. Each pair goes through every factory (automatic, equipment editor
// below a random element, IDL, section planes, forwarding), and each wrapper
// through the walks, legs, linked and associated objects, bores and
// orientation. Nothing may crash, leak or walk without end, and the current
// element and the navigation stack stay as they were.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/current_element_calls.h"
#include "fuzz/design_database.h"
#include "fuzz/element_building.h"
#include "fuzz/fuzz_input.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

using krv::fuzzing::back;
using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::member;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDbno = 12;
// Far more steps than any walk of the input's small branches takes.
constexpr int kLongestWalk = 400;
using Ref = std::array<int32_t, 2>;

// The references stay zero and ready stays false when the database or its WORL cannot be made;
// each input then returns at once.
struct Zone {
    Ref zone{};
    Ref site{};
    bool ready = false;
};

// Built on the first input and shared by all later ones, which find their way back through the two
// stored references. Each reference is read right after its element is made, while that element is
// still current.
const Zone& zone() {
    static const Zone made = [] {
        Zone z;
        int32_t master = 0;
        if (!krv::fuzzing::new_design_database(kDbno, master)) return z;
        if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return z;
        krv::fuzzing::make_named(krv::name_code("SITE"), "/S1");
        z.site = current_element();
        krv::fuzzing::make_named(krv::name_code("ZONE"), "/Z1");
        z.zone = current_element();
        krv::KRVPPG();
        z.ready = true;
        return z;
    }();
    return made;
}

float value(FuzzInput& input) {
    const uint8_t kind = input.byte();
    // Kinds below 220 give plain sizes from -2500 to 2975 in steps of 25, with kind 100 giving 0.
    // The rest pick a special value by remainder: 222 gives NaN, 220 gives 1e-7.
    if (kind < 220) return static_cast<float>(kind) * 25.0F - 2500.0F;
    switch (kind % 6) {
        case 0:
            return std::numeric_limits<float>::quiet_NaN();
        case 1:
            return std::numeric_limits<float>::infinity();
        case 2:
            return 1e30F;
        case 3:
            return 0.0F;
        case 4:
            return 1e-7F;
        default: {
            const int32_t word = input.word();
            float raw = 0.0F;
            // The bits are copied, not converted, so the word can become any float, including tiny
            // values and other NaN patterns.
            std::memcpy(&raw, &word, sizeof raw);
            return raw;
        }
    }
}

void put_reals(FuzzInput& input, const char* attribute, int32_t count) {
    krv::fuzzing::put_reals(attribute, count, [&] { return value(input); });
}

// A reference attribute naming one of the elements made so far, or any
// words.
void put_reference(FuzzInput& input, const char* attribute, const std::vector<Ref>& made) {
    // Both words are read even when an element replaces them. The list already holds the element
    // being filled, so a reference may name its own element or one that refers back, and walks may
    // meet circles.
    Ref target{input.word(), input.word()};
    if (!made.empty() && input.byte() < 200) target = made[input.byte() % made.size()];
    krv::db_put_reference(krv::pack_name(attribute), target);
    krv::fuzzing::forget_error();
}

void branch(FuzzInput& input, std::vector<Ref>& made) {
    if (!member("BRAN")) return;
    // Listed before its attributes are put, so that its own HREF and TREF can name it. References
    // can reach only elements made earlier in the same input.
    made.push_back(current_element());
    put_reals(input, "HPOS", 3);
    put_reals(input, "HDIR", 3);
    put_reals(input, "TPOS", 3);
    put_reals(input, "TDIR", 3);
    put_reals(input, "HBOR", 1);
    put_reals(input, "TBOR", 1);
    if (input.byte() > 128) put_reference(input, "HREF", made);
    if (input.byte() > 128) put_reference(input, "TREF", made);
    static const char* const types[] = {"ELBO", "TEE", "FLAN", "VALV", "GASK", "REDU", "BEND", "ATTA"};
    const int32_t components = input.small(0, 8);
    for (int32_t c = 0; c < components; ++c) {
        // A refused component has not become current, so the loop goes on without back(), which
        // would leave the branch and put later components in the wrong list.
        if (!member(types[input.small(0, 7)])) continue;
        made.push_back(current_element());
        put_reals(input, "POS", 3);
        if (input.byte() > 100) put_reals(input, "ORI", 3);
        // A count of 1 is put as a single real and 2 to 5 as an array, so both kinds of put are
        // tried on the same attribute.
        if (input.byte() > 150) put_reals(input, "RANANG", input.small(1, 5));
        if (input.byte() > 150) put_reals(input, "RANRAD", input.small(1, 5));
        if (input.byte() > 180) put_reference(input, "CREF", made);
        if (input.byte() > 200) put_reference(input, "CRFA", made);
        back();
    }
    back();
}

void hanger(FuzzInput& input, std::vector<Ref>& made) {
    if (!member("REST")) return;
    // HANG and its ATTA members join the list for references and picks; the REST above them does
    // not. Each back() stands inside the test of the member it leaves, so a refused HANG still
    // leaves REST current for the last one.
    if (member("HANG")) {
        made.push_back(current_element());
        put_reals(input, "HPOS", 3);
        put_reals(input, "TPOS", 3);
        const int32_t attachments = input.small(0, 3);
        for (int32_t a = 0; a < attachments && member("ATTA"); ++a) {
            made.push_back(current_element());
            put_reals(input, "POS", 3);
            back();
        }
        back();
    }
    back();
}

void planes(FuzzInput& input, std::vector<Ref>& made) {
    if (!member("PLLB")) return;
    static const char* const types[] = {"SPLA", "FPLA", "PPLA"};
    const int32_t count = input.small(0, 3);
    for (int32_t p = 0; p < count; ++p) {
        const char* type = types[input.small(0, 2)];
        if (!member(type)) continue;
        made.push_back(current_element());
        put_reals(input, "POS", 3);
        put_reals(input, "NORM", 3);
        put_reals(input, "DIR", 3);
        // Only SPLA gets vertices; for the other types no byte is read here, so the input's later
        // bytes are used differently depending on the type.
        const int32_t vertices = std::string_view(type) == "SPLA" ? input.small(0, 4) : 0;
        for (int32_t v = 0; v < vertices && member("WPOS"); ++v) {
            made.push_back(current_element());
            put_reals(input, "POS", 3);
            back();
        }
        back();
    }
    back();
}

// Every walk and list a wrapper offers, all deleted again.
void exercise(MUVO_Element& wrapper) {
    for (const bool forward : {true, false}) {
        // Both directions start from the wrapper itself, not from where the forward walk ended. In
        // the loop, the neighbour is asked for before reset deletes the wrapper that gives it, so
        // one walked wrapper is held between steps.
        std::unique_ptr<MUVO_Element> at(forward ? wrapper.nextElement() : wrapper.prevElement());
        int steps = 0;
        while (at != nullptr && ++steps < kLongestWalk) at.reset(forward ? at->nextElement() : at->prevElement());
    }
    MUVO_ElementList list;
    wrapper.getAssociatedObjects(list);
    wrapper.getConnected(list);
    static_cast<void>(wrapper.getOrientation());
    // Legs, linked objects, bores and the radius and angle checks belong to pipe elements, so
    // other wrappers skip this part.
    if (auto* pipe = dynamic_cast<MUVO_PipeElement*>(&wrapper)) {
        MUVO_ElementList leg;
        pipe->getLegItems(leg);
        MUVO_ElementList linked;
        pipe->getLinkedObjects(linked);
        static_cast<void>(pipe->getABOR());
        static_cast<void>(pipe->getLBOR());
        double radius = 0.0;
        static_cast<void>(pipe->getValidRadius(radius));
        static_cast<void>(pipe->isValidAngle(90.0));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Zone& z = zone();
    if (!z.ready) return 0;
    FuzzInput input(data, size);
    krv::DGOTO(z.zone);
    krv::fuzzing::forget_error();
    std::vector<Ref> made;
    Ref pipe{};
    if (member("PIPE")) {
        pipe = current_element();
        made.push_back(pipe);
        const int32_t branches = input.small(1, 3);
        // The branches come first, while made holds only the pipe and its parts, so their
        // references cannot name a hanger or a plane. The structure comes last and can name any
        // listed element.
        for (int32_t b = 0; b < branches; ++b) branch(input, made);
        back();
    }
    // Each builder starts from a fixed owner instead of relying on the back() calls before it: the
    // zone for the hanger and the structure, the site for the planes.
    krv::DGOTO(z.zone);
    krv::fuzzing::forget_error();
    hanger(input, made);
    krv::DGOTO(z.site);
    krv::fuzzing::forget_error();
    planes(input, made);
    krv::DGOTO(z.zone);
    krv::fuzzing::forget_error();
    Ref structure{};
    if (member("STRU")) {
        structure = current_element();
        std::vector<int32_t> named;
        const int32_t count = input.small(0, 4);
        // The test for an empty list guards the remainder below, which would otherwise divide by
        // zero when nothing could be made.
        for (int32_t i = 0; i < count && !made.empty(); ++i) {
            const Ref& one = made[input.byte() % made.size()];
            named.insert(named.end(), one.begin(), one.end());
        }
        if (!named.empty()) {
            // The references lie flat as word pairs, so the count is half the length: three
            // elements give 6 words and a count of 3.
            krv::db_put_ref_array(krv::pack_name("HIER"), named, static_cast<int32_t>(named.size() / 2));
            krv::fuzzing::forget_error();
        }
        back();
    }

    krv::DGOTO(z.zone);
    krv::fuzzing::forget_error();
    // Taken after all building and before the first factory call, so that only the factories and
    // wrappers can cause a difference in the checks at the end.
    int32_t stacks_before = 0;
    krv::DQNSTK(stacks_before);
    const Ref current_before = current_element();

    MUVO_Auto_ElementFactory automatic;
    MUVO_EE_ElementFactory editor;
    MUVO_IDL_ElementFactory idl;
    MUVO_SP_ElementFactory sections;
    MUVO_Tellan_ElementFactory forwarding;
    // Forwarding is tried with no target as well as with three of the factories; the editor and
    // the forwarding factory itself are not among them.
    MUVO_ElementFactory* targets[] = {nullptr, &automatic, &idl, &sections};
    forwarding.setCurrentFactory(targets[input.small(0, 3)]);
    if (!made.empty()) {
        const Ref top = made[input.byte() % made.size()];
        // The factory is a setting of the whole class, so it is set before the first wrapper is
        // made.
        MUVO_Element::setFactory(&automatic);
        const std::unique_ptr<MUVO_Element> top_wrapper(automatic.asMUVOElement(top.data()));
        editor.setTopLevelElement(top_wrapper.get());
    }
    MUVO_ElementFactory* factories[] = {&automatic, &editor, &idl, &sections, &forwarding};

    const int32_t picks = input.small(0, 12);
    for (int32_t p = 0; p < picks; ++p) {
        Ref words{input.word(), input.word()};
        // About six picks in seven name a listed element, with either word's sign turned: signs of
        // 2 makes (12, 345) into (12, -345). The others keep the two raw words, which need not
        // name anything.
        if (!made.empty() && input.byte() < 220) {
            words = made[input.byte() % made.size()];
            const uint8_t signs = input.byte();
            if ((signs & 1) != 0) words[0] = -words[0];
            if ((signs & 2) != 0) words[1] = -words[1];
        }
        for (MUVO_ElementFactory* factory : factories) {
            // Set again on each pass, since the setting would otherwise still be the factory of
            // the pass before.
            MUVO_Element::setFactory(factory);
            MUVO_ElementList list;
            std::unique_ptr<MUVO_Element> picked(factory->asSignificantElements(words.data(), NOUN_WORL, list));
            if (picked != nullptr) exercise(*picked);
            std::unique_ptr<MUVO_Element> plain(factory->asMUVOElement(words.data()));
            if (plain != nullptr) {
                exercise(*plain);
                // A list of its own, because the first list is still to be gone through below.
                MUVO_ElementList members;
                factory->asSignificantElements(plain.get(), members);
            }
            for (MUVO_Element* each = list.getFirst(); each != nullptr; each = list.getNext()) {
                // The list keeps its own wrappers; only the copy is owned here and deleted after
                // its walks.
                std::unique_ptr<MUVO_Element> copy(each->objectCopy());
                if (copy != nullptr) exercise(*copy);
            }
        }
    }
    // The factories are locals of this call, so the class must not keep a pointer to one when the
    // next input starts.
    MUVO_Element::setFactory(nullptr);
    editor.setTopLevelElement(nullptr);

    int32_t stacks_after = 0;
    krv::DQNSTK(stacks_after);
    // Checked before the clean-up below, whose DGOTO calls and deletions move the current element
    // themselves.
    require(stacks_after == stacks_before, "no navigation stack is left behind");
    require(current_element() == current_before, "the current element stays");

    for (const Ref& top : {pipe, structure}) {
        // A zero first word means the element was refused and its reference never filled, so there
        // is nothing to go to or delete.
        if (top[0] == 0) continue;
        krv::DGOTO(top);
        krv::db_delete_element();
        krv::fuzzing::forget_error();
    }
    krv::DGOTO(z.zone);
    krv::fuzzing::forget_error();
    if (member("REST")) {
        krv::db_delete_element();
        krv::fuzzing::forget_error();
    }
    return 0;
}
