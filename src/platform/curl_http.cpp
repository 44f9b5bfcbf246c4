/*
 * Fetches each URL on a thread of its own and delivers the answer from a job on the clock.
 * `Transfer` owns the thread and the response, and `Watch` looks every 25 ms whether it is over.
 * The worker writes `response_` first and sets the atomic `over_` last, and the other side reads
 * the response only once that is set, so no lock is needed. Cancelling a watch destroys its
 * transfer, which stops and joins the thread.
 */
#include "platform/curl_http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include "platform/owned.hpp"

namespace platform {
namespace {

constexpr Millis pollTime{25};
constexpr long mostRedirects = 5;

class Transfer {
public:
    Transfer(std::string url, HttpLimits limits)
        : url_(std::move(url)), limits_(limits), thread_([this](const std::stop_token& stop) {
              run(stop);
              over_ = true;
          }) {}

    /// Null until the transfer is over.
    const HttpResponse* response() const { return over_ ? &response_ : nullptr; }

private:
    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes libcurl fail with a write error, for which `run`
        // has its own message. A body of exactly the limit still passes.
        if (transfer.response_.body.size() + count > transfer.limits_.bytes) return 0;
        transfer.response_.body.append(data, count);
        return count;
    }

    void configure(CURL* easy) {
        curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // What starts on https must not be redirected to plain http; what starts on http may go to
        // either.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         url_.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.time.count()));
        // Keeps libcurl from using signals for its timeouts, which do not suit a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name server that does not answer
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    static CURLcode perform(CURL* easy, const std::stop_token& stop) {
        const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
        // Ends the poll below at once on a stop request, instead of after up to a second. Declared
        // after `multi`, so that it is gone before the handle it wakes is freed.
        const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), easy);
        int count = 0;
        while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested())
            curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);

        // There is no message if the loop was left before the transfer ended, which then counts as
        // aborted. The result is copied before the handle is removed, since the message does not
        // outlive that.
        const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy);
        return result;
    }

    void run(const std::stop_token& stop) {
        const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
        configure(easy.get());
        const CURLcode result = perform(easy.get(), stop);

        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        if (result != CURLE_OK)
            response_.error =
                result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
        else if (status / 100 != 2)
            response_.error = "Status " + std::to_string(status);
        response_.ok = response_.error.empty();
        // Neither a part of a body nor the page that came with an error status is handed on.
        if (!response_.ok) response_.body.clear();
    }

    std::string url_;
    HttpLimits limits_;
    HttpResponse response_;
    std::atomic<bool> over_ = false;
    // Last, so that it starts when the members it uses exist, and is joined before they go.
    std::jthread thread_;
};

class Watch : public TimedJob {
public:
    Watch(const std::string& url, HttpLimits limits, Http::Callback done)
        : transfer_(std::in_place, url, limits), done_(std::move(done)) {}

private:
    void fire() override {
        // Moved on at once, since the clock would otherwise find this job due again at the same
        // time.
        due += pollTime;
        if (const HttpResponse* response = transfer_->response()) {
            finish();
            done_(*response);
        }
    }
    // Waits for the thread to end; the wake-up in `perform` keeps that wait short.
    void onCancel() override { transfer_.reset(); }

    std::optional<Transfer> transfer_;
    Http::Callback done_;
};

}  // namespace

void CurlHttp::get(Scope& owner, const std::string& url, HttpLimits limits, Callback done) {
    // Drops the watches that have ended, or the list would grow with every request.
    std::erase_if(watches_, [](const Task& watch) { return !watch.running(); });
    watches_.push_back(owner.schedule(std::make_shared<Watch>(url, limits, std::move(done)), pollTime));
}

bool CurlHttp::busy() const {
    return std::ranges::any_of(watches_, &Task::running);
}

}  // namespace platform
