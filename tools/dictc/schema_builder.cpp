// Element definitions: word 0 flags, 1 the type, 2 the hard type, 3 the
// owned-members word, 4 the primary word, 9 the number of descriptors, 10 and
// 11 the member types' count and list position, 12 and 13 the owner types',
// then the descriptors from word 14 and the two lists. Table definitions take
// the same header so that every entry of the lookup reads alike.
#include "schema_builder.h"

#include <algorithm>
#include <map>
#include <set>

#include "attribute_forms.h"
#include "element_layout.h"
#include "system/text/name_codes.h"

namespace dictc {
namespace {

// Descriptors start at this index and table definitions are exactly this long. put_definition in
// template_file.cpp starts its walk at a literal 14, so the two have to change together.
constexpr std::size_t kDefinitionHeader = 14;
constexpr int32_t kDescriptorWords = 7;
// The three extra words are 7 and 8, left zero, and 9, the target count; the target codes
// themselves come after these ten.
constexpr int32_t kTargetedDescriptorWords = 10;
constexpr int32_t kOwnPageFlag = 64;
// Word 5 of a descriptor keeps the offset in its low 20 bits and the bit number above them: offset
// 5 with bit 3 gives 5 + 3 * 1048576 = 3145733.
constexpr int32_t kPlaceBitShift = 20;

namespace table_kind {
// These go into word 0 of a table definition, where an element definition has its flags, so a
// reader must know from LookupEntry::table which of the two it holds.
constexpr int32_t name = 1;
constexpr int32_t integer = 2;
constexpr int32_t reference = 3;
}  // namespace table_kind

int32_t code_of(const std::string& name) { return krv::pack_name(name); }

// Keeps pointers into the dictionary, which must outlive the builder and stay unchanged. Errors
// from all schemas gather in the one set_, and run() moves that set out, so a builder serves a
// single run.
class Builder {
public:
    explicit Builder(const Dictionary& dictionary) : dictionary_(dictionary) {
        // emplace keeps the first attribute or noun of a name and ignores later ones; schema()
        // compares against that first address to skip repeated nouns.
        for (const Attribute& attribute : dictionary.attributes) attributes_.emplace(attribute.name, &attribute);
        for (const Noun& noun : dictionary.nouns) nouns_.emplace(noun.name, &noun);
    }

    SchemaSet run() {
        std::vector<const DbType*> types;
        for (const DbType& type : dictionary_.dbtypes) types.push_back(&type);
        std::sort(types.begin(), types.end(), [](const DbType* a, const DbType* b) { return a->number < b->number; });
        for (const DbType* type : types) set_.schemas.push_back(schema(*type));
        return std::move(set_);
    }

private:
    // An unknown name makes at() throw std::out_of_range, which is why the dictionary has to be
    // checked before it gets here.
    const Attribute& attribute(const std::string& name) const { return *attributes_.at(name); }

    // Builds one database type's entries in two passes over the nouns: the first collects the
    // names belonging to the type, the second makes the entries. The member and owner lists are
    // filtered by those names and may mention nouns declared later, so the set must be complete
    // first.
    Schema schema(const DbType& type) {
        Schema schema;
        schema.type = type;
        std::set<std::string> members;  // the nouns of this schema
        for (const Noun& noun : dictionary_.nouns) {
            if (std::find(noun.dbtypes.begin(), noun.dbtypes.end(), type.number) != noun.dbtypes.end()) {
                members.insert(noun.name);
            }
        }
        std::map<int32_t, const Place*> codes;
        // Nouns and tables share one code space. The first entry with a code stays; a later one is
        // reported at its own place with a pointer to the first, and is left out of the schema.
        auto add = [&](LookupEntry entry, const Place& place) {
            if (const auto [first, fresh] = codes.emplace(entry.code, &place); !fresh) {
                set_.errors.push_back({place, (entry.table ? "the table " : "noun ") + entry.name + " of " + type.word +
                                                  " has the code of another entry of the schema (at " +
                                                  first->second->file + ":" + std::to_string(first->second->line) +
                                                  ")"});
                return;
            }
            schema.entries.push_back(std::move(entry));
        };
        std::set<std::string> tables;
        for (const Noun& noun : dictionary_.nouns) {
            // Of several nouns with the same name only the one held in nouns_ gives an entry.
            if (!members.count(noun.name) || nouns_.at(noun.name) != &noun) continue;
            add(element_entry(noun, members), noun.place);
            for (const auto* list : {&noun.fixed, &noun.dynamic}) {
                for (const Setting& setting : *list) {
                    const Attribute& table = attribute(setting.attribute);
                    if (std::find(schema.attributes.begin(), schema.attributes.end(), table.name) ==
                        schema.attributes.end()) {
                        schema.attributes.push_back(table.name);
                    }
                    // Several nouns can carry the same table attribute. Without the set, its
                    // second appearance would reach add() and be reported as a clash with itself.
                    if (table.table != TableKind::none && tables.insert(table.name).second) {
                        add(table_entry(table), table.place);
                    }
                }
            }
        }
        // Entries were added in declaration order. Their codes are distinct by now, so the sort
        // has exactly one result.
        std::sort(schema.entries.begin(), schema.entries.end(),
                  [](const LookupEntry& a, const LookupEntry& b) { return a.code < b.code; });
        return schema;
    }

