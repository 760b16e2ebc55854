#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orbitra {

// GL takes a byte offset into the bound buffer in a pointer parameter (glVertexAttribPointer).
// Copied bit for bit (the web toolchain's library has no std::bit_cast).
inline const void* glBufferOffset(std::size_t bytes) {
    const auto value = static_cast<std::uintptr_t>(bytes);
    const void* pointer = nullptr;
    static_assert(sizeof pointer == sizeof value);
    std::memcpy(static_cast<void*>(&pointer), &value, sizeof pointer);
    return pointer;
}

}  // namespace orbitra
