#include "dictionary_checks.h"

#include <algorithm>
#include <map>
#include <string>

namespace dictc {
namespace {

constexpr int32_t kHighestType = 13;

std::string first_at(const Place& place) { return " (first at " + place.file + ":" + std::to_string(place.line) + ")"; }

class Checker {
public:
    explicit Checker(const Dictionary& dictionary) : dictionary_(dictionary) {}

    std::vector<SourceError> run() {
        dbtypes();
        std::stable_sort(errors_.begin(), errors_.end(), [](const SourceError& a, const SourceError& b) {
            return a.place.file != b.place.file ? a.place.file < b.place.file : a.place.line < b.place.line;
        });
        return std::move(errors_);
    }

private:
    void error(const Place& place, std::string text) { errors_.push_back({place, std::move(text)}); }

    void dbtypes() {
        std::map<int32_t, Place> numbers;
        std::map<std::string, Place> words;
        std::map<std::string, Place> files;
        for (const DbType& type : dictionary_.dbtypes) {
            if (type.number < 1 || type.number > kHighestType) {
                error(type.place, "database type " + std::to_string(type.number) + " is outside 1 to 13");
                continue;
            }
            if (const auto [first, fresh] = numbers.emplace(type.number, type.place); !fresh) {
                error(type.place, "database type " + std::to_string(type.number) + " is defined again" +
                                      first_at(first->second));
            }
            if (const auto [first, fresh] = words.emplace(type.word, type.place); !fresh) {
                error(type.place, "the type word " + type.word + " is used again" + first_at(first->second));
            }
            if (const auto [first, fresh] = files.emplace(type.file, type.place); !fresh) {
                error(type.place, "the file name " + type.file + " is used again" + first_at(first->second));
            }
        }
    }

    const Dictionary& dictionary_;
    std::vector<SourceError> errors_;
};

}  // namespace

std::vector<SourceError> check_dictionary(const Dictionary& dictionary) { return Checker(dictionary).run(); }

}  // namespace dictc
