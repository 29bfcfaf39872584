#include "attlib_builder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "dictionary_reader.h"
#include "system/text/name_codes.h"

namespace dictc {
namespace {

using Words = std::vector<int32_t>;

int32_t kind_number(PropertyKind kind) {
    switch (kind) {
        case PropertyKind::logical: return 1;
        case PropertyKind::real: return 2;
        case PropertyKind::integer:
        case PropertyKind::word: return 3;
        case PropertyKind::text: return 4;
        case PropertyKind::logical_array: return 6;
        case PropertyKind::real_array: return 7;
        case PropertyKind::integer_array:
        case PropertyKind::word_array: return 8;
        case PropertyKind::text_array: return 9;
    }
    return 0;
}

bool is_array(PropertyKind kind) { return kind_number(kind) >= 6; }

PropertyKind element_kind(PropertyKind kind) {
    switch (kind) {
        case PropertyKind::logical_array: return PropertyKind::logical;
        case PropertyKind::real_array: return PropertyKind::real;
        case PropertyKind::integer_array: return PropertyKind::integer;
        case PropertyKind::word_array: return PropertyKind::word;
        case PropertyKind::text_array: return PropertyKind::text;
        default: return kind;
    }
}

// The dictionary's data type of an attribute (its TYPE property).
int32_t data_type(ValueType type) {
    switch (type) {
        case ValueType::integer: return 1;
        case ValueType::real: return 2;
        case ValueType::logical: return 3;
        case ValueType::text: return 4;
        case ValueType::reference: return 5;
        case ValueType::word: return 6;
        case ValueType::direction: return 7;
        case ValueType::position: return 8;
        case ValueType::orientation: return 9;
    }
    return 0;
}

void append_text(Words& words, std::string_view text) {
    words.push_back(static_cast<int32_t>(text.size()));
    for (char c : text) words.push_back(static_cast<unsigned char>(c));
}

const char* family_name(Family family) { return family == Family::attribute ? "attribute" : "noun"; }

// One item of either family as the file sees it.
struct Item {
    std::string name;
    Place place;
    const DictionaryFacts* facts = nullptr;
    std::map<std::string, Words> automatic;  // values that come from other facts, encoded
};

struct SyntaxItem {
    int32_t prefix = 0;
    bool whole = false;  // the text is the prefix itself
    std::size_t entry = 0;
    int32_t minimum = 0;
};

class Builder {
public:
    Builder(const Dictionary& dictionary, bool whole_file, std::string first_file)
        : dictionary_(dictionary), whole_file_(whole_file), first_file_(std::move(first_file)) {}

    AttlibFile run() {
        for (const Attribute& attribute : dictionary_.attributes) declared_.insert(attribute.name);
        for (const Noun& noun : dictionary_.nouns) declared_.insert(noun.name);
        for (const DbType& type : dictionary_.dbtypes) declared_.insert(type.word);
        for (const NameUse& word : dictionary_.words) {
            if (declared_.count(word.name)) error(word.place, "the word " + word.name + " is declared already");
            else declared_.insert(word.name);
        }
        properties();
        for (const Noun& noun : dictionary_.nouns) {
            for (const auto* list : {&noun.fixed, &noun.dynamic}) {
                for (const Setting& setting : *list) {
                    const auto found = std::find_if(dictionary_.attributes.begin(), dictionary_.attributes.end(),
                                                    [&](const Attribute& a) { return a.name == setting.attribute; });
                    if (found != dictionary_.attributes.end() && found->facts.pseudo) {
                        error(setting.place, "noun " + noun.name + ": attribute " + setting.attribute +
                                                 " is pseudo (computed) and is never held by an element");
                    }
                }
            }
        }
        families_[0] = family(Family::attribute);
        families_[1] = family(Family::noun);
        AttlibFile file;
        if (errors_.empty()) lay_out(file.words);
        file.errors = std::move(errors_);
        std::stable_sort(file.errors.begin(), file.errors.end(), [](const SourceError& a, const SourceError& b) {
            return a.place.file != b.place.file ? a.place.file < b.place.file : a.place.line < b.place.line;
        });
        if (!file.errors.empty()) file.words.clear();
        return file;
    }

private:
    struct Definition {
        const Property* property = nullptr;
        Words item;  // code, kind, flag and default
    };
    struct Entry {
        int32_t code = 0;
        Words words;
        Place place;
    };
    struct FamilyTables {
        std::vector<Definition> definitions;
        std::vector<Entry> entries;  // in code order
        std::vector<SyntaxItem> syntax;
    };

