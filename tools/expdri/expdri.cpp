// The sample export driver: a plain text listing of what EXPORT writes. The
// header names the project, the user, the date and the header text; each
// group is a line with its name, element type, world position and colour,
// its members indented below it and "end" and its name after them; each
// primitive a line with its element type, its kind, its values and where it
// stands, in world millimetres.
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "query/export/export_driver.h"
#include "system/files/project_files.h"
#include "system/files/search_paths.h"
#include "system/text/name_codes.h"

namespace {

// The status of an open whose file cannot be written: the module's message
// of that number (module 75) says so.
constexpr int32_t kCannotWrite = 192;

std::string real(float value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.7g", static_cast<double>(value) + 0.0);
    return text.data();
}

// The element type of a name code, as the module writes it.
std::string type_name(int32_t code) {
    std::array<int32_t, 12> text{};
    int32_t length = 0;
    krv::HSHTXT(code, text, static_cast<int32_t>(text.size()), length);
    std::string name;
    for (int32_t i = 0; i < length && i < static_cast<int32_t>(text.size()); ++i) {
        name += static_cast<char>(text[static_cast<std::size_t>(i)]);
    }
    return name.empty() ? std::to_string(code) : name;
}

class ListingDriver final : public krv::ExportDriver {
public:
    bool declare_element(std::string_view, int32_t, std::string_view) override { return true; }

    // The file as EXPORT FILE names it, a module file name: its leading "/"
    // marks it, "%" signs name variables, as the module expands them. A file
    // of the project's databases, by whatever name, is refused, as the
    // module's own output files refuse it. Without REPLACE the file is added
    // to.
    bool open(std::string_view file, int32_t, bool replace, float, int32_t, int32_t& out_word, bool, bool) override {
        out_word = 0;
        if (file.starts_with('/')) file.remove_prefix(1);
        if (!file.empty() && !krv::names_a_project_database_file(file)) {
            out_.open(krv::expanded_file_name(file), replace ? std::ios::trunc : std::ios::app);
        }
        status_ = out_.is_open() ? 0 : kCannotWrite;
        return status_ == 0;
    }

    bool header(std::string_view header_text, std::string_view date, std::string_view user, std::string_view,
                std::string_view project, std::span<const int32_t, 2>) override {
        line("Export of project " + std::string(project) + " by " + std::string(user) + ", " + std::string(date));
        if (!header_text.empty()) line(std::string(header_text));
        return true;
    }

    bool begin_group(std::span<const int32_t, 2>, int32_t type, std::string_view name,
                     std::span<const float, 3> position, int32_t colour) override {
        line(std::string(name) + " " + type_name(type) + " at " + real(position[0]) + " " + real(position[1]) + " " +
             real(position[2]) + " colour " + std::to_string(colour));
        names_.emplace_back(name);
        return true;
    }

    bool end_group() override {
        if (names_.empty()) return true;
        const std::string name = names_.back();
        names_.pop_back();
        line("end " + name);
        return true;
    }

    bool finish() override {
        while (!names_.empty()) end_group();
        out_.close();
        return false;
    }

    bool last_error(int32_t& status) override {
        status = status_;
        return false;
    }

    int32_t primitive(const krv::ExportPrimitive& p, int32_t& error_word) override {
        std::string text = type_name(p.type) + " kind " + std::to_string(p.kind);
        for (const float value : p.data) text += " " + real(value);
        text += " at " + real(p.transform[9]) + " " + real(p.transform[10]) + " " + real(p.transform[11]);
        line(text);
        error_word = 0;
        return 0;
    }

    bool representation(int32_t, int32_t) override { return true; }

private:
    void line(const std::string& text) {
        if (out_.is_open()) out_ << std::string(2 * names_.size(), ' ') << text << '\n';
    }

    std::ofstream out_;
    std::vector<std::string> names_;
    int32_t status_ = 0;
};

}  // namespace

extern "C" [[gnu::visibility("default")]] krv::ExportDriver* expdriFunctionality(krv::ExportCallback*) {
    // One driver a load: a library loaded again starts afresh.
    static std::unique_ptr<ListingDriver> driver;
    driver = std::make_unique<ListingDriver>();
    return driver.get();
}
