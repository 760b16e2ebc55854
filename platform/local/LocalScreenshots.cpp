/*
 * Vets a screenshot's file name, lets the plugged-in renderer write the file, and traces the
 * outcome on success and failure alike.
 */
#include "local/LocalScreenshots.h"

#include <algorithm>

#include "engine/EngineListener.h"
#include "render/ScreenCapture.h"

namespace orbitra {

namespace {

bool isPlainPngName(std::string_view name) {
    constexpr std::string_view suffix = ".png";
    // Refusing both separators stops a name such as "../a.png" from climbing out of the data
    // folder.
    const bool plain = std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    // The size test refuses a bare ".png": its 4 characters are not more than the suffix's 4.
    return plain && name.size() > suffix.size() && name.ends_with(suffix);
}

}  // namespace

bool LocalScreenshots::take(std::string_view fileName) {
    const std::filesystem::path file = pathOf(fileName);
    const bool ok =
        capture_ != nullptr && !dataFolder_.empty() && isPlainPngName(fileName) && capture_->capturePng(file);
    context_.trace().screenshotTaken(file.string(), ok);
    return ok;
}

}  // namespace orbitra
