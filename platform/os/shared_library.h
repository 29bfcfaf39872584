#pragma once
// Shared libraries loaded while the program runs: opened by a plain name (the
// loader's own search) or by a path, an entry found by its name, closed when
// the object goes. A failure leaves the loader's own text behind.
#include <string>
#include <string_view>

namespace os {

class SharedLibrary {
public:
    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Loads the library, all its references bound now. A name without "/" is
    // searched for by the loader's own rules only (never the working folder
    // unless the loader's path names it). False with error() set on failure;
    // a library open before is closed first.
    bool open(std::string_view name_or_path);
    // The address of an entry, or nullptr with error() set.
    void* find(std::string_view entry);
    void close();
    bool is_open() const { return handle_ != nullptr; }
    // The loader's text of the last failure; empty after a success.
    const std::string& error() const { return error_; }

private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace os
