/*
 * Walks the dictionary kind by kind and gathers faults instead of stopping at the first, so one
 * run can name many of them. The passes share lookup maps that keep the first definition of a
 * repeated number or name. Database types and attributes go first because they fill these maps;
 * the noun and pair passes only look things up in them. Attributes whose own facts passed are
 * remembered apart, so that values are encoded and records measured with those alone. Nouns are
 * walked in name order, so the faults are sorted by place at the end.
 */
#include "dictionary_checks.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "attribute_forms.h"
#include "element_layout.h"

namespace dictc {
namespace {

// The range message in dbtypes() spells this number out as text, so the two change together.
constexpr int32_t kHighestType = 13;
// A list of 120 names passes and one of 121 is a fault; repeated names count too.
constexpr std::size_t kLongestList = 120;

// Settings of every element that the kernel answers itself: no noun carries
// a descriptor for them.
constexpr std::array<std::string_view, 7> kKernelAnswered = {"TYPE", "SOFTYP", "LOCK", "PRMTYP",
                                                            "REF",  "OWNREF", "OWNER"};

std::string where(const Place& place) { return place.file + ":" + std::to_string(place.line); }
std::string first_at(const Place& place) { return " (first at " + where(place) + ")"; }

// Looks at the names alone and not at the list's kind, so agreement() rules out the kind any
// before it calls this.
bool lists(const NounList& list, const std::string& name) {
    return std::any_of(list.names.begin(), list.names.end(), [&](const NameUse& use) { return use.name == name; });
}

// Keeps pointers into the dictionary's vectors, so the dictionary must outlive the checker and
// stay unchanged while it runs.
class Checker {
public:
    explicit Checker(const Dictionary& dictionary) : dictionary_(dictionary) {}

    // dbtypes() and attributes() must run before nouns() and pairs(): with the maps still empty,
    // every name looked up would be reported as undefined.
    std::vector<SourceError> run() {
        dbtypes();
        attributes();
        nouns();
        pairs();
        // Files are ordered by name, not by the order they were read. The sort is stable, so
        // faults of one line stay in the order they were found.
        std::stable_sort(errors_.begin(), errors_.end(), [](const SourceError& a, const SourceError& b) {
            return a.place.file != b.place.file ? a.place.file < b.place.file : a.place.line < b.place.line;
        });
        // A plain return would copy a member. The move leaves errors_ spent, so a checker serves
        // for one run.
        return std::move(errors_);
    }

private:
    void error(const Place& place, std::string text) { errors_.push_back({place, std::move(text)}); }

    void dbtypes() {
        std::map<std::string, Place> words;
        std::map<std::string, Place> files;
        for (const DbType& type : dictionary_.dbtypes) {
            if (type.number < 1 || type.number > kHighestType) {
                error(type.place, "database type " + std::to_string(type.number) + " is outside 1 to 13");
                // The number is not entered in types_, so a noun that names it is reported as
                // well, for using an undefined type.
                continue;
            }
            // emplace() leaves an existing entry alone, so the map keeps the first definition and
            // can name its place. The other duplicate checks work the same way. A type with a
            // repeated number still has its word and file name checked below.
            if (const auto [first, fresh] = types_.emplace(type.number, &type); !fresh) {
                error(type.place, "database type " + std::to_string(type.number) + " is defined again" +
                                      first_at(first->second->place));
            }
            if (const auto [first, fresh] = words.emplace(type.word, type.place); !fresh) {
                error(type.place, "the type word " + type.word + " is used again" + first_at(first->second));
            }
            // The file name becomes the name of the type's schema file, so two types sharing one
            // would be written to the same output.
            if (const auto [first, fresh] = files.emplace(type.file, type.place); !fresh) {
                error(type.place, "the file name " + type.file + " is used again" + first_at(first->second));
            }
        }
    }

