// The specification search over specifications made from the input in a
// catalogue database of the build's schema (made once per process in the
// scratch directory): selectors and components nested up to five deep with
// any questions, qualifiers, defaults, keywords, ranges and texts, notes
// among them, and up to 24 answers offered before the search. Whatever the
// tree, the search answers one of its statuses, never holds more than 20
// answers, and leaves no saved stack behind.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/kernel_start.h"
#include "model/catalogue/specification_search.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace {

using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;
using krv::name_code;

constexpr int32_t kDbno = 2;
constexpr int32_t kCatalogueType = name_code("CATA");
// Selectors ask from this table and answers are offered from it too, so the two often meet. The
// draws in ask and answers use the fixed bounds 0 to 5, which must change with its length.
constexpr std::array<int32_t, 6> kQuestions{name_code("TYPE"), name_code("PBOR"), name_code("HBOR"),
                                            name_code("ANGL"), name_code("STYP"), name_code("SHOP")};
// Drawn with the fixed bounds 0 to 8 in three places, so a text added here is not reached until
// those bounds grow.
constexpr std::array<std::string_view, 9> kTexts{"", "SEARCH", "NODEF", "ALL", "ANY", "SR", "TRUE", "FIELD", "1X"};
// The complete list the search may answer with: a status missing here fails the run, so a new one
// in the search must be added.
constexpr std::array<int32_t, 9> kStatuses{0, 51, 52, 55, 64, 65, 66, 501, 502};

// Filled once by set_up and then shared by all inputs of the process; master is the token of the
// open database file and world is the element each run builds under.
struct Catalogue {
    int32_t master = 0;
    std::array<int32_t, 2> world{};
};

Catalogue& catalogue() {
    static Catalogue record;
    return record;
}

// Each step needs the ones before it: the kernel and the attribute library, then the schema opened
// as a template, then a database of that type created and opened for writing. The first step that
// fails ends it with false.
bool set_up() {
    krv::fuzzing::discard_stream_output();
    krv::fuzzing::start_kernel(500);
    int32_t status = -1;
    krv::MROPEN("/" KRV_MESSAGE_FILE, status);
    if (status != 0) return false;
    krv::ATTOPE("/" KRV_ATTLIB_FILE, status);
    if (status != 0) return false;
    int32_t schema = 0;
    if (!krv::FHFIND(KRV_SCHEMA_DIR "/quavir.dat", "OLD,READ", "READONLY,DB,BL 512", schema)) return false;
    if (krv::db_open_template_db(kCatalogueType, schema) == 0) return false;
    const std::string path = krv::fuzzing::scratch_directory().file("catalogue.db");
    int32_t created = 0;
    if (!krv::FHFIND(path, "NEW,SHARED,MODIFY", "DB,BL 512", created)) return false;
    if (krv::db_create_master_db(kDbno, created, 1, kCatalogueType, 0, {}, 0) == 0) return false;
    krv::FHLOSE(created, "KEEP");
    // The new file was let go after its creation and is found again as an old one; this token is
    // not lost again, since the database stays open for all later inputs.
    if (!krv::FHFIND(path, "OLD,SHARED,MODIFY", "DB,BL 512", catalogue().master)) return false;
    const std::array<int32_t, 1> extracts{1};
    const std::array<int32_t, 1> tokens{catalogue().master};
    if (krv::db_open_write_db(kDbno, 0, extracts, tokens, 1) == 0) return false;
    krv::db_create_element(krv::kDbDirectionNoList, name_code("WORL"));
    krv::db_get_reference(krv::kDbSettingReference, catalogue().world);
    return krv::db_last_error() == 0;
}

void put_text(int32_t attribute, std::string_view text) {
    // An empty text is not written at all, so the attribute stays as the new element has it.
    int32_t characters = 0;
    if (!text.empty()) krv::db_put_string(attribute, text, characters);
}

// The question, qualifier and default of a selector.
void ask(FuzzInput& input) {
    krv::db_put_integer(name_code("QUES"), kQuestions[static_cast<std::size_t>(input.small(0, 5))]);
    krv::db_put_integer(name_code("QUAL"), input.small(0, 3));
    // Whole numbers from -1 to 60, the same span that accept uses for its lower limits and answers
    // for its values, so that matches are common.
    krv::db_put_real(name_code("DEFA"), static_cast<float>(input.small(-1, 60)));
    put_text(name_code("DFLT"), kTexts[static_cast<std::size_t>(input.small(0, 8))]);
}

// The range and text that a member accepts.
void accept(FuzzInput& input) {
    const int32_t low = input.small(-1, 60);
    krv::db_put_real(name_code("ANSW"), static_cast<float>(low));
    // The upper limit may fall below the lower one: a low of 10 with a draw of -1 gives the range
    // 10 to 9, which holds no value.
    krv::db_put_real(name_code("MAXA"), static_cast<float>(low + input.small(-1, 30)));
    put_text(name_code("TANS"), kTexts[static_cast<std::size_t>(input.small(0, 8))]);
}