    void error(const Place& place, std::string text) { errors_.push_back({place, std::move(text)}); }

    // ---- values ----

    // The words of a value of the kind, or an error on the place.
    std::optional<Words> encode(PropertyKind kind, const std::string& text, const Place& place,
                                const std::string& what) {
        if (is_array(kind)) {
            if (text.size() < 2 || text.front() != '(' || text.back() != ')') {
                error(place, what + ": an array value is written (v1 v2 ...)");
                return std::nullopt;
            }
            std::istringstream in(text.substr(1, text.size() - 2));
            std::vector<std::string> parts;
            for (std::string part; in >> part;) parts.push_back(part);
            Words words{static_cast<int32_t>(parts.size())};
            for (const std::string& part : parts) {
                auto value = encode(element_kind(kind), part, place, what);
                if (!value) return std::nullopt;
                words.insert(words.end(), value->begin(), value->end());
            }
            return words;
        }
        switch (kind) {
            case PropertyKind::logical:
                if (text == "true") return Words{1};
                if (text == "false") return Words{0};
                error(place, what + ": '" + text + "' is not a logical (true or false)");
                return std::nullopt;
            case PropertyKind::real: {
                char* end = nullptr;
                const float value = std::strtof(text.c_str(), &end);
                if (text.empty() || end != text.c_str() + text.size()) {
                    error(place, what + ": '" + text + "' is not a real");
                    return std::nullopt;
                }
                return Words{std::bit_cast<int32_t>(value)};
            }
            case PropertyKind::integer: {
                int32_t value = 0;
                const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (failure != std::errc() || end != text.data() + text.size()) {
                    error(place, what + ": '" + text + "' is not a whole number");
                    return std::nullopt;
                }
                return Words{value};
            }
            case PropertyKind::word:
                if (!valid_name(text) || !declared_.count(text)) {
                    error(place, what + ": '" + text + "' names no declared attribute, noun, type word or word");
                    return std::nullopt;
                }
                return Words{krv::pack_name(text)};
            case PropertyKind::text: {
                const auto unquoted = unquote(text);
                if (!unquoted) {
                    error(place, what + ": a text value is quoted");
                    return std::nullopt;
                }
                if (unquoted->size() > kLongestPropertyText) {
                    error(place, what + ": the text is longer than " + std::to_string(kLongestPropertyText) +
                                     " characters");
                    return std::nullopt;
                }
                Words words;
                append_text(words, *unquoted);
                return words;
            }
            default: return std::nullopt;
        }
    }

    // ---- properties ----

    void properties() {
        std::map<std::pair<Family, std::string>, const Property*> seen;
        for (const Property& property : dictionary_.properties) {
            const auto [first, fresh] = seen.emplace(std::make_pair(property.family, property.name), &property);
            if (!fresh) {
                error(property.place, std::string(family_name(property.family)) + " property " + property.name +
                                          " is declared again (first at " + first->second->place.file + ":" +
                                          std::to_string(first->second->place.line) + ")");
                continue;
            }
            declared_properties_[property.family == Family::attribute ? 0 : 1].push_back(&property);
        }
    }

    const Property* find_property(Family family, const std::string& name) const {
        for (const Property* property : declared_properties_[family == Family::attribute ? 0 : 1]) {
            if (property->name == name) return property;
        }
        return nullptr;
    }

    std::vector<Definition> definitions(Family family) {
        std::vector<Definition> result;
        int32_t default_words = 0;
        const auto& declared = declared_properties_[family == Family::attribute ? 0 : 1];
        if (declared.size() > kMostProperties) {
            error(declared[kMostProperties]->place, std::string("more than ") + std::to_string(kMostProperties) +
                                                        " " + family_name(family) + " properties");
        }
        for (const Property* property : declared) {
            Definition definition{property, {krv::pack_name(property->name), kind_number(property->kind), 1}};
            if (property->default_value) {
                const std::string what = std::string(family_name(family)) + " property " + property->name;
                if (is_array(property->kind)) {
                    error(property->place, what + ": an array property takes no default");
                    continue;
                }
                auto value = encode(property->kind, *property->default_value, property->place, what);
                if (!value) continue;
                // The reader's rule: a default takes a word while fewer than 200
                // are taken; a text's characters must stay below the 200th.
                bool fits = default_words < kMostDefaultWords;
                if (fits) {
                    ++default_words;
                    if (property->kind == PropertyKind::text) {
                        const auto characters = static_cast<int32_t>(value->size()) - 1;
                        fits = default_words + characters < kMostDefaultWords;
                        default_words += characters;
                    }
                }
                if (!fits) {
                    error(property->place, what + ": the defaults of the " + family_name(family) +
                                               " properties take more than " + std::to_string(kMostDefaultWords) +
                                               " words");
                    continue;
                }
                definition.item[2] = 2;
                definition.item.insert(definition.item.end(), value->begin(), value->end());
            }
            result.push_back(std::move(definition));
        }
        return result;
    }

