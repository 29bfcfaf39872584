// The item generator: the material item of a specification reference, its
// number shared by equal items of the pipe, and the texts of a new item.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/isometric/extraction/attribute_values.h"
#include "drawings/isometric/extraction/catalogue_lookups.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/item_store.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "language/expressions/expression_evaluation.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_values.h"
#include "module/logical_words.h"
#include "query/element_selection.h"
#include "runtime/messages/message_routines.h"
#include "system/text/numbers/misc_conversions.h"

namespace krv {
namespace item_generator_parts {

// 768 is the heading of the output-component report, so the overflow has its own.
constexpr int32_t kRuleTextOverflow = 790;
constexpr int32_t kMissingSpecComponent = 176;
constexpr int32_t kNoItemCode = 492;
constexpr int32_t kNoItemCodeAttribute = 491;
constexpr int32_t kItemCodeTooLong = 123;
constexpr int32_t kNoCatalogueElement = 177;
constexpr int32_t kPercentageOutside = 180;
constexpr int32_t kExpressionGaveNoText = 204;
constexpr int32_t kItemTextRoom = 1000;
constexpr std::size_t kSymbolKeyRead = 5;
constexpr std::size_t kSpecSuffixChars = 6;
constexpr int32_t kSuffixSeparatorText = 299;

// Read afresh at each use. In a bolt run a failure still sets pipeFailed, but fail_item and the
// item code checks leave out their messages.
bool bolt_run_now() { return is_true_word(iso_shared().boltRun); }

// A text attribute of an element (empty when it cannot be read), new lines
// made blanks.
std::string item_text_attribute(std::span<const int32_t, 2> element, int32_t type, int32_t attribute,
                                std::size_t room) {
    // Holds at least one word, so that a room of 0 does not pass on an empty buffer.
    std::vector<int32_t> words(std::max<std::size_t>(room, 1), 0);
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(element, type, attribute, 0, words, length, status);
    db_clear_error();
    std::string text;
    if (status != 0) return text;
    // The returned length is not relied on: a negative one counts as 0 and one beyond the buffer
    // is cut to it.
    const auto n = std::min(static_cast<std::size_t>(std::max(length, int32_t{0})), words.size());
    for (std::size_t i = 0; i < n; ++i) text.push_back(words[i] == '\n' ? ' ' : static_cast<char>(words[i]));
    return text;
}

std::string trimmed_right(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The texts of the user's material-text rules whose selection takes the
// element, joined while the whole stays below the bound; a text that would
// reach it is dropped and reported once.
std::string rule_text(std::span<const int32_t, 2> element, int32_t type) {
    std::string joined;
    bool overflow = false;
    for (const IsoAttributeText& rule : iso_attribute_texts()) {
        // A rule without a selection applies to every element. A selection that cannot be
        // evaluated is reported and only its own rule is left out.
        if (!rule.selection.empty()) {
            int32_t status = 0;
            const bool selected = LSELCE(rule.selection, element, type, status);
            if (status != 0) {
                MOLMES(status);
                continue;
            }
            if (!selected) continue;
        }
        // The guard lives for one rule, so the move to the element and whatever the expression
        // does start afresh with each pass.
        const DB_StackGuard keep;
        if (!go_to_reference(element)) continue;
        std::vector<int32_t> words(kItemTextRoom, 0);
        int32_t length = 0;
        int32_t status = 0;
        EXEVTX(rule.expression, type == iso_names::kImpliedTube, words, length, status);
        // An expression without a text is an ordinary outcome here, so it adds nothing and brings
        // no message, unlike the other statuses below.
        if (status == kExpressionGaveNoText) continue;
        if (status != 0) {
            MOLMES(status);
            continue;
        }
        const auto n = std::min(static_cast<std::size_t>(std::max(length, int32_t{0})), words.size());
        // The joined text can reach 255 characters at most: with 250 present, 5 more are taken and
        // 6 are dropped. The loop goes on after a drop, so a shorter text of a later rule can
        // still be added.
        if (joined.size() + n >= kRuleTextBound) {
            overflow = true;
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) joined.push_back(static_cast<char>(words[i]));
    }
    if (overflow) MSGERR(kRuleTextOverflow);
    return joined;
}

// pipeFailed is set before the bolt run is tested, so a bolt run fails the pipe as well, only
// without messages. A kernel status of 0 means there is no kernel reason to report.
void fail_item(std::span<const int32_t, 2> specification, int32_t kernel_status) {
    IsoSharedRecord& shared = iso_shared();
    shared.pipeFailed = kRoutineTrue;
    if (bolt_run_now()) return;
    MRSREF(1, specification);
    MRSREF(2, current_reference());
    ERRFTL(kMissingSpecComponent);
    if (kernel_status != 0) KERMES(kernel_status);
}

// Makes the counted form that STRIP and SSTRIP work on: "AB" becomes 2, 65, 66. Going through
// unsigned char keeps characters above 127 from becoming negative words.
std::vector<int32_t> counted_item_words(std::string_view text) {
    std::vector<int32_t> words(text.size() + 1, 0);
    words[0] = static_cast<int32_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) words[i + 1] = static_cast<unsigned char>(text[i]);
    return words;
}

// The reverse of counted_item_words. The count is held between 0 and the words that follow it, so
// a wrong count cannot read past the span.
std::string counted_item_text(std::span<const int32_t> words) {
    std::string text;
    if (words.empty()) return text;
    const auto n = std::min(static_cast<std::size_t>(std::max(words[0], int32_t{0})), words.size() - 1);
    for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>(words[i + 1]));
    return text;
}

// TXTATT fills a counted array, hence one word more than the 120 characters it is allowed.
std::string component_file_text(int32_t attribute, std::string_view uda_name) {
    std::vector<int32_t> words(kItemCodeChars + 1, 0);
    TXTATT(attribute, uda_name, words, kItemCodeChars);
    return trimmed_right(counted_item_text(words));
}

// The spool code and component specification that a component-file run adds
// to the item code of the record (not of the item registered).
std::string code_with_suffixes(const std::string& code) {
    const std::string spool_code = component_file_text(iso_names::kSpoolCode, "SCOD");
    std::string component_spec = component_file_text(iso_names::kComponentSpec, "CSPC");
    // Without a component specification of its own, the component takes the name of the pipe's
    // current specification, less its first character and cut to 6: "/ABCDEFGH" gives "ABCDEF".
    // Without a spool code this is not looked up, since item_record_code then ignores the
    // specification.
    if (component_spec.empty() && !spool_code.empty()) {
        std::string name;
        MDDECO(iso_walk().currentSpec, name);
        db_clear_error();
        // The test for an empty name is needed, because substr from position 1 throws on an empty
        // string.
        if (!name.empty()) component_spec = name.substr(1, kSpecSuffixChars);
    }
    return item_record_code(code, iso_sheet_text(kSuffixSeparatorText), spool_code, component_spec);
}

// Turns a style numbered from 1 into an index of a three-entry table. Values outside are held to
// the ends: 0 gives index 0 and 7 gives index 2.
int32_t style_index(int32_t style) { return std::clamp(style, int32_t{1}, int32_t{3}) - 1; }

// What catalogue_data collects. The defaults are what GENIT1 goes on with when missing stays true:
// a blank key, zero parameters and empty texts, which do not fail the item.
struct CatalogueData {
    bool missing = true;
    std::array<int32_t, 4> key{' ', ' ', ' ', ' '};
    int32_t integerParameter = 0;
    float realParameter = 0.0F;
    std::string drawingText;
    std::string shortMaterial;
    std::string materialText;
};

// A text of the catalogue component, as an expression evaluated for the
// element when it holds one; new lines made blanks.
std::string catalogue_item_text(int32_t element_type, std::span<const int32_t, 2> catalogue, int32_t attribute) {
    std::vector<int32_t> words(kItemTextRoom, 0);
    // Passed in as the room of the buffer and read back as the length of the text.
    int32_t length = static_cast<int32_t>(words.size());
    int32_t status = 0;
    G1TCTX(element_type, catalogue, attribute, words, length, status);
    db_clear_error();
    std::string text;
    if (status != 0) return text;
    const auto n = std::min(static_cast<std::size_t>(std::max(length, int32_t{0})), words.size());
    for (std::size_t i = 0; i < n; ++i) text.push_back(words[i] == '\n' ? ' ' : static_cast<char>(words[i]));
    return trimmed_right(text);
}

CatalogueData catalogue_data(std::span<const int32_t, 2> specification, std::span<const int32_t, 2> element,
                             int32_t element_type) {
    CatalogueData data;
    const DB_StackGuard keep;
    std::array<int32_t, 2> catalogue{};
    // Each step depends on the one before, so the first that fails ends the chain with missing
    // still true. The kernel error is cleared, as a component without a catalogue element is not a
    // failure of the pipe.
    if (!go_to_reference(specification) || !read_reference(iso_names::kCatalogueReference, catalogue) ||
        is_null_reference(catalogue) || !go_to_reference(catalogue)) {
        db_clear_error();
        return data;
    }
    data.missing = false;
    const std::string key =
        item_text_attribute(catalogue, current_element_type(), iso_names::kSymbolKeyText, kSymbolKeyRead);
    // Only four characters are kept although five are asked for. A shorter key keeps its trailing
    // blanks: "EL" gives E, L, blank, blank.
    for (std::size_t i = 0; i < data.key.size() && i < key.size(); ++i) data.key[i] = static_cast<unsigned char>(key[i]);
    // The catalogue context is set for the element before the parameters and texts are read. The
    // move to the catalogue component is then repeated, so the reads do not depend on where CSTCAT
    // leaves the current element.
    CSTCAT(element);
    go_to_reference(catalogue);
    data.integerParameter = NINTCL(BPARAM(iso_names::kItemCountParameter));
    data.realParameter = BPARAM(iso_names::kItemLengthParameter);
    db_clear_error();
    const IsoOptions& options = ISOOPT();
    data.drawingText = catalogue_item_text(
        element_type, catalogue, iso_names::kDrawingTexts[static_cast<std::size_t>(style_index(options.drawingTextStyle))]);
    // The short material always comes from the second material text, whatever style the user
    // chose; only the longer material text follows the option.
    data.shortMaterial = catalogue_item_text(element_type, catalogue, iso_names::kMaterialTexts[1]);
    data.materialText = catalogue_item_text(
        element_type, catalogue,
        iso_names::kMaterialTexts[static_cast<std::size_t>(style_index(options.materialTextStyle))]);
    return data;
}

// Takes the first four characters, padded with blanks, so an empty text packs as four blanks.
int32_t packed_material(std::string_view text) {
    std::array<int32_t, 4> words{' ', ' ', ' ', ' '};
    for (std::size_t i = 0; i < words.size() && i < text.size(); ++i) words[i] = static_cast<unsigned char>(text[i]);
    return pack_key(words);
}

}  // namespace item_generator_parts

