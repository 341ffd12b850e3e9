/*
 * Runs one HTTP transfer on libcurl's multi interface without a thread of its own. The constructor
 * checks the options and joins the easy handle to the multi handle; after that the transfer moves
 * only when `done` calls `Poll`. While it runs, `Receive` collects the body, and `Finish` sets the
 * status and error that end it. `Wait` alternates `Poll` with short sleeps until then.
 */
#include "engine/device/http.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <string_view>

#include "engine/device/owned.h"

namespace {

using namespace std::string_view_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
// The longest sleep between two polls in `Wait`, so silence is noticed at most about this much
// after the timeout.
constexpr int kWaitSliceMilliseconds = 20;

// The `sv` suffix keeps the zero byte in the set; a plain C string would end before it. Zero
// counts because libcurl takes C strings and would cut the text there.
bool BreaksLine(const std::string& text) { return text.find_first_of("\r\n\0"sv) != std::string::npos; }

// Why the request must not be sent, if it must not.
std::string RefusalOf(const HttpOptions& options) {
  if (BreaksLine(options.url)) return "the address holds a line break";
  for (const auto& [name, value] : options.headers) {
    if (BreaksLine(name) || BreaksLine(value)) return "a header holds a line break";
    if (name.empty() || name.find(':') != std::string::npos) return "a header has no valid name";
  }
  return {};
}

Owned<curl_slist, curl_slist_free_all> HeaderList(const HttpOptions& options) {
  curl_slist* list = curl_slist_append(nullptr, "Expect:");  // Saves a large POST a round trip.
  for (auto header = options.headers.begin(); header != options.headers.end(); ++header) {
    // Names are compared without regard to case: of "Accept: a" and a later "accept: b", only the
    // second is sent.
    const bool replaced = std::any_of(header + 1, options.headers.end(), [&](const auto& later) {
      return strcasecmp(later.first.c_str(), header->first.c_str()) == 0;
    });
    // To libcurl, "Name:" removes a header and "Name;" sends it empty.
    const std::string line = header->first + (header->second.empty() ? ";" : ": " + header->second);
    if (!replaced) list = curl_slist_append(list, line.c_str());
  }
  return Owned<curl_slist, curl_slist_free_all>(list);
}

}  // namespace

class HttpRequest::Transfer {
 public:
  explicit Transfer(HttpOptions options) : _options(std::move(options)) {
    if (std::string refusal = RefusalOf(_options); !refusal.empty()) {
      Finish(std::move(refusal));
      return;
    }
    Configure();
    curl_multi_add_handle(_multi.get(), _easy.get());
  }

  // Parts the handles before the members free them. For a refused request, which never joined,
  // this does nothing.
  ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

  const HttpResponse& response() const { return _response; }

  bool Poll() {
    if (_done) return true;
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(_multi.get(), &count); code != CURLM_OK) {
      Finish(curl_multi_strerror(code));
    } else if (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
      Finish(message->data.result == CURLE_OK ? "" : curl_easy_strerror(message->data.result));
    } else if (SteadyClock::now() - _lastHeard > _options.timeout) {
      Finish(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    }
    return _done;
  }

  void WaitForTraffic() { curl_multi_poll(_multi.get(), nullptr, 0, kWaitSliceMilliseconds, nullptr); }

 private:
  // libcurl copies the address but not the header list or the body, and it keeps `this`. So
  // `_headers` and `_options` must stay unchanged during the transfer, and the Transfer must not
  // move.
  void Configure() {
    _headers = HeaderList(_options);
    Set(CURLOPT_URL, _options.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_HTTPHEADER, _headers.get());
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (!_options.body) return;
    // The explicit size lets the body hold zero bytes.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_options.body->size()));
    Set(CURLOPT_POSTFIELDS, _options.body->data());
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    // The call is variadic, so the value travels with the very type it has here: numbers must be
    // `long` or `curl_off_t`, never `int`.
    curl_easy_setopt(_easy.get(), option, value);
  }

  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    transfer._response.body.append(bytes, count);
    transfer._lastHeard = SteadyClock::now();
    // Any other count would make libcurl abort the transfer.
    return count;
  }

  void Finish(std::string error) {
    long status = 0;
    // Stays 0 when no response came. After a break in mid-body, the status and the part received
    // are kept beside the error.
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    _response.error = std::move(error);
    _done = true;
  }

  HttpOptions _options;
  HttpResponse _response;
  Owned<curl_slist, curl_slist_free_all> _headers;
  Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
  Owned<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
  SteadyClock::time_point _lastHeard = SteadyClock::now();
  bool _done = false;
};

HttpRequest::HttpRequest(HttpOptions options) : _transfer(std::make_unique<Transfer>(std::move(options))) {}

HttpRequest::~HttpRequest() = default;

// A request that was moved from holds no Transfer and may only be destroyed or assigned to.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;

HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;

bool HttpRequest::done() { return _transfer->Poll(); }

const HttpResponse& HttpRequest::Wait() {
  while (!done()) _transfer->WaitForTraffic();
  return response();
}

const HttpResponse& HttpRequest::response() const { return _transfer->response(); }