    // ---- entries ----

    std::vector<Item> items(Family family) {
        std::vector<Item> result;
        if (family == Family::attribute) {
            for (const Attribute& attribute : dictionary_.attributes) {
                Item item{attribute.name, attribute.place, &attribute.facts, {}};
                if (attribute.type) {
                    item.automatic["TYPE"] = Words{data_type(attribute.shown ? *attribute.shown : *attribute.type)};
                    const bool three = *attribute.type == ValueType::position ||
                                       *attribute.type == ValueType::direction ||
                                       *attribute.type == ValueType::orientation;
                    if (attribute.size) item.automatic["SIZE"] = Words{*attribute.size};
                    else if (three) item.automatic["SIZE"] = Words{3};
                }
                item.automatic["DEFI"] = Words{attribute.facts.pseudo ? 4 : 1};
                result.push_back(std::move(item));
            }
        } else {
            for (const Noun& noun : dictionary_.nouns) {
                Item item{noun.name, noun.place, &noun.facts, {}};
                if (!noun.dbtypes.empty()) {
                    Words types{static_cast<int32_t>(noun.dbtypes.size())};
                    types.insert(types.end(), noun.dbtypes.begin(), noun.dbtypes.end());
                    item.automatic["DBTP"] = types;
                }
                item.automatic["DEFI"] = Words{1};
                result.push_back(std::move(item));
            }
        }
        for (Item& item : result) {
            Words name;
            append_text(name, item.name);
            item.automatic["NAME"] = name;
            if (item.facts->synonym) item.automatic["SYNO"] = Words{krv::pack_name(item.facts->synonym->name)};
        }
        return result;
    }

    void synonyms(Family family, const std::vector<Item>& items) {
        std::map<std::string, const Item*> by_name;
        for (const Item& item : items) by_name.emplace(item.name, &item);
        for (const Item& item : items) {
            if (!item.facts->synonym) continue;
            const NameUse& synonym = *item.facts->synonym;
            if (!by_name.count(synonym.name)) {
                error(synonym.place, std::string(family_name(family)) + " " + item.name + ": the synonym " +
                                         synonym.name + " is not a defined " + family_name(family));
                continue;
            }
            // Follow the chain; coming back to this item is a cycle.
            const Item* at = by_name.at(synonym.name);
            for (std::size_t steps = 0; at && steps <= items.size(); ++steps) {
                if (at == &item) {
                    error(synonym.place, std::string(family_name(family)) + " " + item.name +
                                             ": its synonyms come back to it");
                    break;
                }
                if (!at->facts->synonym) break;
                const auto next = by_name.find(at->facts->synonym->name);
                at = next == by_name.end() ? nullptr : next->second;
            }
        }
    }

    Entry entry(Family family, const Item& item, const std::vector<Definition>& definitions) {
        const std::string what = std::string(family_name(family)) + " " + item.name;
        std::map<std::string, std::pair<Words, Place>> given;
        for (const PropertySetting& setting : item.facts->settings) {
            const Property* property = find_property(family, setting.property);
            if (!property) {
                error(setting.place, what + ": " + setting.property + " is not a declared " + family_name(family) +
                                         " property");
                continue;
            }
            if (item.automatic.count(setting.property) && setting.property != "NAME" && setting.property != "DEFI") {
                error(setting.place, what + ": " + setting.property + " comes from its own fact, not from 'set'");
                continue;
            }
            if (given.count(setting.property)) {
                error(setting.place, what + ": " + setting.property + " is set again");
                continue;
            }
            auto value = encode(property->kind, setting.value, setting.place, what + ": " + setting.property);
            if (value) given.emplace(setting.property, std::make_pair(std::move(*value), setting.place));
        }
        const std::size_t np = definitions.size();
        Entry entry{krv::pack_name(item.name), Words(np, 0), item.place};
        entry.words.push_back(static_cast<int32_t>(1 + item.facts->names.size()));
        append_text(entry.words, item.name);
        for (const NameText& name : item.facts->names) append_text(entry.words, name.text);
        for (std::size_t j = 0; j < np; ++j) {
            const Property& property = *definitions[j].property;
            const Words* value = nullptr;
            if (const auto found = given.find(property.name); found != given.end()) value = &found->second.first;
            else if (const auto automatic = item.automatic.find(property.name); automatic != item.automatic.end()) {
                value = &automatic->second;
            }
            static const Words empty{0};
            if (!value && is_array(property.kind)) value = &empty;
            if (!value) {
                entry.words[j] = item.facts->synonym ? 0 : -1;
                continue;
            }
            entry.words[j] = static_cast<int32_t>(entry.words.size() + 1);
            entry.words.insert(entry.words.end(), value->begin(), value->end());
        }
        if (entry.words.size() > kLongestEntry) {
            error(item.place, what + ": its entry takes " + std::to_string(entry.words.size()) + " words, more than " +
                                  std::to_string(kLongestEntry));
        }
        return entry;
    }