    void attributes() {
        for (const Attribute& attribute : dictionary_.attributes) {
            if (const auto [first, fresh] = attributes_.emplace(attribute.name, &attribute); !fresh) {
                error(attribute.place, "attribute " + attribute.name + " is defined again" +
                                           first_at(first->second->place));
                // The facts of a repeated definition are not checked and it never enters sound_;
                // settings are judged by the first one. Its targets are still checked below.
                continue;
            }
            const auto faults = attribute_faults(attribute);
            for (const auto& [place, text] : faults) error(place, text);
            if (faults.empty()) sound_.insert(&attribute);
        }
        // Nouns are entered before any target is looked up, so an attribute may target a noun that
        // is defined later in the sources.
        for (const Noun& noun : dictionary_.nouns) {
            if (const auto [first, fresh] = nouns_.emplace(noun.name, &noun); !fresh) {
                error(noun.place, "noun " + noun.name + " is defined again" + first_at(first->second->place));
            }
        }
        for (const Attribute& attribute : dictionary_.attributes) {
            std::set<std::string> seen;
            for (const NameUse& target : attribute.targets) {
                defined_noun(target, "attribute " + attribute.name + ": target");
                if (!seen.insert(target.name).second) {
                    error(target.place, "attribute " + attribute.name + ": target " + target.name + " is listed twice");
                }
            }
        }
    }

    // The rows of the reference-pair table name nouns and reference
    // attributes, each row once.
    void pairs() {
        std::map<std::string, Place> rows;
        for (const ConnectionPair& pair : dictionary_.connection_pairs) {
            defined_noun(pair.type, "pair: type");
            defined_noun(pair.partner, "pair: partner");
            reference_attribute(pair.attribute, "pair: attribute");
            reference_attribute(pair.back, "pair: back attribute");
            // The four names together are the key: "A R B S" given twice is a fault, while the
            // opposite row "B S A R" is a row of its own.
            const std::string row = pair.type.name + " " + pair.attribute.name + " " + pair.partner.name + " " +
                                    pair.back.name;
            if (const auto [first, fresh] = rows.emplace(row, pair.place); !fresh) {
                error(pair.place, "the pair " + row + " is given again" + first_at(first->second));
            }
        }
    }

    void reference_attribute(const NameUse& use, const std::string& what) {
        const auto found = attributes_.find(use.name);
        if (found == attributes_.end()) {
            error(use.place, what + " " + use.name + " is not a defined attribute");
        } else if (found->second->type != ValueType::reference) {
            // An attribute without a type also lands here, since an empty optional differs from
            // every value.
            error(use.place, what + " " + use.name + " is not a reference attribute");
        }
    }

    bool defined_noun(const NameUse& use, const std::string& what) {
        if (nouns_.count(use.name)) return true;
        error(use.place, what + " " + use.name + " is not a defined noun");
        return false;
    }

    // Goes through nouns_, so a noun defined twice is checked by its first definition only.
    void nouns() {
        for (const auto& [name, noun] : nouns_) {
            (void)name;
            dbtypes_of(*noun);
            if (noun->hardtype) defined_noun(*noun->hardtype, "noun " + noun->name + ": hard type");
            noun_list(*noun, noun->owners, "owner");
            noun_list(*noun, noun->members, "member");
            settings(*noun);
        }
        agreement();
    }

    void dbtypes_of(const Noun& noun) {
        // A type of the dictionary alone (no schema holds it) says nothing of elements.
        const bool schema_facts = noun.primary || noun.members_word != 0 || noun.own_page || noun.hardtype ||
                                  noun.owners.kind != NounList::Kind::unset ||
                                  noun.members.kind != NounList::Kind::unset || !noun.fixed.empty() ||
                                  !noun.dynamic.empty();
        // An owner or member list written as none still counts as a schema fact; only unset means
        // that nothing was said.
        if (noun.dbtypes.empty() && !schema_facts) return;
        if (noun.dbtypes.empty()) {
            error(noun.place, "noun " + noun.name + " belongs to no database type (dbtypes is missing)");
            return;
        }
        std::set<int32_t> seen;
        for (int32_t number : noun.dbtypes) {
            if (!types_.count(number)) {
                error(noun.dbtypes_place, "noun " + noun.name + ": database type " + std::to_string(number) +
                                              " is not defined");
            }
            if (!seen.insert(number).second) {
                error(noun.dbtypes_place, "noun " + noun.name + ": database type " + std::to_string(number) +
                                              " is listed twice");
            }
        }
    }

    void noun_list(const Noun& noun, const NounList& list, const std::string& role) {
        std::set<std::string> seen;
        for (const NameUse& use : list.names) {
            defined_noun(use, "noun " + noun.name + ": " + role);
            if (!seen.insert(use.name).second) {
                error(use.place, "noun " + noun.name + ": " + role + " " + use.name + " is listed twice");
            }
        }
        if (list.names.size() > kLongestList) {
            error(list.place, "noun " + noun.name + " lists " + std::to_string(list.names.size()) + " " + role +
                                  "s, more than " + std::to_string(kLongestList));
        }
    }