// Collects the code and the texts of the item first, then looks for an equal item and makes a new
// one only when none is found. The data is reset at the start, so an early return leaves item 0. A
// null specification is one of these returns, but does not set pipeFailed.
void GENIT1(std::span<const int32_t, 2> specification, int32_t itself, IsoItemData& data) {
    using namespace item_generator_parts;
    data = {};
    if (is_null_reference(specification)) return;
    IsoSharedRecord& shared = iso_shared();
    const IsoOptions& options = ISOOPT();
    const DB_StackGuard keep;
    // Fixed before the moves below, after which current_reference() would no longer give the
    // element the item is made for.
    const ElementRef element = itself != 0 ? ElementRef{specification[0], specification[1]} : current_reference();
    const int32_t element_type = itself != 0 ? iso_names::kSpecComponent : current_element_type();

    const std::string rules = rule_text(element, element_type);

    if (!go_to_reference(specification)) {
        // Read before db_clear_error, so that fail_item can still report the kernel's reason.
        const int32_t status = db_last_error();
        db_clear_error();
        fail_item(specification, status);
        return;
    }
    // The check needs the specification that owns the component, so it climbs there inside its own
    // guard. When the climb fails, the check is left out and the item is still made.
    if (!is_true_word(iso_walk().skipSpecCheck)) {
        const DB_StackGuard at_specification;
        int32_t status = 0;
        CLIMB(iso_names::kSpecification, status);
        if (status == 0) SPECHC(" ", element, element_type);
        db_clear_error();
    }

    std::string code;
    int32_t error = 0;
    GENITC(specification, code, error);
    if (error != 0) {
        shared.pipeFailed = kRoutineTrue;
        if (!bolt_run_now()) {
            MRSREF(1, specification);
            MRSREF(2, current_reference());
            if (options.itemCodeAttribute == 0) {
                ERRFTL(kNoItemCode);
            } else {
                // user_attribute_item_name gives the name without its colon, so it is put back for
                // the message.
                MRSNCH(1, ":" + user_attribute_item_name(options.itemCodeAttribute), -1);
                ERRFTL(kNoItemCodeAttribute);
            }
        }
        return;
    }
    // Makes up for the stripping that GENITC leaves out when this flag is set. SSTRIP again
    // applies only to a code taken from the name.
    if (is_true_word(options.itemCodeFlag)) {
        std::vector<int32_t> words = counted_item_words(code);
        STRIP(words);
        if (!is_true_word(options.optionTrace[0]) && options.itemCodeAttribute == 0) SSTRIP(words);
        code = counted_item_text(words);
    }

    const CatalogueData catalogue = catalogue_data(specification, element, element_type);
    data.key = catalogue.key;
    data.integerParameter = catalogue.integerParameter;
    data.realParameter = catalogue.realParameter;
    std::string description;
    if (!catalogue.missing && is_true_word(options.drawingTextOn)) description = catalogue.drawingText;
    data.material = packed_material(catalogue.shortMaterial);
    if (is_true_word(options.itemCodeModes[0])) description += catalogue.materialText;
    description += rules;
    // The parts are joined without separators as drawing text, material text, rule texts, so the
    // cut to 255 falls on the last of them. With 200, 40 and 30 characters, the rule texts lose
    // 15.
    description.resize(std::min(description.size(), kRuleTextBound - 1));
    code.resize(std::min(code.size(), kItemCodeChars));

    std::array<int32_t, 2> known{};
    int32_t status = 0;
    // The kernel table tells whether this reference has already made an item in the pipe. Only the
    // status is used: one reference can have several items with different descriptions, so the
    // number has to come from the store. A status other than found or not found fails the item.
    DTGET(specification, known, status);
    const bool by_reference = status == 0;
    if (!by_reference && status != kDtNotFound) {
        fail_item(specification, status);
        return;
    }
    // Tested only when the reference is met for the first time, so a long code is not reported
    // again for each component that uses it. The code is reported but not shortened.
    if (!by_reference && !code.empty() && !bolt_run_now() && options.materialTableState != 0 &&
        static_cast<int32_t>(code.size()) > options.IOPT[28]) {
        MRSINT(1, options.IOPT[28]);
        MRSREF(1, specification);
        MRSNCH(1, code, -1);
        MSGERR(kItemCodeTooLong);
    }

    IsoItemStore& store = iso_item_store();
    const bool by_identity = is_true_word(options.itemCodeFlag);
    int32_t number = 0;
    // With itemCodeFlag set, items are shared only within one reference, so a reference not met
    // before needs no search. With it clear, equal texts are enough: two references that both give
    // "P100" and "PIPE" share item 1, while with the flag set they become items 1 and 2. With
    // itemTree clear nothing is searched and each call makes a new item.
    if ((by_reference || !by_identity) && shared.itemTree != 0) number = store.find(specification, by_identity, code, description);
    const bool is_new = number == 0;
    if (is_new) {
        if (catalogue.missing && is_true_word(options.drawingTextOn)) {
            MRSREF(1, specification);
            MSGERR(kNoCatalogueElement);
        }
        // Counted up before use, so the first item of a pipe is 1 and 0 stays free to mean no
        // item.
        number = ++iso_walk().itemCounter;
        // A known reference is already in the table, even when a different description makes a
        // further item of it.
        if (!by_reference) {
            const std::array<int32_t, 2> value{number, 0};
            DTPUT(specification, value, status);
        }
        if (shared.itemTree != 0) store.add(specification, number, code, description);
        std::string record_code = code;
        // The suffixes go into the record alone. The store keeps the plain code, because later
        // calls search with the plain code and a suffixed one would not match.
        if (is_true_word(options.componentFileSet) && go_to_reference(element)) record_code = code_with_suffixes(code);
        TXTREC(kItemCodeKind, record_code, kMaterialTextSection);
        TXTREC(kItemDescriptionKind, description, kMaterialTextSection);
    }
    data.item = number;
    // Read for repeated items too, since data belongs to this call. Only a new item reports a
    // value outside 0 to 100, and the value itself is kept.
    QUESTG(specification, iso_names::kPercentQuestion, data.percentage);
    if (is_new && (data.percentage < 0.0F || data.percentage > 100.0F)) {
        MRSREF(1, specification);
        MSGERR(kPercentageOutside);
    }
}

// GENIT1 runs in full, so numbering, records and failures are the same; the parameters are cleared
// afterwards.
void GENITM(std::span<const int32_t, 2> specification, int32_t itself, IsoItemData& data) {
    GENIT1(specification, itself, data);
    data.integerParameter = 0;
    data.realParameter = 0.0F;
}

}  // namespace krv
