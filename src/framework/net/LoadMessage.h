#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/RunScope.h"
#include "runtime/io/Loading.h"
#include "runtime/io/UrlEncoding.h"
#include "runtime/value/Value.h"

namespace framework {

/// Sends one request at a time, to a server or for a packaged file, and tries it up to four times. The outcome goes to
/// a callback or, without one, on the bus with a LoadMessage* as its payload; it never arrives within the sending call.
class LoadMessage : public std::enable_shared_from_this<LoadMessage> {
public:
    static constexpr char LOAD_MESSAGE_COMPLETE[] = "load_message_complete";
    static constexpr char LOAD_MESSAGE_ERROR[] = "load_message_error";

    /// What all helpers share.
    struct Shared {
        Shared();

        /// The server base in front of the paths given to setConfig(). Nothing is contacted while it is empty.
        std::string mainURL;
        /// The bases that retries rotate through.
        std::vector<std::string> mainURLArray;
        std::unique_ptr<LoadMessage> myLoadMessage;
    };
    static Shared& shared() { return runtime::runLong<Shared>(); }

    /// The last answer in the form that was asked for: `variables` is filled by sendVariables() and getVariables()
    /// only.
    struct Answer {
        runtime::Bytes data;
        runtime::UrlVariables variables;
    };

    /// Starts fetching a text. Dropping the helper cancels that.
    [[nodiscard]] static std::shared_ptr<LoadMessage> loadTxt(const std::string& address, std::function<void()> onDone);
    /// Makes `myLoadMessage` a new helper for the address, without sending anything.
    static void loadByteImage(const std::string& address);

    LoadMessage() = default;
    LoadMessage(const LoadMessage&) = delete;
    LoadMessage& operator=(const LoadMessage&) = delete;

    /// Addresses a path on the game's servers; retries move through them.
    void setConfig(const std::string& path);
    /// Addresses exactly this, retries included.
    void setURL(const std::string& address);

    /// The "send" operations are POSTs, all but sendBinary() of `values`; the others are GETs.
    void sendVariables();
    void getVariables();
    void sendTextString();
    void sendBinary();
    void loadBinary();
    /// Sends the request again as it stands.
    void load();

    /// Parses `data` into `dataJson`; false when it is no JSON.
    bool toJsonData();
    /// Cancels the request and drops the callbacks.
    void cleanup();

    /// The answer as text.
    std::string data;
    runtime::Value dataJson;
    Answer myLoader;
    runtime::UrlVariables values;
    std::function<void()> onCompleteFunction;
    std::function<void()> onErrorFunction;
    /// Failed attempts so far; it is never reset.
    int error_num = 0;
    std::string set_url;

private:
    void send(runtime::LoadRequest::Method method, bool wantsVariables);
    void onAnswer(runtime::Bytes bytes);
    void onError(const std::string& reason);
    void report(std::function<void()> callback, std::string_view event);

    runtime::LoadRequest myURLRequest;
    bool serverRelative_ = false;
    bool wantsVariables_ = false;
    runtime::Connection loading_;
};

}  // namespace framework
