#pragma once

#include <cstdint>
#include <string_view>

namespace orbitra {

// 64-bit FNV-1a: a small, fast hash of bytes, the same on every platform (checks of files, not
// security).
constexpr uint64_t kFnv1aStart = 14695981039346656037ull;
constexpr uint64_t kFnv1aPrime = 1099511628211ull;

constexpr uint64_t fnv1a(std::string_view bytes, uint64_t hash = kFnv1aStart) {
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= kFnv1aPrime;
    }
    return hash;
}

}  // namespace orbitra
