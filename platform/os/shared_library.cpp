#include "platform/os/shared_library.h"

#include <dlfcn.h>

#include <utility>

namespace os {
namespace {

std::string loader_text(std::string_view fallback) {
    const char* text = dlerror();
    return text != nullptr ? std::string(text) : std::string(fallback);
}

}  // namespace

SharedLibrary::~SharedLibrary() { close(); }

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        error_ = std::move(other.error_);
    }
    return *this;
}

bool SharedLibrary::open(std::string_view name_or_path) {
    close();
    error_.clear();
    const std::string name(name_or_path);
    if (name.empty() || name.find('\0') != std::string::npos) {
        error_ = "invalid library name";
        return false;
    }
    dlerror();
    handle_ = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        error_ = loader_text("cannot load " + name);
        return false;
    }
    return true;
}

void* SharedLibrary::find(std::string_view entry) {
    error_.clear();
    if (handle_ == nullptr) {
        error_ = "no library is loaded";
        return nullptr;
    }
    const std::string name(entry);
    dlerror();
    void* address = dlsym(handle_, name.c_str());
    if (address == nullptr) error_ = loader_text("entry not found: " + name);
    return address;
}

void SharedLibrary::close() {
    if (handle_ != nullptr) dlclose(handle_);
    handle_ = nullptr;
}

}  // namespace os
