/*
 * Tests remote calls from NetConnection down to the transport, and that each ends in the one
 * outcome expected. A Caller sends one fixed call and writes results, faults and status events as
 * text into the fixture's list, which the tests compare whole, so a missing or a doubled outcome
 * fails. The answers come from an echo inside the process or from a real HTTP or HTTPS server on
 * this machine. Outcomes arrive only while the fixture runs the loop, so a test can look at the
 * state between a call and its answer.
 */
#include "platform/net/NetConnection.h"
#include "platform/Fixtures.h"
#include "platform/amf/Packet.h"
#include "platform/net/CurlTransport.h"

#include <future>
#include <httplib.h>

namespace platform {
namespace {

using testing::ElementsAre;

/// Writes down how its calls end.
struct Caller : Object {
    // The record is held by reference and must outlive the Caller, which may itself live on until
    // its last answer is handed over. The listeners are added before connecting, so that no status
    // is missed.
    Caller(Transport& transport, const std::string& url, std::vector<std::string>& record)
        : connection(make<NetConnection>(transport)), outcomes(record) {
        connection->addEventListener(NetStatusEvent::NET_STATUS, platform::bind(this, &Caller::onStatus));
        connection->addEventListener(NetStatusEvent::SECURITY_ERROR, platform::bind(this, &Caller::onStatus));
        connection->connect(url);
    }
    void call() {
        connection->call("T.echo", Value::list({"a", 1}),
                         {platform::bind(this, &Caller::onResult), platform::bind(this, &Caller::onFault)});
    }
    void onResult(const Value& result) { outcomes.push_back("result " + result.toText()); }
    void onFault(const Value& fault) { outcomes.push_back("fault " + fault["faultCode"].toText()); }
    void onStatus(NetStatusEvent& event) {
        outcomes.push_back(std::string(event.type) + " " + std::string(event.code));
    }

    Ref<NetConnection> connection;
    std::vector<std::string>& outcomes;
};

std::string packetOf(const amf::Message& message) {
    return std::string(asText(amf::Packet{.messages = {message}}.encode()));
}

// Answers a call with its own arguments, addressed to that call. The list of "a" and 1 therefore
// comes back as "result a,1".
std::string echo(ByteView request) {
    const amf::Message call = amf::Packet::decode(request).messages.at(0);
    return packetOf(amf::Message::resultOf(call, call.body));
}

// Answers before post has returned, the earliest that an answer can come, which shows whether the
// connection puts off handing it on.
struct InstantEcho : Transport {
    void post(HttpRequest request, const OnDone& onDone) override {
        const std::string answer = echo(request.body);
        onDone({.body = Bytes(answer.begin(), answer.end())});
    }
};

/// Serves on a free port of this machine for as long as it lives.
struct Serving {
    explicit Serving(httplib::Server& served)
        : server(served), host("127.0.0.1:" + std::to_string(served.bind_to_any_port("127.0.0.1"))),
          thread([&served] { served.listen_after_bind(); }) {
        // Waits until the server runs, so that a test can send at once and the destructor stops a
        // server that has really started.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    // Stopping makes the listening call return. Only then can the thread, which is joined as the
    // members are destroyed, come to its end.
    ~Serving() { server.stop(); }

    httplib::Server& server;
    std::string host;
    // Declared after host, whose initialiser binds the port: the members are set up in this order,
    // and listening needs the port bound.
    std::jthread thread;
};

class Remoting : public OnLoop {
protected:
    std::vector<std::string> outcomesOf(const std::string& url, int timeoutMs = CurlTransport::DEFAULT_TIMEOUT_MS) {
        CurlTransport transport(timeoutMs);
        make<Caller>(transport, url, outcomes)->call();
        runUntil([&] { return !outcomes.empty(); });
        // Runs on after the first outcome, to give a second one the time to show itself. The list
        // is then handed out emptied, ready for the next case.
        run(100);
        return std::exchange(outcomes, {});
    }

