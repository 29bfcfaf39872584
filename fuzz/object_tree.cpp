// The object trees of branches and spool drawings are built from whatever
// the databases hold: the input makes a scratch pipe of branches with
// components of any type the branch takes, their head, tail and connection
// references naming any of those elements, a nozzle, nothing or a reference
// of no element, and a spool drawing with groups and welds; then it runs a
// script of object operations over them (find, loading and unloading
// members, creations at the four places, includes, list moves and
// detachments, emptying the cache). No crash, leak or sanitizer report;
// every list walk ends; the kernel's current element and its number of
// stacks are those before each operation; the cache is empty once cleared.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"
#include "model/elements/objects/db_object.h"
#include "system/files/file_tokens.h"

using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;
using krv::name_code;

namespace {

// Both databases stay open together for the whole process, so their numbers must differ.
constexpr int32_t kDesignDbno = 16;
constexpr int32_t kSpoolDbno = 17;
using Ref = std::array<int32_t, 2>;

// What every input shares: the places where its elements are built, and the nozzle they may refer
// to. ready turns true only at the last step of the set-up, so any early return leaves it false
// and the first run stops on it.
struct Model {
    Ref zone{};
    Ref nozzle{};
    Ref spool_register{};
    bool ready = false;
};

// Makes the spool database in three steps: the template from the schema file, a new master file of
// that type, then the same file opened again by name. The creating token is closed before that
// second opening.
bool open_spooling() {
    const int32_t type = name_code("PAST");
    int32_t schema = 0;
    if (!krv::FHFIND(std::string(KRV_SCHEMA_DIR "/gorvir.dat"), "OLD,READ", "READONLY,DB,BL 512", schema)) return false;
    if (krv::db_open_template_db(type, schema) == 0) return false;
    int32_t created = 0;
    const std::string file = krv::fuzzing::scratch_directory().file("spool.db");
    if (!krv::FHFIND(file, "NEW,SHARED,MODIFY", "DB,BL 512", created)) return false;
    if (krv::db_create_master_db(kSpoolDbno, created, 1, type, 0, {}, 0) == 0) return false;
    krv::FHLOSE(created, "KEEP");
    int32_t master = 0;
    return krv::fuzzing::open_scratch_database(kSpoolDbno, "spool.db", master);
}

const Model& model() {
    // Runs once per process. Each input deletes what it built below the zone and the register, so
    // this record stays good for the next one.
    static const Model made = [] {
        Model m;
        int32_t master = 0;
        if (!krv::fuzzing::new_design_database(kDesignDbno, master)) return m;
        if (!krv::db_create_element(krv::kDbDirectionNoList, name_code("WORL"))) return m;
        krv::fuzzing::make_named(name_code("SITE"), "/S1");
        krv::fuzzing::make_named(name_code("ZONE"), "/Z1");
        // Read at once, because the next element made becomes the current one.
        m.zone = current_element();
        krv::fuzzing::make_named(name_code("EQUI"), "/E1");
        krv::fuzzing::make_named(name_code("NOZZ"), "/N1");
        m.nozzle = current_element();
        if (!open_spooling()) return m;
        // The new world goes into the database that is current, so the switch has to come before
        // it.
        krv::DSWIT(kSpoolDbno);
        if (!krv::db_create_element(krv::kDbDirectionNoList, name_code("WORL"))) return m;
        krv::fuzzing::make_named(name_code("ISOREG"), "/R1");
        m.spool_register = current_element();
        krv::fuzzing::forget_error();
        m.ready = true;
        return m;
    }();
    return made;
}

// The branch's member types and a few it does not take.
constexpr std::array<int32_t, 31> kComponentTypes{
    name_code("ATTA"), name_code("FBLI"), name_code("CLOS"), name_code("CAP"),  name_code("COUP"), name_code("CROS"),
    name_code("DUCT"), name_code("FILT"), name_code("FTUB"), name_code("VFWA"), name_code("INST"), name_code("OLET"),
    name_code("REDU"), name_code("SHU"),  name_code("PCOM"), name_code("TEE"),  name_code("VTWA"), name_code("TRAP"),
    name_code("UNIO"), name_code("VALV"), name_code("VENT"), name_code("WELD"), name_code("BEND"), name_code("ELBO"),
    name_code("FLAN"), name_code("GASK"), name_code("LJSE"), name_code("BOX"),  name_code("BRAN"), name_code("NOZZ"),
    name_code("SITE")};
constexpr std::array<int32_t, 9> kSpoolTypes{name_code("SPOOL"),  name_code("FIELD"), name_code("SPLTMP"),
                                             name_code("WLDGRP"), name_code("JNTGRP"), name_code("RWELD"),
                                             name_code("IWELD"),  name_code("AWELD"),  name_code("IJOINT")};

// An element of the type made last in the current element's list; it stays
// current when it was made.
bool made(int32_t type, std::vector<Ref>& elements) {
    // A refusal is an ordinary outcome, for instance for a type the current element does not take:
    // the error is cleared, the list stays as it was and the run goes on.
    if (!krv::db_create_element(krv::kDbDirectionFromEnd, type)) {
        krv::fuzzing::forget_error();
        return false;
    }
    elements.push_back(current_element());
    return true;
}

// Picks past the end of the list stand for the special cases. With 5 elements, 0 to 4 give an
// element, 5 the nozzle, 6 the null reference and 7 an invented one; with none, 0 to 2 give the
// three special cases.
Ref any_of(FuzzInput& input, const std::vector<Ref>& elements, const Model& m) {
    const int32_t pick = input.small(0, static_cast<int32_t>(elements.size()) + 2);
    if (pick < static_cast<int32_t>(elements.size())) return elements[static_cast<std::size_t>(pick)];
    if (pick == static_cast<int32_t>(elements.size())) return m.nozzle;
    if (pick == static_cast<int32_t>(elements.size()) + 1) return Ref{};
    return Ref{input.small(1, 9000), input.small(1, 200)};
}

void put_reference(std::string_view attribute, const Ref& reference) {
    // The result is not checked, since the random element may not take the attribute or the
    // reference; only the error is cleared.
    krv::DPUTF(krv::pack_name(attribute), reference);
    krv::fuzzing::forget_error();
}

// Deletes the current element after its members, deepest first.
void delete_tree() {
    while (krv::db_move_down(krv::kDbDirectionFromStart, 1) != 0) delete_tree();
    // The move down that found no more members ended the loop; its error is cleared before the
    // deletion. The loop in the caller relies on the deletion leaving the owner current, so that
    // the next move down finds the next member.
    krv::fuzzing::forget_error();
    krv::db_delete_element();
    krv::fuzzing::forget_error();
}

// The scratch data of one input: a pipe and a spool drawing.
std::vector<Ref> build(FuzzInput& input, const Model& m, Ref& pipe, Ref& drawing) {
    // Collects every element made, in order of making. References and operations pick from this
    // list, so a refused element never appears in it.
    std::vector<Ref> elements;
    krv::DGOTO(m.zone);
    // Without a pipe the list is empty and both output references stay null, which the caller's
    // clean-up skips.
    if (!made(name_code("PIPE"), elements)) return elements;
    pipe = elements.back();
    std::vector<Ref> branches;
    const int32_t branch_count = input.small(1, 3);
    for (int32_t b = 0; b < branch_count; ++b) {
        // Making a branch or a component leaves it current, so each new branch starts again from
        // the pipe.
        krv::DGOTO(pipe);
        if (!made(name_code("BRAN"), elements)) continue;
        branches.push_back(elements.back());
        const int32_t components = input.small(0, 6);
        for (int32_t c = 0; c < components; ++c) {
            // Back to the branch each time, or the next component would be made below the last
            // one. Refused types are skipped, so a branch may end with fewer components than were
            // drawn.
            krv::DGOTO(branches.back());
            made(kComponentTypes[static_cast<std::size_t>(input.small(0, kComponentTypes.size() - 1))], elements);
        }
    }
    // A second pass, once all branches stand, so that a head or tail can also name an element of a
    // later branch, or its own branch.
    for (const Ref& branch : branches) {
        krv::DGOTO(branch);
        put_reference("HREF", any_of(input, elements, m));
        put_reference("TREF", any_of(input, elements, m));
    }
    for (const Ref& element : elements) {
        // Only a draw of 0 out of 0 to 2 goes on, so some elements keep no connections. The pipe
        // and the branches take part as well as the components.
        if (input.small(0, 2) != 0) continue;
        krv::DGOTO(element);
        put_reference("CREF", any_of(input, elements, m));
        std::vector<int32_t> words;
        const int32_t count = input.small(0, 4);
        for (int32_t i = 0; i < count; ++i) {
            const Ref r = any_of(input, elements, m);
            words.insert(words.end(), r.begin(), r.end());
        }
        // The count is in references, not words: 3 references fill 6 words. A count of 0 hands
        // over an empty array.
        krv::DPUTFA(name_code("CRFA"), words, count);
        krv::fuzzing::forget_error();
    }
    // The drawing is made after the reference passes, so no pipe element is given a reference to a
    // spool element made here.
    krv::DGOTO(m.spool_register);
    if (made(name_code("SPLDRG"), elements)) {
        drawing = elements.back();
        std::vector<Ref> owners{drawing};
        const int32_t members = input.small(0, 8);
        for (int32_t i = 0; i < members; ++i) {
            // Each member made becomes a possible owner, so the tree may be flat or up to 8 levels
            // deep below the drawing.
            krv::DGOTO(owners[static_cast<std::size_t>(input.small(0, static_cast<int32_t>(owners.size()) - 1))]);
            if (made(kSpoolTypes[static_cast<std::size_t>(input.small(0, kSpoolTypes.size() - 1))], elements)) {
                owners.push_back(elements.back());
            }
        }
    }
    krv::fuzzing::forget_error();
    return elements;
}

// Answers null when the list is empty, and callers also allow for null from the find itself. The
// flag passed to find is true for one draw in four.
DB_Object* object_of(FuzzInput& input, const std::vector<Ref>& elements) {
    if (elements.empty()) return nullptr;
    const Ref& r = elements[static_cast<std::size_t>(input.small(0, static_cast<int32_t>(elements.size()) - 1))];
    return DB_Object::find(DB_Ref(r[0], r[1]), input.small(0, 3) == 0);
}

// A member of the object, or null.
DB_Object* member_of(FuzzInput& input, const DB_Object* owner) {
    if (owner == nullptr) return nullptr;
    // Draws beyond the list's end give null on purpose: with 3 members, 0 to 2 give a member and 3
    // to 8 give null, so the list operations also meet null arguments.
    int32_t steps = input.small(0, 8);
    DB_Object* member = owner->firstMember();
    while (member != nullptr && steps-- > 0) member = member->nextMember();
    return member;
}

void walk_ends(const DB_Object* owner) {
    if (owner == nullptr) return;
    // A member list should not be longer than the number of cached objects, so a walk that passes
    // this bound is going round in a circle.
    const std::size_t bound = DB_Object::cachedObjectCount() + 1;
    std::size_t steps = 0;
    for (const DB_Object* m = owner->firstMember(); m != nullptr; m = m->nextMember()) {
        require(++steps <= bound, "a member walk ends");
    }
}

void operate(FuzzInput& input, const std::vector<Ref>& elements) {
    // The object is picked before the operation, and a null one turns cases 1 to 8 into no
    // operation; the walk at the end is still made.
    DB_Object* object = object_of(input, elements);
    switch (input.small(0, 9)) {
        case 0: break;
        case 1:
            if (object != nullptr) object->loadMembers();
            break;
        case 2:
            if (object != nullptr) object->unloadMembers();
            break;
        case 3:
            if (object != nullptr) {
                const auto place = static_cast<DB_Object::MemberPlace>(input.small(0, 3));
                object->createMember(kComponentTypes[static_cast<std::size_t>(input.small(0, kComponentTypes.size() - 1))],
                                     place);
            }
            break;
        case 4:
            // Any object may be handed in, including the owner itself, one from the other tree, or
            // null.
            if (object != nullptr) object->includeMember(object_of(input, elements));
            break;
        case 5:
            if (object != nullptr) object->moveMemberAfter(member_of(input, object), member_of(input, object));
            break;
        case 6:
            // The second argument comes from all the elements, so it need not be a member of this
            // object.
            if (object != nullptr) object->moveMemberBefore(member_of(input, object), object_of(input, elements));
            break;
        case 7:
            if (object != nullptr) object->detachMembersBetween(member_of(input, object), member_of(input, object));
            break;
        case 8:
            if (object != nullptr) object->reorderElementAfter(member_of(input, object), member_of(input, object));
            break;
        default:
            // Object pointers fetched earlier must not be used after this, so the case returns
            // without touching them.
            DB_Object::clearCache();
            require(DB_Object::cachedObjectCount() == 0, "the cache is empty once cleared");
            return;
    }
    // Picks afresh, so the walk may cover another list than the one just changed.
    walk_ends(object_of(input, elements));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Model& m = model();
    require(m.ready, "the scratch databases are made");
    FuzzInput input(data, size);
    DB_Object::clearCache();
    Ref pipe{};
    Ref drawing{};
    const std::vector<Ref> elements = build(input, m, pipe, drawing);
    // build ends in the spool database; the operations start from a known element in the design
    // database instead.
    krv::DGOTO(m.zone);
    for (int operations = 0; operations < 24 && !input.empty(); ++operations) {
        // Both values are taken outside operate(), so its look-ups and its closing walk are held
        // to the rule as well as the operation itself.
        const Ref before = current_element();
        int32_t stacks_before = 0;
        krv::DQNSTK(stacks_before);
        operate(input, elements);
        int32_t stacks_after = 0;
        krv::DQNSTK(stacks_after);
        require(current_element() == before, "the current element is kept");
        require(stacks_after == stacks_before, "no stack is left behind");
    }
    // Cleared ahead of the deletions below, so no cached object outlives its element.
    DB_Object::clearCache();
    require(DB_Object::cachedObjectCount() == 0, "the cache is empty once cleared");
    for (const Ref& top : {pipe, drawing}) {
        if (top == Ref{}) continue;
        krv::DGOTO(top);
        // Deletes only if the move really arrived; otherwise delete_tree() would take whatever was
        // current, such as the shared zone with all below it.
        if (krv::fuzzing::current_element() == top) delete_tree();
    }
    krv::fuzzing::forget_error();
    return 0;
}
