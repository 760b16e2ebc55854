#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Fnv1a.h"

namespace orbitra {

// A 64-bit hash (FNV-1a's step over 8-byte words, core/Fnv1a.h) of the data files a library was loaded from, by their
// labels and their text, so a replay names the assets it ran on. Lines that are only a comment count as empty: the web
// page packs the assets with those lines emptied (app/web/page/packAssets.js), and the same assets must give the same
// hash on every front end.
class AssetHash {
public:
    void add(std::string_view label, std::string_view text);
    uint64_t value() const { return hash_; }
    // Sixteen lowercase hexadecimal digits.
    static std::string hex(uint64_t hash);

private:
    void mix(std::string_view bytes);

    uint64_t hash_ = kFnv1aStart;
};

}  // namespace orbitra
