#pragma once

#include <string>

#include "local/LocalWebPages.h"

namespace orbitra {

// Opens a web address in a new browser tab (noopener), http and https only.
class BrowserUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

}  // namespace orbitra