    // Count (-1 any, 0 none) and the names of the list that are in the schema:
    // members and owners of an element are always of its own database.
    static std::pair<int32_t, std::vector<int32_t>> list_words(const NounList& list,
                                                               const std::set<std::string>& members) {
        // Any is returned as -1 with no codes, so a reader must test the sign before using the
        // count as a length.
        if (list.kind == NounList::Kind::any) return {-1, {}};
        std::vector<int32_t> codes;
        for (const NameUse& use : list.names) {
            if (members.count(use.name)) codes.push_back(code_of(use.name));
        }
        // The count is taken after filtering: three listed names of which one is outside the
        // schema give 2, and a list wholly outside it gives 0, the same as none.
        return {static_cast<int32_t>(codes.size()), codes};
    }

    // Builds the words for one attribute. A null place, as passed for dynamic attributes, leaves
    // word 5 zero.
    std::vector<int32_t> descriptor(const Attribute& attribute, const FixedPlace* place) const {
        const AttributeForm form = form_of(attribute);
        const bool targeted = has_targets(form.type);
        std::vector<int32_t> words(targeted ? kTargetedDescriptorWords : kDescriptorWords, 0);
        words[0] = code_of(attribute.name);
        words[2] = form.type;
        words[3] = form.size;
        words[4] = form.words;
        // A negative bit means the value has whole words of its own; shifting it in would
        // overwrite the offset's upper neighbours. Bit 0 adds nothing either, so word 5 is then
        // the plain offset.
        if (place) words[5] = place->offset | (place->bit > 0 ? place->bit << kPlaceBitShift : 0);
        words[6] = attribute.noclaim ? 1 : 0;
        if (targeted) {
            words[9] = attribute.any_target ? -1 : static_cast<int32_t>(attribute.targets.size());
            for (const NameUse& target : attribute.targets) words.push_back(code_of(target.name));
        }
        // Set last because the targets lengthen the vector: three targets give 10 + 3 = 13.
        // Readers step from one descriptor to the next by this length.
        words[1] = static_cast<int32_t>(words.size());
        return words;
    }

