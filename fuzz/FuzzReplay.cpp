// A main for the fuzz targets in builds without libFuzzer: it runs the target once over each file
// it is given (or each file in a folder it is given), as libFuzzer replays a corpus. The debug
// build's tests run every target's seeds this way on every run, under ASan and UBSan; a finding
// is the sanitizer's report or a trap, naming the input last started.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsIn(const fs::path& given) {
    if (!fs::is_directory(given)) {
        return {given};
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(given)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool replay(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "fuzz replay: cannot read " << file.string() << '\n';
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::cerr << "fuzz replay: " << file.string() << '\n';
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& file : inputsIn(argv[i])) {
            if (!replay(file)) {
                return 1;
            }
            ++count;
        }
    }
    if (count == 0) {
        std::cerr << "fuzz replay: no inputs\n";
        return 1;
    }
    std::cout << "fuzz replay: " << count << " inputs, nothing found\n";
    return 0;
}
