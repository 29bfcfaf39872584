// Choose and copy from the schematic: the item's pairs read, the element
// made after the current one and given its specification component.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "checks/compare/comparison_items.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/reference_readers.h"
#include "database/changes/dbscroutines/veto_tests.h"
#include "database/changes/element_changes.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/command_abort.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/values/element_identifiers.h"
#include "model/catalogue/catalogue_start.h"
#include "model/catalogue/catdblib/catalogue_walk.h"
#include "model/catalogue/component_choice.h"
#include "model/catalogue/schematic_copy.h"
#include "model/catalogue/specification_search.h"
#include "model/catalogue/specification_selection.h"
#include "model/catalogue/unit_settings.h"
#include "module/current_element.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

// Makes an element after the current one from a schematic item and gives it a component. PCPY
// picks the work by step; copying and choosing both read the item's pairs with read_item and check
// type, bore and names before create_after changes anything. PCOPY takes the component the item
// refers to, while PCHOOS collects the specification's questions with SPLIST, answers them from
// the pairs and leaves the pick to CHOOSE. Step 4 sets up the name index that read_item uses. A
// status other than 0 makes PCPY abandon the command.
constexpr int32_t kComparisonModule = 77;
constexpr int32_t kCreationModule = 41;
constexpr int32_t kChooseModule = 61;
constexpr int32_t kNotEnabled = 19;
constexpr int32_t kNoItem = 200;
constexpr int32_t kBadNameMap = 202;
constexpr int32_t kNotAnItem = 203;
constexpr int32_t kNoSuchSpecification = 204;
constexpr int32_t kNoSpecReference = 205;
constexpr int32_t kTooManyQuestions = 206;
constexpr int32_t kNotAComponent = 19;
constexpr int32_t kNotCreated = 8;
constexpr int32_t kNeedsGraphics = 115;
constexpr int32_t kTraceChoices = 44;
constexpr int32_t kItemType = name_code("SCITEM");
constexpr int32_t kSpecificationType = name_code("SPEC");
constexpr int32_t kSpecReference = name_code("SPRE");
constexpr int32_t kQuestion = name_code("QUES");
constexpr int32_t kTextAnswer = name_code("TANS");
constexpr int32_t kSelector = name_code("SELE");
constexpr std::array<int32_t, 2> kWithoutComponents{name_code("ATTA"), name_code("WELD")};
constexpr std::size_t kLongestName = 119;
constexpr std::size_t kLongestSpecName = 118;
constexpr int32_t kMostQuestions = 20;
constexpr int32_t kMillimetres = name_code("MM");
constexpr int32_t kIndexSize = 100;

using Reference = std::array<int32_t, 2>;

// The name-mapping index that the item's names are read through.
int32_t& name_index() {
    // Kept between commands: step 4 of PCPY makes the index and later reads use it; 0 means there
    // is none.
    static int32_t index = 0;
    return index;
}

// The pairs stay in list order, repeats included, and the other fields are picked out of them.
// Names are held without an added slash, which is put in front at lookup.
struct Item {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string name;
    std::string type;
    std::string spec;
    std::string spec_reference;
    std::string size;
};

std::string value_of(const Item& item, std::string_view key) {
    // The first pair with the key wins. A missing key and an empty value look the same to the
    // caller.
    for (const auto& [name, value] : item.pairs)
        if (name == key) return value;
    return {};
}

