/*
 * Fetches pages over real connections from a loopback server and checks redirects, limits,
 * downloads and dropped transfers. The path asked for picks the reply in site(), and fetch() turns
 * the asynchronous request into a plain call by waiting for the network before it returns.
 */
#include "platform/files.hpp"
#include "platform/platform_fixture.hpp"
#include "support/loopback_server.hpp"

namespace platform {
namespace {

using dv::LoopbackServer;

std::string site(const LoopbackServer& /*server*/, const std::string& path) {
    if (path == "/hello") return LoopbackServer::page("hello");
    if (path == "/moved") return LoopbackServer::redirect("/hello");
    // Leads back to itself, so following it would never end without a limit on redirects.
    if (path == "/circle") return LoopbackServer::redirect("/circle");
    if (path == "/to-file") return LoopbackServer::redirect("file:///dev/null");
    // One byte more than the 100 that the tests allow.
    if (path == "/large") return LoopbackServer::page(std::string(101, 'x'));
    // Announces 50 bytes but sends four, so the body breaks off early.
    if (path == "/cut") return "HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\nhalf";
    return path == "/silent" ? "" : "HTTP/1.0 404 Not Found\r\n\r\n";
}

class Network : public PlatformTest {
protected:
    Network() : PlatformTest({.realNetwork = true}) {}

    /// Downloads, if given a path.
    HttpResponse fetch(const std::string& address, HttpLimits limits = {.bytes = 100},
                       const std::string& path = "") {
        HttpResponse response;
        // Writes to a local by reference, so the wait below must come before the return.
        const auto keep = [&](const HttpResponse& arrived) { response = arrived; };
        if (path.empty())
            runtime.http.get(runtime.scope, address, limits, keep);
        else
            runtime.http.download(runtime.scope, address, path, limits, keep);
        headless.awaitNetwork();
        return response;
    }

    std::string url(const std::string& path) const { return server.address() + path; }

    const LoopbackServer server{site};
};

TEST_F(Network, FollowsARedirect) {
    const HttpResponse response = fetch(url("/moved"));
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.body, "hello");
}

TEST_F(Network, RefusesWhatIsBeyondItsLimits) {
    for (const char* path : {"/absent", "/circle", "/to-file", "/large", "/cut", "/silent"}) {
        const HttpResponse response = fetch(url(path), {.time = 300ms, .bytes = 100});
        EXPECT_FALSE(response.ok) << path;
        EXPECT_NE(response.error, "") << path;
    }
    EXPECT_THAT(fetch("file:///dev/null").error, testing::HasSubstr("protocol"));
}

TEST_F(Network, OnlyAWholeDownloadLeavesAFile) {
    const std::string path = runtime.system.pathOf("icon.png");
    EXPECT_FALSE(fetch(url("/cut"), {}, path).ok);
    EXPECT_FALSE(fileExists(path));
    // The folder this path needs does not exist, so saving must fail although the page itself is
    // sound.
    EXPECT_FALSE(fetch(url("/hello"), {}, path + "/nowhere").ok);
    EXPECT_TRUE(fetch(url("/hello"), {}, path).ok);
    EXPECT_EQ(readFile(path), "hello");
}

TEST_F(Network, EndingTheOwnerDropsATransferWithoutWaitingForIt) {
    Scope owner(runtime.clock);
    // A limit of an hour cannot end this transfer in the test's time, so the wait below returns
    // soon only if clearing the owner drops it.
    runtime.http.get(owner, url("/silent"), {.time = 1h}, [this](const HttpResponse&) { note("answer")(); });
    owner.clear();
    headless.awaitNetwork();
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace platform
