#pragma once
// The sample's dictionary (abc005.txt) with more user-defined attributes:
// their definitions and each element type's list of them after the sample's
// elements (the world is element 0, its definitions run to 8), and the index
// made again over the sample's names and keys and theirs. Each attribute is
// carried by the first element type of its list.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/dictionary_database.h"
#include "system/text/name_codes.h"

namespace krv::testing {

inline std::string word_list(std::span<const int32_t> words) {
    std::string text = "(";
    for (int32_t w : words) text += (text.size() > 1 ? " " : "") + std::to_string(w);
    return text + ")";
}

// An attribute of a text of the length on elements of the type; its key is
// the one of the name unless given (a key holds four characters only).
struct AddedAttribute {
    std::string name;
    std::string type;
    int32_t length = 20;
    std::string key;
};

inline std::string with_user_attributes(const std::string& text, const std::vector<AddedAttribute>& attributes) {
    constexpr int32_t kDatabase = 8197;
    std::vector<fuzzing::IndexName> names{{"TAG", kUdaText * 100 + 3, pack_name_or_key(":TAG")},
                                          {"WEIGHT", kUdaReal * 100 + 4, pack_name_or_key(":WEIGHT")},
                                          {"RATED", kUdaInteger * 100 + 4, pack_name_or_key(":RATED")}};
    std::vector<int32_t> keys{name_code("EQUI"), pack_name_or_key(":WEIGHT"), name_code("PIPE"),
                              pack_name_or_key(":TAG"), pack_name_or_key(":RATED")};
    std::vector<std::string> holders{"/SDET-EQUI", "/UDA-WEIGHT", "/SDET-PIPE", "/UDA-TAG", "/UDA-RATED"};
    std::string definitions;
    std::map<std::string, std::vector<std::pair<int32_t, std::array<int32_t, 2>>>> listed;
    for (std::size_t k = 0; k < attributes.size(); ++k) {
        const std::string& type = attributes[k].type;
        const fuzzing::UdaSpec uda{attributes[k].name, kUdaText,       attributes[k].length,
                                    {},                  "",       4,
                                    {pack_name_or_key(type)},
                                    attributes[k].key.empty() ? 0 : pack_name_or_key(attributes[k].key)};
        const std::array<int32_t, 2> own{kDatabase, 9 + static_cast<int32_t>(k)};
        const int32_t key = fuzzing::uda_key_of(uda);
        names.push_back({uda.name, uda.type_word * 100 + uda.minimum, key});
        keys.push_back(key);
        holders.push_back("/UDA-" + uda.name);
        listed[type].push_back({key, own});
        definitions += "    UDA /UDA-" + uda.name + "  UKEY " + std::to_string(key) + "  UDNA \"" + uda.name +
                       "\"  UTYP " + std::to_string(uda.type_word) + "  ABLE " + std::to_string(uda.length) +
                       "  ELEL (\"" + type + "\")  CMDF " +
                       word_list(fuzzing::uda_record(uda, 4 + static_cast<int32_t>(k), own)) + "\n";
    }
    for (const auto& [type, entries] : listed) {
        definitions += "    SDET /SDET-" + type + "  UKEY " + std::to_string(pack_name_or_key(type)) + "  ELEL (\"" + type +
                       "\")  CMDF " + word_list(fuzzing::type_record(entries)) + "\n";
        keys.push_back(pack_name_or_key(type));
        holders.push_back("/SDET-" + type);
    }
    const fuzzing::DictionaryIndex index = fuzzing::dictionary_index(names, keys);
    std::vector<int32_t> key_words;
    std::string references = "(";
    for (std::size_t k : index.key_order) {
        key_words.push_back(keys[k]);
        references += (references.size() > 1 ? " " : "") + holders[k];
    }
    const std::string name_line = "        UDANAM  NTOL " + std::to_string(names.size()) + "  TABA /*  QUA " +
                                  word_list(index.name_starts) + "  HASH " + word_list(index.hashes) + "  VALS " +
                                  word_list(index.records) + "\n";
    const std::string key_line = "        UDAKEY  NTOL " + std::to_string(keys.size()) + "  TABB /*  QUB " +
                                 word_list(index.key_starts) + "  UKEYS " + word_list(key_words) + "  UREFS " +
                                 references + ")\n";
    std::string edited = text;
    for (const auto& [start, line] : {std::pair{"        UDANAM ", name_line}, std::pair{"        UDAKEY ", key_line}}) {
        const std::size_t at = edited.find(start);
        edited.replace(at, edited.find('\n', at) + 1 - at, line);
    }
    if (edited.back() != '\n') edited += '\n';
    return edited + definitions;
}

}  // namespace krv::testing