// The item's pairs, through a list element of the comparison's area that is
// deleted again.
bool read_item(std::span<const int32_t, 2> item, Item& read) {
    const CatalogueStack stack;
    if (!catalogue_go_to(item) || catalogue_current_type() != kItemType) {
        MRSHSH(1, kItemType);
        ERROR(kComparisonModule, kNotAnItem, true);
        return false;
    }
    const int32_t area = CMSPAR();
    int32_t list = 0;
    // Without an area or a list element no pairs are read and the fields stay empty, yet the
    // answer is still true.
    if (area > 0) HCRTEL(area, 0, 0, list);
    int32_t status = 0;
    if (list != 0) RFGTIT(item, name_index(), list, status);
    const int32_t strings = list != 0 ? HQLNSA(list) : 0;
    // Names stand at odd positions from 1, each followed by its value; five strings give two pairs
    // and the last is left out.
    for (int32_t k = 1; k + 1 <= strings; k += 2) {
        const KestroElementView view = kestro_view(list);
        const std::optional<std::string_view> key = view.string(k);
        const std::optional<std::string_view> value = view.string(k + 1);
        // A string_view owns nothing, and the list element is deleted before the pairs are used,
        // so the text is copied.
        if (key && value) read.pairs.emplace_back(std::string(*key), std::string(*value));
    }
    if (list != 0) HDLTEL(list);
    read.name = value_of(read, "NAME").substr(0, kLongestName);
    read.type = value_of(read, "TYPE");
    read.spec = value_of(read, "SPEC").substr(0, kLongestSpecName);
    read.spec_reference = value_of(read, "SPREF").substr(0, kLongestName);
    read.size = value_of(read, "SIZE");
    return true;
}

std::vector<int32_t> words_of(std::string_view text) { return {text.begin(), text.end()}; }

// The first four letters packed; 0 when they are not letters.
int32_t packed(std::string_view text) {
    // Type words, pair names and text answers all pass through here, so they are compared by four
    // letters: ELBOW counts as ELBO.
    const std::vector<int32_t> words = words_of(text.substr(0, 4));
    int32_t code = 0;
    HSHPK4(words, static_cast<int32_t>(words.size()), code);
    return code;
}

Reference element_named(const std::string& name) {
    Reference found{};
    MDENCO("/" + name, found);
    // A failed lookup and a null reference both come back as null, and the database error is
    // cleared so that later tests of db_last_error do not see it.
    const bool named = db_last_error() == 0 && !catalogue_null(found);
    db_clear_error();
    return named ? found : Reference{};
}

// The element of the type made after the current one, named unless the
// item's name stands for no name; false when it could not be made.
bool create_after(int32_t type, const std::string& name) {
    std::vector<int32_t> words;
    // P-100 is set as /P-100; a name such as =15/302 leaves words empty, and the element is made
    // with no name.
    if (!name.empty() && name.front() != '=') words = words_of("/" + name);
    bool done = false;
    CRNOUN(type, IDQNXT(), words, static_cast<int32_t>(words.size()), done);
    if (!done) return false;
    const Reference made = [] {
        Reference own{};
        DGETF(name_code("REF"), own);
        db_clear_error();
        return own;
    }();
    DGOTO(made);
    db_clear_error();
    NEWCE();
    return true;
}

void prepare_choice() {
    SPINI();
    CHOINI();
    SINHSE(true);
}

// Back where the command started, the element made for it gone.
void take_back(const Reference& before) {
    int32_t status = 0;
    // ELDEL acts on the current element, which must still be the one just made; going back first
    // would delete the element the command started from.
    ELDEL(0, status);
    db_clear_error();
    DGOTO(before);
    db_clear_error();
    NEWCE();
    SETPRE();
}

// The item's SIZE as the required bore (0 without one); false after the
// error when it is no number.
bool item_bore(const Item& read, float& bore) {
    bore = 0.0F;
    // An item with no SIZE passes with bore 0. A SIZE of spaces alone is not empty, so
    // schematic_bore refuses it.
    if (read.size.empty() || schematic_bore(read.size, bore)) return true;
    MRSHSH(1, kItemType);
    ERROR(kComparisonModule, kNotAnItem, true);
    return false;
}

// The element the item names by the attribute's role; null after the error
// when there is none.
Reference named_or_refused(const std::string& name, int32_t role) {
    const Reference found = element_named(name);
    if (!catalogue_null(found)) return found;
    MRSHSH(1, role);
    MRSNCH(1, "/" + name, -1);
    ERROR(kComparisonModule, kNoSuchSpecification, true);
    return found;
}

bool component_type(int32_t type) {
    if (IPCOMP(type) > 0) return true;
    MRSHSH(1, type);
    ERROR(kCreationModule, kNotAComponent, true);
    return false;
}

}  // namespace

