/*
 * Has the renderer write the PNG first and shares it only if that succeeded.
 */
#include "web/BrowserShareCapture.h"

#include "web/BrowserCalls.h"

namespace orbitra {

bool BrowserShareCapture::capturePng(const std::filesystem::path& file) {
    if (!renderer_->capturePng(file)) {
        return false;
    }
    orbitra_browser_share_png(file.c_str());
    return true;
}

}  // namespace orbitra
