#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace orbitra {

// GL takes a byte offset into the bound buffer in a pointer parameter (glVertexAttribPointer).
inline const void* glBufferOffset(std::size_t bytes) {
    return std::bit_cast<const void*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace orbitra
