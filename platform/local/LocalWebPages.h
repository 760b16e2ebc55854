#pragma once

// Web pages opened for the game in their local form, and the system opener a front end plugs in.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ServiceContext.h"
#include "orbitra/Services.h"

namespace orbitra {

// Hands a checked web address to the system's browser; returns whether it was handed over.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& url) = 0;
};

// Every address asked for is checked, recorded and reported; only an openable http or https
// address (see isOpenableWebAddress) reaches the opener.
class LocalWebPages : public WebPages {
public:
    struct Request {
        std::string url;
        bool opened;
        bool operator==(const Request&) const = default;
    };

    explicit LocalWebPages(ServiceContext context) : context_(context) {}

    // True when the address was handed over; a refused address or a failed opener gives false.
    bool open(std::string_view url) override;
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
