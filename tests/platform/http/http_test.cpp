/*
 * Runs an HTTP client against a small server on the same machine. The fixture starts the server on
 * a free port and stops it after each test; the tests queue requests, drive them with Finish or
 * Poll, and then read the outcome from the request handle they were given. The server's routes
 * echo, redirect, overrun a size limit or stay silent, so that success and failure both come from
 * real connections.
 */
#include "platform/http/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace platform {
namespace {

using namespace testing;

class HttpTest : public Test {
protected:
    HttpTest() {
        using Request = const httplib::Request&;
        using Response = httplib::Response&;
        mServer.Post("/echo",
                     [](Request in, Response out) { out.body = in.get_header_value("Content-Type") + " " + in.body; });
        // The explicit length keeps the zero byte, at which a plain literal would end.
        mServer.Get("/bytes", [](Request, Response out) { out.body = std::string("a\0b", 3); });
        mServer.Get("/large", [](Request, Response out) { out.body = std::string(2000, 'x'); });
        mServer.Get("/moved", [](Request in, Response out) { out.set_redirect(in.get_param_value("to")); });
        mServer.Post("/moved", [](Request, Response out) { out.set_redirect("/bytes"); });
        mServer.Get("/silent", [this](Request, Response) { mEnded.wait(); });
        base = "http://127.0.0.1:" + std::to_string(mServer.bind_to_any_port("127.0.0.1"));
        // Listening blocks, so it has a thread of its own, started only once the routes and the
        // port are set. The constructor then waits until the server runs, or a first request could
        // come too early.
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        while (!mServer.is_running()) std::this_thread::yield();
    }
    ~HttpTest() override {
        // This must come first: it releases a handler still waiting in "/silent", without which
        // stopping the server and joining its thread could wait forever.
        mEnd.set_value();
        mServer.stop();
        mThread.join();
    }

    std::string base;

private:
    std::promise<void> mEnd;
    // Declared after mEnd, from which it is initialised.
    std::shared_future<void> mEnded = mEnd.get_future();
    httplib::Server mServer;
    std::thread mThread;
};

TEST_F(HttpTest, PostsAFormInOrderAndFetchesBytes) {
    Http http;
    const HttpRequest post = http.Post(base + "/echo", {{"z", "a&b=c d"}, {"a", "가"}});
    const HttpRequest get = http.Get(base + "/moved?to=/bytes");
    http.Finish();
    EXPECT_TRUE(post->Succeeded());
    EXPECT_EQ(post->body, "application/x-www-form-urlencoded z=a%26b%3Dc%20d&a=%EA%B0%80");
    EXPECT_EQ(get->body, std::string("a\0b", 3));
}

TEST_F(HttpTest, ReportsEachKindOfFailureWithoutABody) {
    Http http({.bytes = 1000});
    const std::vector<std::pair<std::string, std::string>> cases{{base + "/missing", "404"},
                                                                 {base + "/large", "longer than 1000"},
                                                                 {base + "/moved?to=ftp://127.0.0.1/", "\"ftp\""},
                                                                 {"file:///proc/self/status", "\"file\""},
                                                                 {"http://127.0.0.1:1/", "connect"},
                                                                 {"", "URL"}};
    for (const auto& [address, error] : cases) {
        const HttpRequest request = http.Get(address);
        http.Finish();
        EXPECT_TRUE(request->done) << address;
        EXPECT_THAT(request->error, HasSubstr(error));
        EXPECT_EQ(request->body, "");
    }

    // A redirected GET is followed, but a redirected POST ends as a failure that names the status.
    const HttpRequest redirected = http.Post(base + "/moved", {{"a", "b"}});
    http.Finish();
    EXPECT_THAT(redirected->error, HasSubstr("302"));
}

TEST_F(HttpTest, ASilentServerHoldsUpNoPollAndIsGivenUp) {
    Http impatient({.seconds = 0.1f});
    const HttpRequest late = impatient.Get(base + "/silent");
    impatient.Finish();
    EXPECT_THAT(late->error, HasSubstr("timed out"));

    // Neither call would return within the hour if it waited for the answer.
    Http patient({.seconds = 3600});
    HttpRequest dropped = patient.Get(base + "/silent");
    patient.Poll();
    EXPECT_FALSE(dropped->done);
    // The test gives up its only handle, after which Finish has nothing worth an hour's wait.
    dropped.reset();
    patient.Finish();
}

}  // namespace
}  // namespace platform
