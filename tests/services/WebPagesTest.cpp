/*
 * Checks which addresses the web page service hands on for opening and what it reports about each
 * request. A fake opener set on the service records the addresses that reach it and gives a chosen
 * answer, and the tests compare that with the return value, the trace lines and the recorded
 * requests. One test sets no opener, and the last leaves the service out and starts programs
 * directly.
 */
#include <gtest/gtest.h>

#include "ServiceHarness.h"
#include "local/ProcessUrlOpener.h"

namespace orbitra::test {
namespace {

// Records what reaches the system, answering as told.
struct FakeOpener : UrlOpener {
    // Kept in call order, so one comparison shows that the right addresses arrived, once each, and
    // that refused ones did not.
    std::vector<std::string> received;
    bool answer = true;
    bool open(const std::string& url) override {
        received.push_back(url);
        return answer;
    }
};

struct AddressCase {
    const char* url;
    bool openable;
};

// Neighbouring rows mark the edges of a rule: ports 1 and 65535 pass, while 0, 00000 and 65536 do
// not. The scheme and host may be in capitals, the host may not be empty, and brackets must close
// around a well-formed IPv6 address.
const AddressCase kAddresses[] = {
    {"http://example.com", true},
    {"https://play.google.com/store/apps/details?id=org.orbitra.game", true},
    {"HTTPS://Example.COM/Path#top", true},
    {"https://example.com:8080/", true},
    {"https://[2001:db8::1]:443/x", true},
    {"https://[::1]/", true},
    // Characters a shell would act on are harmless: no shell is ever involved.
    {"https://example.com/?a=1&b=$(x);c", true},
    {"ftp://example.com/file", false},
    {"javascript:alert(1)", false},
    {"file:///etc/passwd", false},
    {"mailto:someone@example.com", false},
    {"example.com", false},
    {"https:example.com", false},
    {"https://", false},
    {"https:///path", false},
    {"https://:80/", false},
    {"https://example.com:/", false},
    {"https://example.com:http/", false},
    {"https://example.com:123456/", false},
    {"https://example.com:1/", true},
    {"https://example.com:65535/", true},
    {"https://example.com:0/", false},
    {"https://example.com:00000/", false},
    {"https://example.com:65536/", false},
    {"https://example.com:99999/", false},
    {"https://example.com:80:81/", false},
    {"https://[:]/", false},
    {"https://[::1/", false},
    {"https://[::1]x/", false},
    {"https://[::g]/", false},
    {"https://-example.com/", false},
    {"https://exa_mple.com/", false},
    {"https://someone@example.com/", false},
    {"https://exa mple.com/", false},
    {"https://example.com/a b", false},
    {" https://example.com", false},
    {"https://example.com/\nrm", false},
    {"https://example.com/\t", false},
    {"https://example.com/\x7f", false},
    {"https://example.com/\"onload", false},
    {"https://example.com/'x'", false},
    {"https://example.com/\\x", false},
    {"https://example.com/<b>", false},
    {"https://example.com/caf\xc3\xa9", false},
    {"", false},
};

TEST(WebPages, OnlyWellFormedHttpAndHttpsAddressesReachTheOpenerAndEveryRequestIsReported) {
    ServiceHarness s;
    FakeOpener opener;
    LocalWebPages& urls = s.services().webPages();
    urls.setOpener(&opener);
    std::vector<std::string> openable;
    Lines reported;
    std::vector<LocalWebPages::Request> recorded;
    for (const AddressCase& c : kAddresses) {
        EXPECT_EQ(urls.open(c.url), c.openable) << '"' << c.url << '"';
        if (c.openable) {
            openable.emplace_back(c.url);
        }
        // The address stands in its line unescaped, newline included, and the empty address still
        // gets a line, with two spaces between "url" and "refused".
        reported.push_back("url " + std::string(c.url) + (c.openable ? " opened" : " refused"));
        recorded.push_back({c.url, c.openable});
    }
    EXPECT_EQ(opener.received, openable);
    EXPECT_EQ(s.trace.take(), reported);
    EXPECT_EQ(urls.requests(), recorded);
}

TEST(WebPages, AnOpenerThatFailsIsReportedAsNotOpened) {
    ServiceHarness s;
    FakeOpener opener;
    // The address below is well formed, so the refusal can only come from this answer; the trace
    // uses the same word for both causes.
    opener.answer = false;
    s.services().webPages().setOpener(&opener);
    EXPECT_FALSE(s.services().webPages().open("https://example.com"));
    EXPECT_EQ(s.trace.take(), Lines{"url https://example.com refused"});
}

// No opener is set, so the address alone decides the answer.
TEST(WebPages, HeadlessRunsRecordAValidAddressAsOpened) {
    ServiceHarness s;
    EXPECT_TRUE(s.services().webPages().open("https://example.com"));
    EXPECT_FALSE(s.services().webPages().open("ftp://example.com"));
    EXPECT_EQ(s.services().webPages().requests(),
              (std::vector<LocalWebPages::Request>{{"https://example.com", true}, {"ftp://example.com", false}}));
}

TEST(ProcessUrlOpener, ReportsWhetherTheProgramCouldBeStarted) {
    // The standard "true" program ignores its arguments, so a successful start shows no page.
    EXPECT_TRUE(ProcessUrlOpener("true").open("https://example.com"));
    EXPECT_FALSE(ProcessUrlOpener("orbitra-no-such-program").open("https://example.com"));
}

}  // namespace
}  // namespace orbitra::test
