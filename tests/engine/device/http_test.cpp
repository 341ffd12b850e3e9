/*
 * Sends real requests to small local servers and checks what comes back: bodies, headers,
 * redirects, timeouts, broken answers and certificates. Most tests go through Fetch, which blocks
 * until the response is there, and they tell failures apart by the error text.
 */
#include "engine/device/http.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <thread>

#include "engine/device/owned.h"
#include "tests/support/test_server.h"

namespace {

using namespace std::chrono_literals;
using Reply = TestServer::Reply;
using Request = TestServer::Request;
using testing::HasSubstr;

HttpResponse Fetch(HttpOptions options) { return HttpRequest(std::move(options)).Wait(); }

TEST(HttpTest, PostsItsBodyWithTheLastOfEachHeader) {
  const TestServer server([](const Request& request) {
    // The server's lookup tells upper from lower case, so this shows that the header was sent
    // once, with the spelling given last.
    EXPECT_EQ(request.headers.count("Content-Type"), 0U);
    return Reply{.status = 500, .body = request.headers.find("content-type")->second + " " + request.body};
  });
  const HttpResponse response = Fetch({.url = server.url("/"),
                                       .body = std::string("a\0b", 3),
                                       .headers = {{"Content-Type", "first"}, {"content-type", "last"}}});
  // A status of 500 is still an answer, just not a good one.
  EXPECT_TRUE(response.answered());
  EXPECT_FALSE(response.ok());
  EXPECT_EQ(response.body, std::string("last a\0b", 8));
}

TEST(HttpTest, FollowsRedirectsButOnlyToHttp) {
  // "/to" redirects to whatever its query holds, so "/to?/end" leads to "/end", which answers
  // "here".
  const TestServer server([](const Request& request) {
    return request.path == "/to" ? Reply{.status = 302, .headers = {{"Location", request.query}}}
                                 : Reply{.body = "here"};
  });
  EXPECT_EQ(Fetch({server.url("/to?/end")}).body, "here");
  for (const std::string& url : {std::string("file:///etc/passwd"), server.url("/to?ftp://127.0.0.1:1/")}) {
    EXPECT_THAT(Fetch({url}).error, HasSubstr("Unsupported protocol")) << url;
  }
}

TEST(HttpTest, RefusesAHeaderThatBreaksItsLine) {
  using Header = std::pair<std::string, std::string>;
  // The pair, the lone line feed and the lone carriage return are each refused, in a value or in a
  // name. The error speaks of the line break and not of a failed connection, so the check comes
  // first.
  for (const Header& header : {Header{"A", "1\r\nB: 2"}, Header{"A", "1\nB"}, Header{"A\rB", "1"}}) {
    EXPECT_THAT(Fetch({.url = "http://127.0.0.1:1/", .headers = {header}}).error, HasSubstr("line break"));
  }
}

TEST(HttpTest, ASilentServerOrACutAnswerIsAnError) {
  const TestServer server([](const Request& request) {
    return Reply{.body = "whole", .fault = request.path == "/cut" ? Reply::Fault::Drop : Reply::Fault::Stall};
  });
  EXPECT_THAT(Fetch({.url = server.url("/silent"), .timeout = 50ms}).error, HasSubstr("Timeout"));
  EXPECT_FALSE(Fetch({server.url("/cut")}).answered());
}

// The certificate is signed with its own key and names itself as issuer, so no known authority
// stands behind it.
TEST(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  const Owned<X509, X509_free> certificate(X509_new());
  // This pointer belongs to the certificate and must not be freed.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1,
                             0);
  X509_set_issuer_name(certificate.get(), name);
  // Valid from now for an hour, so its dates give no cause to refuse it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last, because the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer server(certificate.get(), key.get());
  const int port = server.bind_to_any_port("127.0.0.1");
  // The thread joins when it goes out of scope, so stop() has to be called before that. The wait
  // below makes sure that the server is running by then, so that stop() takes effect.
  const std::jthread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
  EXPECT_THAT(Fetch({"https://127.0.0.1:" + std::to_string(port)}).error, HasSubstr("certificate"));
  server.stop();
}

}  // namespace