    FamilyTables family(Family family) {
        FamilyTables tables;
        tables.definitions = definitions(family);
        const std::vector<Item> family_items = items(family);
        synonyms(family, family_items);
        std::vector<Entry> entries;
        for (const Item& item : family_items) entries.push_back(entry(family, item, tables.definitions));
        std::vector<std::size_t> order(entries.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return entries[a].code < entries[b].code; });
        std::vector<std::size_t> position(entries.size());  // index position (from 1) of each item
        for (std::size_t i = 0; i < order.size(); ++i) {
            position[order[i]] = i + 1;
            tables.entries.push_back(std::move(entries[order[i]]));
        }
        if (tables.entries.size() > kMostIndexItems) {
            error(family_items[kMostIndexItems].place, std::string("more than ") + std::to_string(kMostIndexItems) +
                                                           " " + family_name(family) + " entries");
        }
        // Name texts: each once in the family; the syntax items they give.
        std::map<std::string, Place> texts;
        for (std::size_t i = 0; i < family_items.size(); ++i) {
            const Item& item = family_items[i];
            std::vector<NameText> names{{item.name, 0, item.place}};
            names.insert(names.end(), item.facts->names.begin(), item.facts->names.end());
            for (const NameText& name : names) {
                if (!valid_letters(name.text)) {
                    error(name.place, std::string(family_name(family)) + " " + item.name + ": the name text '" +
                                          name.text + "' is not letters A to Z");
                    continue;
                }
                if (const auto [first, fresh] = texts.emplace(name.text, name.place); !fresh) {
                    error(name.place, std::string(family_name(family)) + " " + item.name + ": the name text " +
                                          name.text + " is used again (first at " + first->second.file + ":" +
                                          std::to_string(first->second.line) + ")");
                    continue;
                }
                const auto length = static_cast<int32_t>(name.text.size());
                const int32_t minimum = name.minimum > 0 ? name.minimum : std::min(length, 5);
                const int32_t last = std::min(5, length);
                if (minimum > 5) {
                    tables.syntax.push_back({packed_prefix(name.text, 5), length == 5, position[i], minimum});
                    continue;
                }
                for (int32_t k = minimum; k <= last; ++k) {
                    tables.syntax.push_back(
                        {packed_prefix(name.text, static_cast<std::size_t>(k)), k == length, position[i], k});
                }
            }
        }
        std::stable_sort(tables.syntax.begin(), tables.syntax.end(), [](const SyntaxItem& a, const SyntaxItem& b) {
            return a.prefix != b.prefix ? a.prefix < b.prefix : a.whole > b.whole;
        });
        if (tables.syntax.size() > kMostIndexItems && !family_items.empty()) {
            error(family_items.back().place, std::string("more than ") + std::to_string(kMostIndexItems) + " " +
                                                 family_name(family) + " syntax items");
        }
        if (whole_file_) {
            const Place file{first_file_, 0};
            if (tables.definitions.empty()) {
                error(file, std::string("the ") + family_name(family) + " definitions table is empty (no property)");
            }
            if (tables.entries.empty()) {
                error(file, std::string("the ") + family_name(family) + " index table is empty (no entry)");
            }
        }
        return tables;
    }

    static bool valid_letters(const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    }

    // ---- the file ----

    using Record = std::array<int32_t, kAttlibRecordWords>;

