#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/ServiceContext.h"

namespace orbitra {

class UrlOpener;

// Opens web addresses for the game. Every address asked for is checked, recorded and reported;
// only an openable http or https address (see isOpenableWebAddress) reaches the opener.
class UrlService {
public:
    struct Request {
        std::string url;
        bool opened;
        bool operator==(const Request&) const = default;
    };

    explicit UrlService(ServiceContext context) : context_(context) {}

    // True when the address was handed over; a refused address or a failed opener gives false.
    bool open(std::string_view url);
    // The system's opener, owned by the front end. With none (headless) a valid address is only
    // recorded, and counts as opened.
    void setOpener(UrlOpener* opener) { opener_ = opener; }
    const std::vector<Request>& requests() const { return requests_; }

private:
    ServiceContext context_;
    UrlOpener* opener_ = nullptr;
    std::vector<Request> requests_;
};

}  // namespace orbitra
