/*
 * Passes the address to the browser call and returns its answer.
 */
#include "web/BrowserUrlOpener.h"

#include "web/BrowserCalls.h"

namespace orbitra {

bool BrowserUrlOpener::open(const std::string& url) { return orbitra_browser_open_url(url.c_str()); }

}  // namespace orbitra
