#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Callback.h"

#include <string>

namespace platform {

struct HttpRequest {
    std::string url;
    std::string contentType;
    Bytes body;
};

struct HttpResponse {
    enum class Outcome {
        /// A whole answer came, whatever its status.
        Answered,
        /// No server, or an answer that broke off or was too large.
        Failed,
        TimedOut,
        /// The server could not prove who it is.
        Untrusted,
    };

    Outcome outcome = Outcome::Answered;
    int status = 200;
    Bytes body;
    /// What went wrong, for the log.
    std::string problem;
};

/// Carries a request to a server and the answer back: over the network, or straight to a server in this process.
/// Whoever makes one keeps it for as long as connections use it, and destroys it before the loop.
class Transport {
public:
    using OnDone = Callback<void(const HttpResponse&)>;

    virtual ~Transport() = default;

    /// Never blocks. Calls `onDone` exactly once, on the loop's thread, which may be inside this call.
    virtual void post(HttpRequest request, const OnDone& onDone) = 0;
};

} // namespace platform
