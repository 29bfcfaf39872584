// A second, freshly loaded instance of libciphra.so, with its module state as
// it is when the library is loaded: all zero, no whitening key. The library is
// copied into a temporary directory first, because the loader hands back the
// already loaded instance for the same file.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cipher/ciphra.h"
#include "support/temp_dir.h"

namespace ciphra_test {

class FreshLibrary {
public:
    FreshLibrary() {
        Dl_info info{};
        if (dladdr(reinterpret_cast<void*>(&B_InitDES), &info) == 0 || info.dli_fname == nullptr) {
            ADD_FAILURE() << "cannot find the loaded libciphra.so";
            return;
        }
        const std::string copy = dir_.file("libciphra_fresh.so");
        std::filesystem::copy_file(info.dli_fname, copy);
        handle_ = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) ADD_FAILURE() << dlerror();
    }
    ~FreshLibrary() {
        if (handle_ != nullptr) dlclose(handle_);
    }
    FreshLibrary(const FreshLibrary&) = delete;
    FreshLibrary& operator=(const FreshLibrary&) = delete;

    // The fresh instance's function of the same name and type as `function`.
    template <class Function>
    Function* get(Function* function, const char* name) const {
        void* symbol = handle_ == nullptr ? nullptr : dlsym(handle_, name);
        if (symbol == nullptr || symbol == reinterpret_cast<void*>(function)) {
            ADD_FAILURE() << name << " is not a function of a fresh instance";
            return nullptr;
        }
        return reinterpret_cast<Function*>(symbol);
    }

private:
    krv::testing::TempDir dir_;
    void* handle_ = nullptr;
};

#define CIPHRA_FRESH(library, function) (library).get(&function, #function)

}  // namespace ciphra_test