    // Items from a new record on, 0 closing a record an item does not fit,
    // -1 at the end; answers the first record.
    static int32_t write_table(std::vector<Record>& records, const std::vector<Words>& items) {
        records.push_back(Record{});
        const auto first = static_cast<int32_t>(records.size());
        std::size_t at = 0;  // next free word, from 0
        for (const Words& item : items) {
            if (at + item.size() > kAttlibRecordWords) {
                records.push_back(Record{});
                at = 0;
            }
            std::copy(item.begin(), item.end(), records.back().begin() + static_cast<std::ptrdiff_t>(at));
            at += item.size();
        }
        if (at == kAttlibRecordWords) {
            records.push_back(Record{});
            at = 0;
        }
        records.back()[at] = -1;
        return first;
    }

    void lay_out(std::vector<int32_t>& words) {
        std::vector<Record> records(2, Record{});
        std::size_t at = 0;
        Words banner;
        append_text(banner, "");
        if (dictionary_.banner) {
            for (const std::string& text : dictionary_.banner->texts) append_text(banner, text);
        } else {
            for (int i = 0; i < 4; ++i) append_text(banner, "");
        }
        if (banner.size() > kAttlibRecordWords) {
            error(dictionary_.banner->place, "the banner texts take more than 512 words");
            return;
        }
        std::copy(banner.begin(), banner.end(), records[0].begin());
        (void)at;
        // Entries go after the tables; their locations are needed in the index
        // first, so they are placed in a scratch numbering and offset later.
        std::array<std::vector<int32_t>, 2> locations;  // record offset from the first entry record, word
        std::vector<Record> entry_records;
        std::size_t next = kAttlibRecordWords;  // forces a first record
        for (int f = 0; f < 2; ++f) {
            for (const Entry& entry : families_[f].entries) {
                if (next + entry.words.size() > kAttlibRecordWords) {
                    entry_records.push_back(Record{});
                    next = 0;
                }
                std::copy(entry.words.begin(), entry.words.end(),
                          entry_records.back().begin() + static_cast<std::ptrdiff_t>(next));
                locations[f].push_back(static_cast<int32_t>(entry_records.size() - 1));
                locations[f].push_back(static_cast<int32_t>(next + 1));
                next += entry.words.size();
            }
        }
        // The tables' sizes do not depend on the locations' values, so a first
        // pass with the entries' offsets finds where the entries begin.
        std::array<int32_t, 8> directory{};
        auto tables = [&](int32_t entry_base, std::vector<Record>& out) {
            for (int f = 0; f < 2; ++f) {
                const FamilyTables& family = families_[f];
                std::vector<Words> definitions;
                for (const Definition& definition : family.definitions) definitions.push_back(definition.item);
                std::vector<Words> index;
                for (std::size_t i = 0; i < family.entries.size(); ++i) {
                    const int32_t record = entry_base + locations[f][2 * i];
                    index.push_back({family.entries[i].code, record * kAttlibRecordWords + locations[f][2 * i + 1]});
                }
                std::vector<Words> syntax;
                for (const SyntaxItem& item : family.syntax) {
                    syntax.push_back({item.prefix, static_cast<int32_t>(item.entry), item.minimum});
                }
                directory[static_cast<std::size_t>(4 * f)] = write_table(out, definitions);
                directory[static_cast<std::size_t>(4 * f + 2)] = write_table(out, index);
                directory[static_cast<std::size_t>(4 * f + 3)] = write_table(out, syntax);
            }
        };
        std::vector<Record> sizing = records;
        tables(0, sizing);
        const auto entry_base = static_cast<int32_t>(sizing.size() + 1);
        tables(entry_base, records);
        std::copy(directory.begin(), directory.end(), records[1].begin());
        records.insert(records.end(), entry_records.begin(), entry_records.end());
        for (const Record& record : records) words.insert(words.end(), record.begin(), record.end());
    }

    const Dictionary& dictionary_;
    bool whole_file_;
    std::string first_file_;
    std::set<std::string> declared_;
    std::array<std::vector<const Property*>, 2> declared_properties_;
    std::array<FamilyTables, 2> families_;
    std::vector<SourceError> errors_;
};

}  // namespace

int32_t packed_prefix(const std::string& text, std::size_t letters) {
    int32_t prefix = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        const int32_t digit = i < letters && i < text.size() ? text[i] - 'A' + 1 : 0;
        prefix = prefix * 27 + digit;
    }
    return prefix;
}

AttlibFile build_attlib(const Dictionary& dictionary, bool whole_file, const std::string& first_file) {
    return Builder(dictionary, whole_file, first_file).run();
}

}  // namespace dictc