// Reads the whole text as one number, spaces around it aside, and answers it in millimetres. bore
// keeps its old value when false is answered.
bool schematic_bore(std::string_view size, float& bore) {
    std::string_view text = size;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    float value = 0.0F;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so comparing the end refuses 100mm;
    // it also reads inf and nan, which the last test refuses.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return false;
    }
    // A bore unit other than millimetres is taken as inches: 2 becomes 50.8.
    bore = QBORUN() == kMillimetres ? value : value * kMillimetresInAnInch;
    return true;
}

// Finds the specification's member for the type word, then goes down selector by selector and
// notes one question at each level. count comes in as the room available and goes out as the
// number stored. status is 1 when there are more questions than room; a walk that ends for another
// reason leaves 0 with what was found.
void SPLIST(std::span<const int32_t, 2> specification, int32_t type_word, std::span<int32_t> questions,
            int32_t& count, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pcopy/SPLIST");
    const int32_t most = std::clamp(count, 0, static_cast<int32_t>(questions.size()));
    count = 0;
    status = 0;
    const CatalogueStack stack;
    if (!catalogue_go_to(specification)) return;
    // The specification's member that answers the type word.
    bool found = false;
    DBEFOR();
    db_clear_error();
    while (!found) {
        DFIND(kDbDirectionForward, 1);
        if (db_last_error() != 0) {
            db_clear_error();
            return;
        }
        std::array<char, 8> answer{};
        int32_t characters = 0;
        DGETS(kTextAnswer, answer, characters);
        const bool read = db_last_error() == 0;
        db_clear_error();
        found = read && packed(std::string_view(answer.data(), static_cast<std::size_t>(std::clamp(characters, 0, 8)))) ==
                            type_word;
        if (!found) {
            // Steps back out of a member that does not match, so that the next DFIND goes on to
            // its neighbour and not down into it.
            DRETUR();
            db_clear_error();
        }
    }
    for (;;) {
        int32_t question = 0;
        DGETI(kQuestion, question);
        if (db_last_error() != 0 || catalogue_current_type() != kSelector) {
            db_clear_error();
            return;
        }
        // Tested before storing: with room for 20, the twenty-first question sets status 1 and
        // count stays 20.
        if (count == most) {
            status = 1;
            return;
        }
        questions[static_cast<std::size_t>(count++)] = question;
        // Down to the first member that is a selector.
        bool below = false;
        DBEFOR();
        db_clear_error();
        while (!below) {
            DFIND(kDbDirectionForward, 1);
            if (db_last_error() != 0) {
                db_clear_error();
                return;
            }
            below = catalogue_current_type() == kSelector;
            if (!below) {
                DRETUR();
                db_clear_error();
            }
        }
    }
}

void PCHOOS(std::span<const int32_t, 2> item, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pcopy/PCHOOS");
    // Stays 1 until a component has been chosen, so each early return reports failure.
    status = 1;
    Item read;
    if (!read_item(item, read)) return;
    const int32_t type = packed(read.type);
    if (!component_type(type) || !LGCREA(type)) return;
    float bore = 0.0F;
    if (!item_bore(read, bore)) return;
    // Refusals come before the element is made, so that none leaves one.
    const Reference specification = named_or_refused(read.spec, kSpecificationType);
    if (catalogue_null(specification)) return;
    std::array<int32_t, kMostQuestions> questions{};
    int32_t count = kMostQuestions;
    int32_t listed = 0;
    SPLIST(specification, type, questions, count, listed);
    if (listed != 0) {
        MRSNCH(1, "/" + read.spec, -1);
        ERROR(kComparisonModule, kTooManyQuestions, true);
        return;
    }
    Reference before{};
    // Taken before create_after moves the current element, as take_back needs a place to return
    // to.
    DGETF(name_code("REF"), before);
    db_clear_error();
    if (!create_after(type, read.name)) return;
    SNSPEC(specification);
    prepare_choice();
    const std::span<const int32_t> asked(questions.data(), static_cast<std::size_t>(count));
    for (const auto& [name, value] : read.pairs) {
        const int32_t code = packed(name);
        // packed gives 0 for a name that is not letters, and such a pair answers nothing. A pair
        // named ANGLE answers the question ANGL.
        if (code != 0 && std::find(asked.begin(), asked.end(), code) != asked.end()) {
            const std::vector<int32_t> words = words_of(value);
            int32_t answer_status = 0;
            SPATX(code, words, static_cast<int32_t>(words.size()), 0, answer_status);
            OCMEST("Choosing $S", name);
            OCMEST(" with value $S", value);
            OCFLSH();
        } else if (trace_flag(kTraceChoices) > 0) {
            OCMEST("Spec does not contain $S", name);
            OCFLSH();
        }
    }
    SSETKY(kSpecReference, 0);
    int32_t chosen = 0;
    CHOOSE(false, 1, bore, chosen);
    // The element exists by now, so a failed choice has to remove it again; status is still 1.
    if (chosen != 0) {
        take_back(before);
        return;
    }
    status = 0;
}

