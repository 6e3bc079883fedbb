/*
 * Carries one HTTP request through libcurl, whose functions are imported from a shared library at
 * run time. Construction sets up an easy handle and gives it to a multi handle; after that the
 * transfer advances only inside poll(), which lets libcurl do what it can without waiting and then
 * looks for the completion message. Body bytes gather in the session through a write callback and
 * are copied out on success. When the library or a handle cannot be had, `multi` stays null,
 * nothing is started, and poll() reports a failure.
 */
#include "runtime/io/HttpTransfer.h"

#include <curl/curl.h>

#include "runtime/system/SharedLibrary.h"

namespace runtime {
namespace {

constexpr long kSecondsOfSilence = 30;
constexpr long kMostRedirects = 5;
constexpr std::size_t kLargestAnswer = 64 << 20;

struct Curl {
    SharedLibrary library{"libcurl.so.4"};
    ZHIYU_IMPORT(library, curl_easy_init);
    ZHIYU_IMPORT(library, curl_easy_setopt);
    ZHIYU_IMPORT(library, curl_easy_strerror);
    ZHIYU_IMPORT(library, curl_easy_cleanup);
    ZHIYU_IMPORT(library, curl_multi_init);
    ZHIYU_IMPORT(library, curl_multi_add_handle);
    ZHIYU_IMPORT(library, curl_multi_perform);
    ZHIYU_IMPORT(library, curl_multi_info_read);
    ZHIYU_IMPORT(library, curl_multi_remove_handle);
    ZHIYU_IMPORT(library, curl_multi_cleanup);
};

// Libcurl treats any return other than the byte count as a write error, so returning 0 ends the
// transfer. An answer of exactly 64 MiB (64 << 20 bytes) still passes; one byte more does not.
std::size_t receive(char* data, std::size_t /*always one*/, std::size_t count, void* target) {
    auto& answer = *static_cast<Bytes*>(target);
    if (answer.size() + count > kLargestAnswer) return 0;
    answer.insert(answer.end(), data, data + count);
    return count;
}

}  // namespace

struct HttpTransfer::Session : Curl {
    // The Curl base is complete before these members are initialised, so the imports can be used
    // here. `easy` has to stay declared before `multi`, which tests it.
    CURL* easy = library.usable() ? curl_easy_init() : nullptr;
    CURLM* multi = easy ? curl_multi_init() : nullptr;
    Bytes answer;

    ~Session() {
        if (multi) {
            // Libcurl wants the easy handle taken out of the multi handle before either is cleaned
            // up.
            curl_multi_remove_handle(multi, easy);
            curl_multi_cleanup(multi);
        }
        if (easy) curl_easy_cleanup(easy);
    }

    void start(const LoadRequest& request) {
        curl_easy_setopt(easy, CURLOPT_URL, request.address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        // Turns a status of 400 or more into an error code, so that an error page is not delivered
        // as the answer.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kSecondsOfSilence);
        // This limit and the next work as a pair: a transfer slower than 1 byte a second for 30
        // seconds fails. The total time has no limit, so a slow download that keeps moving goes
        // on.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kSecondsOfSilence);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
        if (request.method == LoadRequest::Method::Post) {
            // Libcurl copies the body here, so the request need not outlive the constructor. The
            // length is taken up to the first zero byte, which URL-encoded text does not contain.
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        curl_multi_add_handle(multi, easy);
    }
};

HttpTransfer::HttpTransfer(const LoadRequest& request)
    : address_(request.address), session_(std::make_unique<Session>()) {
    if (session_->multi) session_->start(request);
}

HttpTransfer::~HttpTransfer() = default;

std::optional<LoadResult> HttpTransfer::poll() {
    const auto failure = [this](const char* reason) {
        return LoadResult{{}, "cannot load " + address_ + ": " + reason};
    };
    int count = 0;
    if (!session_->multi || session_->curl_multi_perform(session_->multi, &count) != CURLM_OK) {
        return failure("HTTP is not available");
    }
    // Reading the message takes it off libcurl's queue, so a finished transfer gives its result
    // once; polling again after that returns nothing.
    const CURLMsg* const finished = session_->curl_multi_info_read(session_->multi, &count);
    if (!finished) return std::nullopt;
    if (finished->data.result != CURLE_OK) return failure(session_->curl_easy_strerror(finished->data.result));
    return LoadResult{{session_->answer.begin(), session_->answer.end()}, {}};
}

}  // namespace runtime
