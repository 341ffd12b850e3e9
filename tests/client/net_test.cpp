/*
 * Tests HTTP requests against a real server in the same process, and JSON calls to and from the
 * native side. Handlers and callbacks write to Trace, while failures are looked for in the log or
 * as exceptions.
 */
#include "client/net/http_util.h"
#include "client/net/native_caller.h"
#include "tests/support/real_time.h"
#include "tests/support/test_server.h"
#include "tests/support/world_test.h"

namespace {

using Assets::Util::NativeCaller;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Reply = TestServer::Reply;

class HttpUtilTest : public WorldTest {
 protected:
  // Answers with the request's content type and body.
  static Reply Echo(const TestServer::Request& request) {
    // The connection breaks in the middle of the body, so the client has part of an answer but no
    // complete one.
    if (request.path == "/drop") return {.body = "half of this", .fault = Reply::Fault::Drop};
    const auto type = request.headers.find("Content-Type");
    return {.status = request.path == "/500" ? 500 : 200,
            .body = fmt::format("{} {} {}", request.method, type == request.headers.end() ? "" : type->second,
                                request.body)};
  }

  static void Failed(const std::string& /*error*/) { Trace::Add("error"); }

  // Waits for the request to end, so the trace is complete on return.
  void Post(const std::string& url, const HttpUtil::Headers& headers = {}) {
    RunToEnd(world, HttpUtil::Instance().SendRequest(url, "{}", &Trace::Add, Failed, headers));
  }

  TestServer server{Echo};
};

// An answer with status 500 still counts as an answer and goes to the success callback. The GET
// sends neither type nor body, which leaves two spaces after its method.
TEST_F(HttpUtilTest, AnyAnswerGoesToTheCallback) {
  Post(server.url("/"));
  Post(server.url("/500"), {{"Content-Type", "text/plain"}});
  RunToEnd(world, HttpUtil::Instance().SendRequest(server.url("/"), &Trace::Add, Failed));
  EXPECT_THAT(Trace::Take(),
              ElementsAre("POST application/json;charset=utf-8 {}", "POST text/plain {}", "GET  "));
}

// Only the dropped request reaches the server. The file address and the header with a line break
// in its value are refused before anything is sent, so the server counts 1.
TEST_F(HttpUtilTest, ALostOrUnsafeRequestGoesToTheErrorCallback) {
  Post(server.url("/drop"));
  Post("file:///etc/hostname");
  Post(server.url("/"), {{"X-Note", "a\r\nX-Smuggled: b"}});
  EXPECT_THAT(Trace::Take(), ElementsAre("error", "error", "error"));
  EXPECT_THAT(Logged(), testing::AllOf(testing::SizeIs(3), testing::Each(StartsWith("http 请求错误:"))));
  EXPECT_EQ(server.TakeRequests().size(), 1);
}

// Unlike SendRequest, this one throws on status 500, and its default content type names no
// charset.
TEST_F(HttpUtilTest, TheBlockingPostFailsOnAnErrorStatusToo) {
  EXPECT_EQ(HttpUtil::SendPost(server.url("/"), "[1]", {}), "POST application/json [1]");
  EXPECT_THAT([&] { HttpUtil::SendPost(server.url("/500"), "", {}); }, FailsNaming("500"));
}

using NativeCallerTest = WorldTest;

TEST_F(NativeCallerTest, CallsGoOutAndComeInAsJson) {
  NativeCaller& caller = NativeCaller::Instance();
  // Puts the JSON it receives into an array twice: 4 goes out as text and comes back as [4,4].
  Activity::Define("twice", [](const std::string& json) { return fmt::format("[{0},{0}]", json); });
  EXPECT_THAT((caller.CallWithResult<int, std::vector<int>>({"twice", 4})), ElementsAre(4, 4));
  EXPECT_THAT([&] { caller.Call<int>({"absent", 0}); }, FailsNaming("absent"));

  // Registering the same name again replaces the callback, so this one must never run.
  caller.RegisterNativeCallback("paid", [](const auto&) { Trace::Add("replaced"); });
  caller.RegisterNativeCallback("paid", [](const auto& parameters) { Trace::Add(parameters.at("item")); });
  // One message is valid, one names a method without a callback, and one is broken JSON. The last
  // two are logged and do not throw.
  for (const std::string message : {R"({"method_name":"paid","method_params":{"item":"hoe"}})",
                                    R"({"method_name":"lost","method_params":{}})", "{"}) {
    GameObject::FindActive("NativeCaller")->Send("OnReceiveNativeMessage", message);
  }
  EXPECT_THAT(Trace::Take(), ElementsAre("hoe"));
  EXPECT_THAT(Logged(), ElementsAre(HasSubstr("lost"), HasSubstr("parse error")));
}

}  // namespace
