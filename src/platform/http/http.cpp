/*
 * Runs web requests through one curl multi handle, which moves them forward when Poll or Finish is
 * called. The caller holds the reply while the running transfer has only a weak pointer to it, so
 * letting go of the reply gives up the request at the next Poll. A transfer gathers its body as it
 * arrives, puts the outcome into the reply when curl reports the end, and is then dropped from the
 * list. The first request sets up curl and the multi handle.
 */
#include "platform/http/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cctype>
#include <list>
#include <optional>
#include <stdexcept>

namespace platform {
namespace {

constexpr long kMostRedirections = 5;
constexpr int kWaitMilliseconds = 50;
constexpr const char* kProtocols = "http,https";

/// One request, for as long as curl works on it.
class Transfer {
public:
    Transfer(CURLM* multi, const std::shared_ptr<HttpReply>& reply, const std::string& address,
             const std::optional<std::string>& form, const HttpLimits& limits)
        : mMulti(multi), mHandle(curl_easy_init()), mReply(reply), mMostBytes(limits.bytes) {
        if (!mHandle) throw std::runtime_error("A web request cannot be made");
        curl_easy_setopt(mHandle, CURLOPT_URL, address.c_str());
        curl_easy_setopt(mHandle, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(mHandle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        // A redirected post would lose its form, and some other page would answer in its place.
        curl_easy_setopt(mHandle, CURLOPT_FOLLOWLOCATION, form ? 0L : 1L);
        curl_easy_setopt(mHandle, CURLOPT_MAXREDIRS, kMostRedirections);
        // Statuses from 400 up generally end the transfer with an error of curl's own, so their
        // pages are not taken for a body.
        curl_easy_setopt(mHandle, CURLOPT_FAILONERROR, 1L);
        // Covers the whole transfer, redirections included. curl takes 0 as no limit.
        curl_easy_setopt(mHandle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
        curl_easy_setopt(mHandle, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up a request waits for its name look-up.
        curl_easy_setopt(mHandle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(mHandle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // curl keeps this address and that of mError, so a transfer must stay where it was built.
        // Hence it cannot be copied, and lives in a std::list.
        curl_easy_setopt(mHandle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(mHandle, CURLOPT_ERRORBUFFER, mError);
        // curl copies the form, as the caller's string is gone before the transfer ends. It reads
        // up to the first null byte, and UrlEncode leaves none, writing it as %00.
        if (form) curl_easy_setopt(mHandle, CURLOPT_COPYPOSTFIELDS, form->c_str());
        curl_multi_add_handle(mMulti, mHandle);
    }
    ~Transfer() {
        // curl wants a handle taken out of the multi handle before it is cleaned up.
        curl_multi_remove_handle(mMulti, mHandle);
        curl_easy_cleanup(mHandle);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Uses(const CURL* handle) const { return handle == mHandle; }
    /// It has ended, or nobody waits for it any more.
    bool IsOver() const { return mReply.expired(); }

    void End(CURLcode result) {
        // Emptying mReply makes IsOver true even while the caller still holds the reply.
        const std::shared_ptr<HttpReply> reply = std::exchange(mReply, {}).lock();
        if (!reply) return;
        reply->done = true;
        long status = 0;
        curl_easy_getinfo(mHandle, CURLINFO_RESPONSE_CODE, &status);
        // Catches what curl counts as success, such as a post answered with 302: redirections are
        // not followed there, and 302 / 100 is 3.
        if (result == CURLE_OK && status / 100 != 2) {
            reply->error = fmt::format("The server answered with status {}", status);
        } else if (result == CURLE_OK) {
            reply->body = std::move(mBody);
        } else if (result == CURLE_WRITE_ERROR) {
            reply->error = fmt::format("The reply is longer than {} bytes", mMostBytes);
        } else {
            reply->error = mError[0] != '\0' ? mError : curl_easy_strerror(result);
        }
    }

private:
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* receiver) {
        Transfer& transfer = *static_cast<Transfer*>(receiver);
        // A body may reach the limit but not pass it: with a limit of 10 and 8 bytes held, 2 more
        // fit and 3 are refused. The refusal reaches End as CURLE_WRITE_ERROR.
        if (transfer.mBody.size() + count > transfer.mMostBytes) return CURL_WRITEFUNC_ERROR;
        transfer.mBody.append(bytes, count);
        return count;
    }

    CURLM* mMulti;
    CURL* mHandle;
    std::weak_ptr<HttpReply> mReply;
    std::size_t mMostBytes;
    std::string mBody;
    char mError[CURL_ERROR_SIZE] = {};
};

}  // namespace

class Http::Transfers {
public:
    HttpRequest Start(const std::string& address, const std::optional<std::string>& form, const HttpLimits& limits) {
        auto reply = std::make_shared<HttpReply>();
        mRunning.emplace_back(mMulti.get(), reply, address, form, limits);
        return reply;
    }

    /// Returns whether any request is still under way.
    bool Poll() {
        if (mRunning.empty()) return false;
        int count = 0;
        curl_multi_perform(mMulti.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(mMulti.get(), &count)) {
            for (Transfer& transfer : mRunning) {
                if (transfer.Uses(message->easy_handle)) transfer.End(message->data.result);
            }
        }
        // Removed only after the messages are read, as taking a handle out of the multi handle
        // invalidates its message.
        mRunning.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
        return !mRunning.empty();
    }

    // Returns early when a connection has something to do, so Finish neither spins nor sleeps
    // longer than it must.
    void WaitForNews() { curl_multi_poll(mMulti.get(), nullptr, 0, kWaitMilliseconds, nullptr); }

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> mMulti{curl_multi_init(), curl_multi_cleanup};
    // Declared after mMulti and so destroyed before it, as each transfer's destructor still uses
    // the multi handle.
    std::list<Transfer> mRunning;
};

Http::Http(HttpLimits limits) : mLimits(limits) {}

Http::~Http() = default;

HttpRequest Http::Get(const std::string& address) {
    return transfers().Start(address, std::nullopt, mLimits);
}

HttpRequest Http::Post(const std::string& address, const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // A field a with the value "x y", then b with "1", gives a=x%20y&b=1.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
    }
    return transfers().Start(address, body, mLimits);
}

void Http::Poll() {
    if (mTransfers) mTransfers->Poll();
}

void Http::Finish() {
    while (mTransfers && mTransfers->Poll()) mTransfers->WaitForNews();
}

Http::Transfers& Http::transfers() {
    if (!mTransfers) {
        // For the rest of the process: a look-up that was given up may still be running.
        static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        // The result is static, so after a failed start each later request throws here too.
        if (started != CURLE_OK) throw std::runtime_error(curl_easy_strerror(started));
        mTransfers = std::make_unique<Transfers>();
    }
    return *mTransfers;
}

std::string UrlEncode(const std::string& text) {
    constexpr std::string_view kSafeSigns = "-._~";
    std::string encoded;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // isalnum needs a non-negative value, and the test below 0x80 keeps a locale from passing
        // other letters. In UTF-8, "é" becomes %C3%A9.
        if ((byte < 0x80 && std::isalnum(byte)) || kSafeSigns.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

}  // namespace platform