    void settings(const Noun& noun) {
        std::map<std::string, Place> seen;
        std::vector<const Attribute*> fixed;
        bool all_sound = true;
        for (const std::vector<Setting>* list : {&noun.fixed, &noun.dynamic}) {
            for (const Setting& setting : *list) {
                const std::string what = "noun " + noun.name + ": attribute " + setting.attribute;
                // One map covers both lists, so an attribute given as fixed and again as dynamic
                // is a fault. The repeat is skipped and cannot enter the record a second time.
                if (const auto [first, fresh] = seen.emplace(setting.attribute, setting.place); !fresh) {
                    error(setting.place, what + " is given again" + first_at(first->second));
                    continue;
                }
                // Tested before the lookup, so these names are refused even when a source defines
                // them. all_sound stays true, because the record can still be measured from the
                // other attributes.
                if (std::find(kKernelAnswered.begin(), kKernelAnswered.end(), setting.attribute) !=
                    kKernelAnswered.end()) {
                    error(setting.place, what + " is answered by the kernel and has no descriptor");
                    continue;
                }
                const auto found = attributes_.find(setting.attribute);
                if (found == attributes_.end()) {
                    error(setting.place, what + " is not a defined attribute");
                    all_sound = false;
                    continue;
                }
                const Attribute& attribute = *found->second;
                if (!sound_.count(&attribute)) {
                    all_sound = false;
                    continue;  // its own faults are reported at its definition
                }
                // Only fixed attributes are measured as part of the record; the address of the
                // list tells which of the two is being walked.
                if (list == &noun.fixed) fixed.push_back(&attribute);
                if (setting.value) {
                    // The encoded words are dropped; only the reason for a refusal matters here.
                    const EncodedValue value = encode_value(attribute, *setting.value);
                    if (!value.error.empty()) error(setting.place, what + ": " + value.error);
                }
            }
        }
        // A fixed attribute left out would make the record look shorter than it is, so the length
        // is not judged until every attribute is sound. An unsound dynamic one holds the check
        // back too.
        if (!all_sound) return;
        const RecordLayout record = lay_out_record(fixed);
        if (record.length > kLongestRecord) {
            error(noun.place, "noun " + noun.name + ": its element record would take " + std::to_string(record.length) +
                                  " words, more than " + std::to_string(kLongestRecord));
        }
    }

    // A noun that lists another as a member must be among that one's owners,
    // and the other way round, unless the other allows any.
    void agreement() {
        for (const auto& [name, noun] : nouns_) {
            // If A lists B as a member, B must list A as an owner or allow any. When B gives no
            // owners at all, the fault is reported at the place where A names B.
            for (const NameUse& use : noun->members.names) {
                const auto member = nouns_.find(use.name);
                // An undefined name has already been reported by noun_list().
                if (member == nouns_.end()) continue;
                const NounList& owners = member->second->owners;
                if (owners.kind != NounList::Kind::any && !lists(owners, name)) {
                    error(use.place, "noun " + name + " lists " + use.name + " as a member, but " + use.name +
                                         " does not list " + name + " among its owners");
                }
            }
            for (const NameUse& use : noun->owners.names) {
                const auto owner = nouns_.find(use.name);
                if (owner == nouns_.end()) continue;
                const NounList& members = owner->second->members;
                if (members.kind != NounList::Kind::any && !lists(members, name)) {
                    error(use.place, "noun " + name + " lists " + use.name + " as an owner, but " + use.name +
                                         " does not list " + name + " among its members");
                }
            }
        }
    }

    const Dictionary& dictionary_;
    std::vector<SourceError> errors_;
    std::map<int32_t, const DbType*> types_;
    std::map<std::string, const Attribute*> attributes_;
    std::map<std::string, const Noun*> nouns_;
    // Keyed by address, so a second definition of the same name is not taken for the first.
    std::set<const Attribute*> sound_;
};

}  // namespace

std::vector<SourceError> check_dictionary(const Dictionary& dictionary) { return Checker(dictionary).run(); }

}  // namespace dictc
