#pragma once
// What the dictionary sources say, as read: database types, attributes and
// element types (nouns), each with the file and line it came from so that
// every later check can name the place of the fault.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dictc {

struct Place {
    std::string file;
    int line = 0;
};

struct SourceError {
    Place place;
    std::string text;
};

// A name that refers to another item, with the place where it is written.
struct NameUse {
    std::string name;
    Place place;
};

struct DbType {
    int32_t number = 0;
    std::string word;
    int32_t code = 0;  // the word's name code
    std::string title;
    std::string file;
    int32_t version = 0;
    Place place;
    bool authored = false;
};

enum class ValueType { integer, real, logical, text, reference, word, position, direction, orientation };
enum class TableKind { none, name, integer, reference };

// Dictionary properties (the attribute data file): the kinds a property is
// declared with. Words are integers written as names; the file keeps the
// kind numbers 1 to 9 (word 3, word array 8).
enum class PropertyKind { logical, real, integer, word, text, logical_array, real_array, integer_array, word_array,
                          text_array };

enum class Family { attribute, noun };

struct Property {
    Family family = Family::attribute;
    std::string name;
    PropertyKind kind = PropertyKind::integer;
    std::optional<std::string> default_value;
    Place place;
};

// A further name text of an attribute or noun and the shortest typed length
// that selects it (0: the text's length, at most 5).
struct NameText {
    std::string text;
    int32_t minimum = 0;
    Place place;
};

// A property value written in a block: PROP=value.
struct PropertySetting {
    std::string property;
    std::string value;
    Place place;
};

// What an attribute or noun block says for the attribute data file.
struct DictionaryFacts {
    std::vector<NameText> names;
    std::optional<NameUse> synonym;
    std::vector<PropertySetting> settings;
    bool pseudo = false;  // attributes only: computed, never held by an element
    Place pseudo_place;
};

struct Banner {
    std::vector<std::string> texts;  // texts 2 to 5
    Place place;
};

struct Attribute {
    std::string name;
    Place place;
    std::optional<ValueType> type;
    // The type the getters answer when it is not the stored one (a code
    // shown as a name by the object layer's plugs).
    std::optional<ValueType> shown;
    std::optional<int32_t> size;
    Place size_place;
    TableKind table = TableKind::none;
    Place table_place;
    bool keyed = false;
    bool split = false;
    int32_t entries = 0;  // integer table
    int32_t key = 0;      // integer table: key words of an entry
    int32_t data = 0;     // integer and reference tables: data words of a row
    bool any_target = true;
    std::vector<NameUse> targets;
    Place targets_place;
    bool targets_given = false;
    bool noclaim = false;
    DictionaryFacts facts;
};

// A list of element types that may own, or be members of, a noun.
struct NounList {
    enum class Kind { unset, none, any, listed };
    Kind kind = Kind::unset;
    std::vector<NameUse> names;
    Place place;
};

// One attribute of a noun, with its initial value as written (after '=').
struct Setting {
    std::string attribute;
    std::optional<std::string> value;
    Place place;
};

struct Noun {
    std::string name;
    Place place;
    std::vector<int32_t> dbtypes;
    Place dbtypes_place;
    bool primary = false;
    int32_t members_word = 0;  // 1 members owned, 2 members free
    bool own_page = false;
    std::optional<NameUse> hardtype;
    NounList owners;
    NounList members;
    std::vector<Setting> fixed;
    std::vector<Setting> dynamic;
    DictionaryFacts facts;
};

// One table of a fixed list of element-type keys that the library is built
// with: the list of a selector is its tables in number order.
struct KeyTable {
    std::string selector;
    int32_t number = 0;
    std::vector<NameUse> keys;
    Place place;
};

// One row of the reference-pair table: an element type, one of its reference
// attributes, a type it may refer to and the attribute by which that one
// refers back.
struct ConnectionPair {
    NameUse type;
    NameUse attribute;
    NameUse partner;
    NameUse back;
    Place place;
};

struct Dictionary {
    std::vector<DbType> dbtypes;
    std::vector<Attribute> attributes;
    std::vector<Noun> nouns;
    std::optional<Banner> banner;
    std::vector<NameUse> words;
    std::vector<Property> properties;
    std::vector<KeyTable> key_tables;
    std::vector<ConnectionPair> connection_pairs;  // in the order read
};

}  // namespace dictc