void PCOPY(std::span<const int32_t, 2> item, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pcopy/PCOPY");
    status = 1;
    Item read;
    if (!read_item(item, read)) return;
    const int32_t type = packed(read.type);
    // For these types being made is all there is to it, so neither SIZE nor SPREF is looked at.
    if (std::find(kWithoutComponents.begin(), kWithoutComponents.end(), type) != kWithoutComponents.end()) {
        if (LGCREA(type) && create_after(type, read.name)) status = 0;
        return;
    }
    if (!component_type(type) || !LGCREA(type)) return;
    float bore = 0.0F;
    if (!item_bore(read, bore)) return;
    // Without this test an empty reference would be looked up as a bare slash.
    if (read.spec_reference.empty()) {
        MRSHSH(1, kSpecReference);
        MRSREF(1, item);
        ERROR(kComparisonModule, kNoSpecReference, true);
        return;
    }
    const Reference component = named_or_refused(read.spec_reference, kSpecReference);
    if (catalogue_null(component)) return;
    if (!create_after(type, read.name)) {
        MRSHSH(1, type);
        ERROR(kCreationModule, kNotCreated, true);
        return;
    }
    prepare_choice();
    SSETKY(kSpecReference, 0);
    CHOSET(component, bore, false);
    status = 0;
}

void PCPY(int32_t& step) {
    const RoutineTrace<kLibrariesFlag> trace("pcopy/PCPY");
    const Reference item = comparison_current_item();
    int32_t status = 0;
    switch (step) {
        case 1:
            // Neither PCOPY nor PCHOOS compares the item with null, so it is done here, with an
            // error of its own.
            if (catalogue_null(item)) {
                ERROR(kComparisonModule, kNoItem, true);
                status = 1;
            } else {
                PCOPY(item, status);
            }
            break;
        case 2:
            // Checked ahead of the item, so outside graphics mode this error appears even when
            // there is no item.
            if (!in_graphics_mode()) {
                ERROR(kChooseModule, kNeedsGraphics, true);
                status = 1;
            } else if (catalogue_null(item)) {
                ERROR(kComparisonModule, kNoItem, true);
                status = 1;
            } else {
                PCHOOS(item, status);
            }
            break;
        case 3: {
            std::array<int32_t, 512> words{};
            const int32_t length = std::clamp(TKWRDA(words), 0, static_cast<int32_t>(words.size()));
            std::string edit;
            for (int32_t i = 0; i < length; ++i) edit.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
            // The edit is recorded, then compiled into the copy's edit map.
            put_map_text(MGWORK().edit_string, edit);
            MGPACK(MGOPTS().copy_map, status);
            if (status != 0) ERROR(kComparisonModule, kBadNameMap, true);
            break;
        }
        case 4: {
            int32_t index_status = 0;
            if (name_index() != 0) DXFREE(name_index(), index_status);
            // Cleared between freeing and making, so that the number of the freed index is not
            // carried into the creation.
            name_index() = 0;
            DXCREA(kIndexSize, 1, 1, name_index(), index_status);
            break;
        }
        case 5: {
            bool enabled = false;
            CMQENA(enabled);
            if (!enabled) {
                ERROR(kComparisonModule, kNotEnabled, true);
                status = 1;
            }
            break;
        }
        default: break;
    }
    // The steps above only set status, and the command is abandoned here at the end. By then
    // take_back has already removed the element of a failed choice and gone back to the starting
    // one.
    if (status != 0) LABORT();
}

}  // namespace krv