// Members of the current selector, each made and left again.
void members(FuzzInput& input, int depth) {
    const int32_t count = input.small(0, 4);
    // The loop also stops when the input runs out, so a short input makes a small tree whatever
    // count was drawn.
    for (int32_t i = 0; i < count && !input.empty(); ++i) {
        // At depth 5 the draw leaves out kind 0, which ends the recursion. The first call has
        // depth 1, so selectors nest at most four deep below the specification and the fifth level
        // has only components and notes.
        const int32_t kind = depth >= 5 ? input.small(1, 2) : input.small(0, 2);
        if (kind == 0) {
            krv::db_create_element(krv::kDbDirectionFromEnd, name_code("SELE"));
            ask(input);
            accept(input);
            members(input, depth + 1);
        } else if (kind == 1) {
            krv::db_create_element(krv::kDbDirectionFromEnd, name_code("SPCO"));
            accept(input);
        } else {
            krv::db_create_element(krv::kDbDirectionFromEnd, name_code("TEXT"));
        }
        krv::db_clear_error();
        // Climbs back to the parent, so that the next member becomes a sibling of this one and not
        // its child. The inner calls do the same for their members, which leaves the selector
        // current when they return.
        krv::db_return();
    }
}

void answers(FuzzInput& input) {
    krv::SPINI();
    // Up to 24 offers against a table of 20, so that the full table can be reached as well.
    const int32_t count = input.small(0, 24);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t attribute = kQuestions[static_cast<std::size_t>(input.small(0, 5))];
        // The range starts at -1, a qualifier that ask never writes, so some answers fit no
        // selector's qualifier.
        const int32_t qualifier = input.small(-1, 3);
        int32_t status = 0;
        if (input.byte() % 2 == 0) {
            // Half of the values lie 0.0005 above a whole number, just past a limit: 30.0005
            // against an upper limit of 30, for example.
            float value = static_cast<float>(input.small(-1, 60)) + (input.byte() % 2 == 0 ? 0.0F : 0.0005F);
            krv::SPATT(attribute, value, qualifier, status);
        } else {
            const std::string_view text = kTexts[static_cast<std::size_t>(input.small(0, 8))];
            // The letters are passed one to a word, so ANY becomes three words.
            const std::vector<int32_t> letters(text.begin(), text.end());
            krv::SPATX(attribute, letters, static_cast<int32_t>(letters.size()), qualifier, status);
        }
        require(status == 0 || status == krv::kAnswerTableFull, "an answer is taken or the table is full");
        if (input.byte() % 8 == 0) krv::SPUSER();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The set-up runs with the first input only; later inputs reuse its database and its result.
    static const bool ready = set_up();
    require(ready, "the catalogue database is made");
    FuzzInput input(data, size);
    krv::db_clear_error();
    krv::db_go_to_element(catalogue().world);
    krv::db_create_element(krv::kDbDirectionFromEnd, name_code("SPWL"));
    krv::db_create_element(krv::kDbDirectionFromEnd, name_code("SPEC"));
    std::array<int32_t, 2> specification{};
    // The reference is kept because building the members moves the current element; the search and
    // the removal both need it.
    krv::db_get_reference(krv::kDbSettingReference, specification);
    // The specification gets a question of its own, as the selectors do, but no range or text to
    // accept.
    ask(input);
    members(input, 1);
    answers(input);
    // Errors from building the tree or offering answers are dropped here, so that the search
    // starts without them.
    krv::db_clear_error();

    const bool report = input.byte() % 2 == 0;
    const int32_t name = input.byte() % 2 == 0 ? krv::kQuietSearch : name_code("FUZZ");
    int32_t stacks_before = 0;
    krv::DQNSTK(stacks_before);
    std::array<int32_t, 2> result{};
    // No listed status is -1, so a search that returns without setting its status fails the check
    // below.
    int32_t status = -1;
    krv::SPSEAR(specification, report, name, result, status);
    krv::db_clear_error();
    int32_t stacks_after = 0;
    krv::DQNSTK(stacks_after);
    require(stacks_after == stacks_before, "the search leaves no saved stack behind");
    bool known = false;
    for (const int32_t s : kStatuses) known = known || s == status;
    require(known, "the search answers one of its statuses");
    require(krv::SPNUMB() <= krv::kMaximumAnswers, "the table holds at most 20 answers");

    // The tree goes again, the database as it was.
    krv::db_go_to_element(specification);
    krv::db_return();
    krv::db_clear_error();
    krv::db_go_to_element(catalogue().world);
    // The SPWL of this run was added at the end of the world's members, so the first one counted
    // from the end is the one to delete.
    krv::db_move_down(krv::kDbDirectionFromEnd, 1);
    // Deleting it takes the specification and its members along; otherwise the shared database
    // would grow with each input and later runs would depend on earlier ones.
    krv::db_delete_element();
    krv::db_clear_error();
    return 0;
}