    // Fills the definition front to back: header, fixed descriptors, dynamic descriptors, member
    // codes, owner codes. Header words that hold positions are filled in as the vector grows.
    LookupEntry element_entry(const Noun& noun, const std::set<std::string>& members) const {
        std::vector<const Attribute*> fixed;
        for (const Setting& setting : noun.fixed) fixed.push_back(&attribute(setting.attribute));
        // The places come back in the order of the attributes passed in, so index i means the same
        // attribute in noun.fixed, fixed and record.places.
        const RecordLayout record = lay_out_record(fixed);

        LookupEntry entry;
        entry.code = code_of(noun.name);
        entry.name = noun.name;
        std::vector<int32_t>& definition = entry.definition;
        definition.assign(kDefinitionHeader, 0);
        definition[0] = noun.own_page ? kOwnPageFlag : 0;
        definition[1] = entry.code;
        definition[2] = noun.hardtype ? code_of(noun.hardtype->name) : entry.code;
        definition[3] = noun.members_word;
        definition[4] = noun.primary ? 1 : 0;
        // Must equal the number of descriptors the two loops below append, since readers walk by
        // this count; each setting adds one, with or without a value.
        definition[9] = static_cast<int32_t>(noun.fixed.size() + noun.dynamic.size());

        // The element skeleton: the record's words after its header.
        std::vector<int32_t>& skeleton = entry.element_skeleton;
        skeleton.assign(static_cast<std::size_t>(record.length - kRecordHeaderWords), 0);
        for (std::size_t i = 0; i < noun.fixed.size(); ++i) {
            const Setting& setting = noun.fixed[i];
            const Attribute& held = *fixed[i];
            const FixedPlace& place = record.places[i];
            const auto descriptor_words = descriptor(held, &place);
            definition.insert(definition.end(), descriptor_words.begin(), descriptor_words.end());
            // A fixed attribute without a value still occupies its place in the record, so it gets
            // the form empty_value gives it.
            const std::vector<int32_t> value =
                setting.value ? encode_value(held, *setting.value).words : empty_value(held);
            // Offsets count from the start of the record, header included, while the skeleton
            // starts after the header.
            const auto at = static_cast<std::size_t>(place.offset - kRecordHeaderWords);
            if (place.bit >= 0) {
                // Attributes stored as bits can share a word, hence the OR. The shift is done
                // unsigned so that bit 31 is well defined; bit 3 sets the value 8.
                if (value[0]) skeleton[at] |= static_cast<int32_t>(uint32_t{1} << place.bit);
            } else {
                std::copy(value.begin(), value.end(), skeleton.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
        // The da skeleton: an entry for each dynamic attribute given a value.
        for (const Setting& setting : noun.dynamic) {
            const Attribute& held = attribute(setting.attribute);
            const auto descriptor_words = descriptor(held, nullptr);
            definition.insert(definition.end(), descriptor_words.begin(), descriptor_words.end());
            // The descriptor is already in the definition at this point, so a dynamic attribute
            // without a value is still declared for the element and merely has no entry in the
            // skeleton.
            if (!setting.value) continue;
            const std::vector<int32_t> value = encode_value(held, *setting.value).words;
            entry.da_skeleton.push_back(code_of(held.name));
            // The type sits above the low 26 bits, which count the value's words without these two
            // leading ones: type 2 with 3 words gives 134217728 + 3 = 134217731.
            entry.da_skeleton.push_back(form_of(held).type << 26 | static_cast<int32_t>(value.size()));
            entry.da_skeleton.insert(entry.da_skeleton.end(), value.begin(), value.end());
        }
        const auto [member_count, member_codes] = list_words(noun.members, members);
        const auto [owner_count, owner_codes] = list_words(noun.owners, members);
        definition[10] = member_count;
        // The position is taken just before the codes are appended. With two 7-word descriptors
        // the members start at 14 + 14 = 28, and three of them put the owners at 31.
        definition[11] = static_cast<int32_t>(definition.size());
        definition.insert(definition.end(), member_codes.begin(), member_codes.end());
        definition[12] = owner_count;
        definition[13] = static_cast<int32_t>(definition.size());
        definition.insert(definition.end(), owner_codes.begin(), owner_codes.end());
        return entry;
    }

    // Leaves both skeletons empty and the descriptor count at zero, so a table entry consists of
    // its 14 header words.
    static LookupEntry table_entry(const Attribute& attribute) {
        LookupEntry entry;
        entry.code = code_of(attribute.name);
        entry.name = attribute.name;
        entry.table = true;
        std::vector<int32_t>& definition = entry.definition;
        definition.assign(kDefinitionHeader, 0);
        definition[1] = entry.code;
        const int32_t split = attribute.split ? 1 : 0;
        switch (attribute.table) {
            case TableKind::name:
                definition[0] = table_kind::name;
                // Split and keyed are independent and add up: 1 for split, 8 for keyed, 9 for
                // both.
                definition[2] = split + (attribute.keyed ? 8 : 0);
                break;
            case TableKind::integer:
                definition[0] = table_kind::integer;
                definition[2] = split;
                definition[3] = attribute.key;
                definition[4] = attribute.data;
                break;
            case TableKind::reference:
                definition[0] = table_kind::reference;
                definition[2] = split;
                // A reference table has its data value in word 3, where an integer table has its
                // key; the integer table's data is in word 4.
                definition[3] = attribute.data;
                break;
            // schema() calls this for attributes that have a table, so this case just completes
            // the switch.
            case TableKind::none: break;
        }
        // Both lists are empty and point just past the header, as they do for an element with no
        // descriptors and no lists.
        definition[11] = definition[13] = static_cast<int32_t>(kDefinitionHeader);
        return entry;
    }

    const Dictionary& dictionary_;
    std::map<std::string, const Attribute*> attributes_;
    std::map<std::string, const Noun*> nouns_;
    SchemaSet set_;
};

}  // namespace

SchemaSet build_schemas(const Dictionary& dictionary) { return Builder(dictionary).run(); }

}  // namespace dictc