    std::vector<std::string> outcomes;
};

TEST_F(Remoting, AnAnswerComesLaterAndKeepsItsReceiverAliveUntilThen) {
    InstantEcho transport;
    // Only a weak reference is kept, so the pending calls alone hold the Caller through the
    // collection below. Once both have been answered, it must be gone.
    const Weak<Caller> caller = make<Caller>(transport, "gateway", outcomes);
    caller->call();
    caller->call();
    Object::collect();
    EXPECT_THAT(outcomes, ElementsAre());
    run(100);
    EXPECT_THAT(outcomes, ElementsAre("result a,1", "result a,1"));
    EXPECT_FALSE(caller);
}

TEST_F(Remoting, AClosedConnectionReportsEachCall) {
    InstantEcho transport;
    const auto caller = make<Caller>(transport, "gateway", outcomes);
    caller->call();
    // The answer to the first call has already come in but has not been handed on, and closing
    // turns it into a status event. The second call, made after closing, ends the same way.
    caller->connection->close();
    caller->call();
    run(100);
    EXPECT_THAT(outcomes, ElementsAre("netStatus Connect.Closed", "netStatus Connect.Closed"));
}

TEST_F(Remoting, EverySendingOverHttpEndsExactlyOnce) {
    httplib::Server server;
    const auto answerWith = [&](const char* path, int status, const std::string& body, const char* type = "a/b") {
        // Captured by value, because the handlers run long after answerWith has returned.
        server.Post(path, [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, type);
        });
    };
    // Each case connects anew, so its only call is the one that "/1" answers. The "/stranger"
    // answer is sound too but names "/9", for which no call waits.
    const std::string sound = packetOf(amf::Message::resultOf({.response = "/1"}, 7));
    answerWith("/fault", 200, packetOf(amf::Message::faultOf({.response = "/1"}, 42, "no luck")));
    answerWith("/stranger", 200, packetOf(amf::Message::resultOf({.response = "/9"}, 7)));
    answerWith("/error", 500, sound);
    answerWith("/html", 200, "<b>Fatal error</b>");
    answerWith("/empty", 200, "");
    // The server compresses what it takes for text.
    answerWith("/gzip", 200, sound, "text/plain");
    // The packet at the front is sound, so what makes the call fail is the 33 MiB behind it, 33 <<
    // 20 = 34603008 zero bytes.
    answerWith("/huge", 200, sound + std::string(33 << 20, '\0'));
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-amf");
        response.set_content(echo(asBytes(request.body)), "application/x-amf");
    });
    server.Post("/cut", [&](const httplib::Request&, httplib::Response& response) {
        // Announces one byte more than it sends and then breaks off. The packet has arrived whole,
        // but the response has not, and that must count as a failure.
        response.set_content_provider(sound.size() + 1, "a/b", [&](size_t, size_t, httplib::DataSink& sink) {
            sink.write(sound.data(), sound.size());
            return false;
        });
    });
    std::promise<void> givenUp;
    // Holds its answer back until the promise is kept. A future can be taken from a promise only
    // once, so this path may be requested only once.
    server.Post("/slow", [&](const httplib::Request&, httplib::Response&) { givenUp.get_future().wait(); });

    std::string base;
    {
        const Serving serving(server);
        base = "http://" + serving.host;
        const std::pair<const char*, const char*> cases[] = {
            {"/echo", "result a,1"},
            {"/gzip", "result 7"},
            {"/fault", "fault 42"},
            {"/nowhere", "netStatus Stream.NotFound"},
            {"/error", "netStatus Call.Failed"},
            {"/html", "netStatus Call.Failed"},
            {"/empty", "netStatus Call.Failed"},
            {"/cut", "netStatus Call.Failed"},
            {"/huge", "netStatus Call.Failed"},
            {"/stranger", "netStatus Call.Failed"},
        };
        for (const auto& [path, outcome] : cases) {
            EXPECT_THAT(outcomesOf(base + path), ElementsAre(outcome)) << path;
        }
        EXPECT_THAT(outcomesOf(base + "/slow", 100), ElementsAre("fault Call.TimedOut"));
        // Must come before the scope ends: stopping the server waits for its handlers, and this
        // one would never return.
        givenUp.set_value();
    }
    // The server is gone but its address is still known, so the connection is refused.
    EXPECT_THAT(outcomesOf(base + "/echo"), ElementsAre("netStatus Call.Failed")) << "refused";
}

TEST_F(Remoting, ASelfSignedServerIsASecurityError) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, asBytes("127.0.0.1").data(), -1, -1, 0);
    // Issuer and subject are the same, and the certificate is signed with its own key. It is valid
    // from a minute ago for an hour, so its dates give no reason to turn it down.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, since the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const Serving serving(server);
    EXPECT_THAT(outcomesOf("https://" + serving.host), ElementsAre("securityError Connect.Untrusted"));
}

TEST_F(Remoting, ACallThatOutlivesItsTransportIsLetGo) {
    Weak<Caller> caller;
    {
        // The transport ends with this scope, before the loop has run again. The call must then
        // end without any outcome and release its Caller.
        CurlTransport transport;
        caller = make<Caller>(transport, "http://127.0.0.1:1", outcomes);
        caller->call();
    }
    run(100);
    EXPECT_THAT(outcomes, ElementsAre());
    EXPECT_FALSE(caller);
}

} // namespace
} // namespace platform
