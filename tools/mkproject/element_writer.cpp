/*
 * Turns a parsed element tree into kernel calls in two passes, because a reference may name an
 * element that the text makes further down. The first pass creates the elements depth first,
 * records the reference of each named one and writes the settings that need no reference. Elements
 * with reference settings or table rows are queued, and the second pass goes back to each and
 * writes those. Kernel calls act on the current element, so the passes depend on where the
 * previous call left it. After a kernel call whose failure matters, the kernel's error state is
 * read, and the first failure ends the run.
 */
#include "element_writer.h"

#include <algorithm>
#include <span>

#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "system/text/name_codes.h"

namespace mkproject {
namespace {

using krv::db_last_error;

// The name codes are compared with the packed attribute names of the settings, or passed straight
// to the kernel.
constexpr int32_t kName = krv::name_code("NAME");
constexpr int32_t kBoltType = krv::name_code("BTYP");
constexpr std::size_t kLongestBoltType = 4;

// The kernel's name-table call takes text as integers, one for each character: "P1" becomes the
// two words 80 and 49. The braces hold two string iterators, which do not convert to int32_t, so
// they select the vector's range constructor and not a two-element list.
std::vector<int32_t> one_character_a_word(const std::string& text) {
    return {text.begin(), text.end()};
}

// An empty value passes, so an array setting without items gets through the kind checks and is
// written with count 0. Callers that need exactly one item test for that separately.
bool all_of_kind(const Value& value, std::initializer_list<Scalar::Kind> kinds) {
    for (const Scalar& item : value.items) {
        if (std::find(kinds.begin(), kinds.end(), item.kind) == kinds.end()) return false;
    }
    return true;
}

}  // namespace

// The content and the earlier map must outlive the call, since the queue and earlier_ only point
// into them. The name map and the count are reset at the start and are not rolled back on failure,
// so after a false answer they describe what was made up to that point.
bool ElementWriter::write(int32_t dbno, const DatabaseContent& content,
                          const std::map<std::string, ElementReference>& earlier, std::vector<SourceError>& errors) {
    file_ = content.file;
    earlier_ = &earlier;
    errors_ = &errors;
    named_.clear();
    pending_.clear();
    made_ = 0;
    bool resolved = true;
    // The loop runs to its end so that every unknown name is reported at once, unlike later
    // failures, which stop at the first. It comes before any kernel call, so a refusal here leaves
    // the database untouched.
    for (const auto& [name, line] : content.outside) {
        if (earlier.count(name)) continue;
        fail(line, "the reference " + name + " names no element of this file nor of a database made before it");
        resolved = false;
    }
    if (!resolved) return false;
    krv::DSWIT(dbno);
    if (!kernel_ok(0, "making database " + std::to_string(dbno) + " current")) return false;
    for (const ElementLine& world : content.worlds) {
        if (!make(world, true)) return false;
    }
    // By now named_ holds every element the content names, so forward references resolve. The flag
    // stays false in this pass, since put raises it only for a reference setting met while
    // references are not being written.
    for (const Pending& pending : pending_) {
        krv::DGOTO(pending.element);
        if (!kernel_ok(pending.line->line, "going back to the element")) return false;
        bool deferred = false;
        if (!put_values(*pending.line, true, deferred)) return false;
    }
    return true;
}

// Apart from a world, a successful call leaves the owner current again, and this is what lets the
// member loop create the next sibling in the right place. A failed call returns at once and leaves
// the current element wherever it was.
bool ElementWriter::make(const ElementLine& element, bool world) {
    if (element.insert) {
        // An inserted element must have been made and named earlier in the text, because at()
        // throws for a name not yet in the map. It is moved into its place, not created, so it
        // adds nothing to the count and its settings and members are not looked at.
        krv::DINSER(krv::kDbDirectionFromEnd, named_.at(element.name));
        if (!kernel_ok(element.line, "inserting " + element.name)) return false;
        krv::DRETUR();
        return kernel_ok(element.line, "returning from " + element.name);
    }
    krv::DCREAT(world ? krv::kDbDirectionNoList : krv::kDbDirectionFromEnd, krv::pack_name(element.type));
    if (!kernel_ok(element.line, "creating a " + element.type)) return false;
    ++made_;
    ElementReference reference{};
    krv::DGETF(krv::kDbSettingReference, reference);
    if (!kernel_ok(element.line, "reading the new element's reference")) return false;
    if (!element.name.empty()) {
        const std::vector<int32_t> name = one_character_a_word(element.name);
        int32_t length = static_cast<int32_t>(name.size());
        krv::DPTNTA(kName, name, length);
        if (!kernel_ok(element.line, "naming it " + element.name)) return false;
        named_.emplace(element.name, reference);
    }
    bool deferred = false;
    if (!put_values(element, false, deferred)) return false;
    // The reference is kept because the second pass must find the element again after the current
    // position has moved on. An element is queued once, however many of its settings wait.
    if (deferred) pending_.push_back({reference, &element});
    for (const ElementLine& member : element.members) {
        if (!make(member, false)) return false;
    }
    if (world) return true;
    krv::DRETUR();
    return kernel_ok(element.line, "returning to the owner");
}

bool ElementWriter::put_values(const ElementLine& element, bool references, bool& deferred) {
    for (const Setting& setting : element.settings) {
        if (!put(element, setting, references, deferred)) return false;
    }
    return true;
}

// The kernel's data type of the attribute decides the call; a value that does
// not fit it is refused before anything is written. With references false
// every setting but a reference is written and a reference only checked (and
// deferred set); with true the references alone are written.
bool ElementWriter::put(const ElementLine& element, const Setting& setting, bool references, bool& deferred) {
    using Kind = Scalar::Kind;
    const int32_t name = krv::pack_name(setting.attribute);
    int32_t type = 0;
    krv::DGETAT(0, name, krv::kDbAttInfoType, type);
    if (db_last_error() != 0) {
        krv::db_clear_error();
        fail(element.line, element.type + " has no attribute " + setting.attribute);
        return false;
    }
    const Value& value = setting.value;
    // An array of one item is not single: a one-item list given to an attribute that takes one
    // value is refused.
    const bool single = !value.array && value.items.size() == 1;
    const auto refuse = [&](const char* wanted) {
        fail(element.line, "attribute " + setting.attribute + " takes " + wanted);
        return false;
    };
    if (setting.rule) return put_rule(element, setting, name, references);
    // Both sides must agree: a table attribute takes only rows, and a row is taken by no other
    // type. Past this line value.row is true exactly for the integer table.
    if ((type == krv::kDbTypeIntegerTable) != value.row) {
        return refuse(value.row ? "no table row" : "table rows {first words | second words}");
    }
    // A table row may name elements made later in the file, so rows go with
    // the references.
    const bool one_reference = type == krv::kDbTypeReference || type == krv::kDbTypeReferenceTable;
    const bool reference = one_reference || type == krv::kDbTypeReferenceArray || type == krv::kDbTypeIntegerTable;
    if (reference && !value.row && !all_of_kind(value, {Kind::reference, Kind::null})) {
        return refuse(one_reference ? "one /name or null" : "/names or null");
    }
    if (one_reference && !single) return refuse("one /name or null");
    // The kind checks above run before this exit, so a reference setting of the wrong form is
    // refused in the first pass, while its element is being made.
    if (reference != references) {
        deferred = deferred || reference;
        return true;
    }
    // This counts items, not words; the two differ for reference arrays.
    const int32_t count = static_cast<int32_t>(value.items.size());
    switch (type) {
        case krv::kDbTypeText: {
            if (!single || value.items[0].kind != Kind::text) return refuse("a quoted text");
            int32_t stored = 0;
            krv::DPUTS(name, value.items[0].text, stored);
            break;
        }
        case krv::kDbTypeNameTable: {
            if (!single || value.items[0].kind != Kind::text) return refuse("a quoted text");
            const std::vector<int32_t> text = one_character_a_word(value.items[0].text);
            int32_t length = static_cast<int32_t>(text.size());
            krv::DPTNTA(name, text, length);
            break;
        }
        case krv::kDbTypeInteger: {
            // A word attribute holds the name code of its word, written as a
            // quoted text.
            int32_t word = 0;
            if (single && value.items[0].kind == Kind::text) {
                word = krv::pack_name(value.items[0].text);
                if (word == krv::kNoNameCode || value.items[0].text.size() > krv::kPlainNameLength) {
                    return refuse("one whole number or a word of 1 to 6 letters A to Z");
                }
                // A bolt type is read back as a single-precision real, which
                // holds the code of a word of four letters exactly.
                if (name == kBoltType && value.items[0].text.size() > kLongestBoltType) {
                    return refuse("a bolt type of 1 to 4 letters A to Z");
                }
            } else if (single && value.items[0].kind == Kind::integer) {
                word = value.items[0].integer;
            } else {
                return refuse("one whole number or a word of 1 to 6 letters A to Z");
            }
            krv::DPUTI(name, word);
            break;
        }
        case krv::kDbTypeIntegerArray: {
            // A word array holds the name codes of its words, each written as
            // a quoted text.
            if (!all_of_kind(value, {Kind::integer, Kind::text})) return refuse("whole numbers or words");
            std::vector<int32_t> words;
            for (const Scalar& item : value.items) {
                if (item.kind == Kind::integer) {
                    words.push_back(item.integer);
                    continue;
                }
                const int32_t word = krv::pack_name(item.text);
                if (word == krv::kNoNameCode || item.text.size() > krv::kPlainNameLength) {
                    return refuse("whole numbers or words of 1 to 6 letters A to Z");
                }
                words.push_back(word);
            }
            krv::DPUTIA(name, words, count);
            break;
        }
        case krv::kDbTypeReal:
            if (!single || !all_of_kind(value, {Kind::integer, Kind::real})) return refuse("one number");
            // Whole numbers are accepted for a real and narrowed to single precision, which is
            // exact up to 16777216; 16777217 would be stored as 16777216.
            krv::DPUTR(name, static_cast<float>(value.items[0].kind == Kind::real ? value.items[0].real
                                                                                 : value.items[0].integer));
            break;
        case krv::kDbTypeRealArray: {
            if (!all_of_kind(value, {Kind::integer, Kind::real})) return refuse("numbers");
            std::vector<float> reals;
            for (const Scalar& item : value.items) {
                reals.push_back(static_cast<float>(item.kind == Kind::real ? item.real : item.integer));
            }
            krv::DPUTRA(name, reals, count);
            break;
        }
        case krv::kDbTypeLogical:
            if (!single || value.items[0].kind != Kind::logical) return refuse("true or false");
            // The kernel gets a logical as an integer, -1 for true and 0 for false; the logical
            // array uses the same pair.
            krv::DPUTL(name, value.items[0].logical ? -1 : 0);
            break;
        case krv::kDbTypeLogicalArray: {
            if (!all_of_kind(value, {Kind::logical})) return refuse("true and false values");
            std::vector<int32_t> words;
            for (const Scalar& item : value.items) words.push_back(item.logical ? -1 : 0);
            krv::DPUTLA(name, words, count);
            break;
        }
        case krv::kDbTypeReference:
            krv::DPUTF(name, reference_of(value.items[0]));
            break;
        case krv::kDbTypeReferenceTable: {
            // The table's entry is the element's reference alone; a null
            // reference sets nothing.
            const ElementReference target = reference_of(value.items[0]);
            if (target[0] != 0 || target[1] != 0) krv::DPUTFT(name, target, {}, 0);
            break;
        }
        case krv::kDbTypeReferenceArray: {
            std::vector<int32_t> words;
            // Each target adds two words and null adds 0 0, so three items give six words while
            // the count passed stays 3.
            for (const Scalar& item : value.items) {
                const ElementReference target = reference_of(item);
                words.insert(words.end(), target.begin(), target.end());
            }
            krv::DPUTFA(name, words, count);
            break;
        }
        case krv::kDbTypeIntegerTable: {
            const std::vector<int32_t> first = row_words(value.items);
            const std::vector<int32_t> second = row_words(value.second);
            // The entry number is the row's position among the settings of the same attribute on
            // this element: the third such row gets entry 3, whatever stands between them. The
            // loop stops by address, not by value, so two identical rows still get different
            // entries; setting must therefore be an item of element.settings, not a copy.
            int32_t entry = 1;
            for (const Setting& earlier : element.settings) {
                if (&earlier == &setting) break;
                if (earlier.attribute == setting.attribute) ++entry;
            }
            krv::DPUTIT(name, entry, first, static_cast<int32_t>(first.size()), second,
                        static_cast<int32_t>(second.size()));
            break;
        }
        default:
            fail(element.line, "attribute " + setting.attribute + " is of a kind the sample text does not set");
            return false;
    }
    return kernel_ok(element.line, "setting " + setting.attribute);
}

// The kernel keeps a rule as an integer array under the attribute's negated
// key; the words are written as given, the expression already compiled.
bool ElementWriter::put_rule(const ElementLine& element, const Setting& setting, int32_t name, bool references) {
    // Rules were written in the first pass and never raise the deferred flag. Without this exit,
    // an element queued for a reference would have its rules written twice.
    if (references) return true;
    const Value& value = setting.value;
    if (value.row || !all_of_kind(value, {Scalar::Kind::integer}) || value.items.size() < 3) {
        fail(element.line, "the rule on " + setting.attribute + " takes whole numbers: status, kind and expression");
        return false;
    }
    std::vector<int32_t> words;
    for (const Scalar& item : value.items) words.push_back(item.integer);
    krv::DPUTIA(-name, words, static_cast<int32_t>(words.size()));
    return kernel_ok(element.line, "setting the rule on " + setting.attribute);
}

// The file's own names first; write checked that every other one is earlier.
ElementReference ElementWriter::reference_of(const Scalar& item) const {
    // Null is the pair 0 0. When a name exists both here and in an earlier database, this file's
    // element wins. A name of this file is found only once its element has been made, so this is
    // called in the second pass alone.
    if (item.kind == Scalar::Kind::null) return {0, 0};
    const auto own = named_.find(item.text);
    return own != named_.end() ? own->second : earlier_->at(item.text);
}

// A reference stands for its two words.
std::vector<int32_t> ElementWriter::row_words(const std::vector<Scalar>& items) const {
    // A row's words can outnumber its items: the integer 5 followed by a reference with words 12
    // and 34 gives 5, 12, 34.
    std::vector<int32_t> words;
    for (const Scalar& item : items) {
        if (item.kind == Scalar::Kind::integer) {
            words.push_back(item.integer);
        } else {
            const ElementReference target = reference_of(item);
            words.insert(words.end(), target.begin(), target.end());
        }
    }
    return words;
}

// Clearing the error after reading it keeps it from being blamed on the next step checked. The
// line is that of the element, or 0 for a step that belongs to none.
bool ElementWriter::kernel_ok(int line, const std::string& doing) {
    const int32_t code = db_last_error();
    if (code == 0) return true;
    krv::db_clear_error();
    fail(line, doing + ": kernel error " + std::to_string(code));
    return false;
}

// This only records the message; the caller must still return false to stop the writing. It needs
// the file name and error list that write sets first.
void ElementWriter::fail(int line, std::string text) { errors_->push_back({{file_, line}, std::move(text)}); }

}  // namespace mkproject
