#pragma once

#include "platform/net/Transport.h"

namespace platform {

/// HTTP and verified HTTPS. Transfers move on at every frame of the loop and cost nothing while there are none.
/// Destroying the transport abandons those that are still under way.
class CurlTransport final : public Transport {
public:
    static constexpr int DEFAULT_TIMEOUT_MS = 30'000;

    explicit CurlTransport(int timeoutMs = DEFAULT_TIMEOUT_MS);
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void post(HttpRequest request, const OnDone& onDone) override;

private:
    class Transfers;

    int timeout;
    Ref<Transfers> transfers;
};

} // namespace platform
