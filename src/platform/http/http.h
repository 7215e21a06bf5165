#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// Names and values, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

struct HttpReply {
    /// The request has ended, well or badly. It changes only between frames.
    bool done = false;
    /// Why it failed, any final status but 2xx included; empty if it did not.
    std::string error;
    std::string body;

    bool Succeeded() const { return done && error.empty(); }
};

/// A request under way, whose reply fills in when it ends. Dropping it cancels the request, so one held by a routine
/// ends with that routine: `while (!request->done) co_await NextFrame();`
using HttpRequest = std::shared_ptr<const HttpReply>;

struct HttpLimits {
    float seconds = 10;
    std::size_t bytes = 4 << 20;
};

/// Web requests that never hold up a frame. Only http and https are spoken, also after a redirection.
class Http {
public:
    explicit Http(HttpLimits limits = {});
    ~Http();

    [[nodiscard]] HttpRequest Get(const std::string& address);
    /// Follows no redirection.
    [[nodiscard]] HttpRequest Post(const std::string& address, const Form& form);

    /// Does what can be done without waiting.
    void Poll();
    /// Waits until every request has ended or timed out.
    void Finish();

private:
    class Transfers;

    Transfers& transfers();

    HttpLimits mLimits;
    /// Made with the first request.
    std::unique_ptr<Transfers> mTransfers;
};

/// Makes any text safe to stand as one piece of an address or a form.
std::string UrlEncode(const std::string& text);

}  // namespace platform
