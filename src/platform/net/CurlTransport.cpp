/*
 * Carries out HTTP posts with one curl multi handle, on the loop's clock and without a thread of
 * its own. Starting a transfer files it in a map under its curl handle and joins the clock. Each
 * tick lets curl move its sockets, then takes every finished transfer out of the map, turns curl's
 * result into a response and hands that to the caller.
 */
#include "platform/net/CurlTransport.h"

#include "platform/base/Loop.h"

#include <curl/curl.h>
#include <map>

namespace platform {

namespace {

/// Counted after unpacking, so that a small compressed answer cannot fill the memory either.
constexpr size_t MAX_ANSWER_BYTES = size_t{32} << 20;

template <auto free>
struct Freeing {
    // The release function is part of the type, so the smart pointers below need not store it.
    void operator()(auto* pointer) const { free(pointer); }
};

// Curl keeps plain pointers to the request body, the header list and the response body, so a
// transfer must not move while its handle lives; map nodes do not. Members are destroyed from last
// to first, so the handle goes before all that it points to.
struct Transfer {
    HttpRequest request;
    Transport::OnDone onDone;
    HttpResponse response;
    std::unique_ptr<curl_slist, Freeing<curl_slist_free_all>> headers;
    std::unique_ptr<CURL, Freeing<curl_easy_cleanup>> handle;
};

size_t receive(char* data, size_t /*size*/, size_t count, void* target) {
    Bytes& body = *static_cast<Bytes*>(target);
    // Returning fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which
    // `conclude` reports as too large. A body of 33,554,432 bytes still passes; one more byte is
    // refused.
    if (body.size() + count > MAX_ANSWER_BYTES) {
        return 0;
    }
    body.insert(body.end(), data, data + count);
    return count;
}

void prepare(Transfer& transfer, int timeoutMs) {
    const HttpRequest& request = transfer.request;
    curl_slist* headers = curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
    // A header name without a value takes the header out. Otherwise curl may announce a larger
    // body with "Expect: 100-continue" and wait for the server's consent.
    transfer.headers.reset(curl_slist_append(headers, "Expect:"));

    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
    // The length is given because the body is binary: curl would otherwise measure it up to the
    // first zero byte.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.empty() ? "" : asText(request.body).data());
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // The limit covers the whole transfer, from name look-up to the last byte.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a name look-up that hangs would wait for it and stall the loop.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // curl quietly sends a request again when a kept connection dies under it, and a call must not run twice.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
}

// Fills in the response before the caller sees it. With CURLE_OK the outcome keeps its default, so
// an HTTP 404 counts as answered, with status 404; the status is 0 when no response line came.
void conclude(Transfer& transfer, CURLcode result) {
    using Outcome = HttpResponse::Outcome;
    long status = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse& response = transfer.response;
    response.status = static_cast<int>(status);
    if (result == CURLE_OK) {
        return;
    }
    response.outcome = result == CURLE_OPERATION_TIMEDOUT         ? Outcome::TimedOut
                       : result == CURLE_PEER_FAILED_VERIFICATION ? Outcome::Untrusted
                                                                  : Outcome::Failed;
    response.problem = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
    // Part of an answer may have arrived before the failure, and must not pass for a whole one.
    response.body.clear();
}

} // namespace

/// The transfers under way; a member of the loop's clock for as long as there are any.
class CurlTransport::Transfers final : public Object, public Animated {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Transfers() override {
        // Curl wants the easy handles removed first, then the multi handle freed, and the global
        // state last.
        abandon();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void start(HttpRequest request, const OnDone& onDone, int timeoutMs) {
        CURL* handle = curl_easy_init();
        if (handle == nullptr) {
            onDone({.outcome = HttpResponse::Outcome::Failed, .status = 0, .problem = "No transfer can be started"});
            return;
        }
        // Filed before curl gets the handle, since `finish` looks the transfer up here, even when
        // adding it fails just below.
        Transfer& transfer = running[handle] = {.request = std::move(request), .onDone = onDone};
        transfer.handle.reset(handle);
        prepare(transfer, timeoutMs);
        if (curl_multi_add_handle(multi, handle) != CURLM_OK) {
            return finish(handle, CURLE_FAILED_INIT);
        }
        Loop::clock().add(this);
    }

    // Drops the transfers without calling their `onDone`. Each handle must leave the multi handle
    // before clearing the map frees it.
    void abandon() {
        for (const auto& [handle, transfer] : running) {
            curl_multi_remove_handle(multi, handle);
        }
        running.clear();
    }

private:
    bool advance(double /*seconds*/) override {
        // One step reads little, so go on while more is waiting, but not for so long that a frame is missed.
        constexpr int MAX_STEPS = 16;
        int count = 0;
        // `ready` starts at 1 so that curl runs at least once a tick. The wait has a timeout of 0,
        // so it only asks which sockets have data, and none ends the loop.
        for (int step = 0, ready = 1; step < MAX_STEPS && ready > 0; ++step) {
            curl_multi_perform(multi, &count);
            curl_multi_wait(multi, nullptr, 0, 0, &ready);
        }
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            // Both values are read before `finish` removes the handle, after which the message is
            // no longer valid.
            finish(message->easy_handle, message->data.result);
        }
        // Asked after the callbacks, so a transfer that one of them has just started counts too.
        return !running.empty();
    }

    void finish(CURL* handle, CURLcode result) {
        curl_multi_remove_handle(multi, handle);
        // Taken out of the map before the callback, which may therefore post again. The node keeps
        // the transfer, and the response passed by reference, alive until this method returns.
        const auto ended = running.extract(handle);
        conclude(ended.mapped(), result);
        Loop::guard([&] { ended.mapped().onDone(ended.mapped().response); });
    }

    CURLM* multi = nullptr;
    std::map<CURL*, Transfer> running;
};

CurlTransport::CurlTransport(int timeoutMs) : timeout(timeoutMs), transfers(make<Transfers>()) {}

CurlTransport::~CurlTransport() {
    // Done here rather than left to the destructor of `Transfers`, which runs only once the last
    // reference is gone.
    transfers->abandon();
}

void CurlTransport::post(HttpRequest request, const OnDone& onDone) {
    transfers->start(std::move(request), onDone, timeout);
}

} // namespace platform
