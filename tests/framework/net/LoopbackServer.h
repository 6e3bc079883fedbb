/*
 * Accepts HTTP requests on a thread of its own, one client at a time, and keeps what arrived for a
 * test to read. The constructor binds and listens before it starts the thread, so clients can
 * connect to base as soon as it returns. serve records a request under the mutex before it
 * answers, so a caller that has its answer will find the request in requests().
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "runtime/io/FileDescriptor.h"

namespace support {

/// A web server on this machine. It answers a path with "broken" in it by an error, and any other by `kAnswer`.
class LoopbackServer {
public:
    static constexpr const char* kAnswer = "score=12&name=%E6%B0%B4";

    LoopbackServer() {
        // The port is left at zero, so the system picks a free one, and getsockname writes it back
        // into place.
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* const generic = reinterpret_cast<sockaddr*>(&place);
        socklen_t size = sizeof place;
        if (::bind(socket_.number(), generic, size) != 0 || ::listen(socket_.number(), 8) != 0 ||
            ::getsockname(socket_.number(), generic, &size) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        base = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port)) + "/";
        thread_ = std::thread([this] {
            while (const runtime::FileDescriptor client{::accept(socket_.number(), nullptr, nullptr)}) serve(client);
        });
    }
    // The shutdown makes the blocked accept fail, which ends the loop; without it the join would
    // wait forever.
    ~LoopbackServer() {
        ::shutdown(socket_.number(), SHUT_RDWR);
        thread_.join();
    }

    /// Each as "METHOD /path body".
    std::vector<std::string> requests() {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

    std::string base;

private:
    void serve(const runtime::FileDescriptor& client) {
        const auto readUntil = [&](auto complete) {
            std::string text;
            // Single bytes are read so that the reader of the head takes nothing of the body. It
            // also stops when the client closes early.
            for (char next = 0; !complete(text) && ::read(client.number(), &next, 1) == 1;) text += next;
            return text;
        };
        const std::string head = readUntil([](const std::string& text) { return text.ends_with("\r\n\r\n"); });
        const std::string label = "Content-Length:";
        // Without the header the length is 0, and the body is complete before a byte is read.
        const std::size_t length =
            head.find(label) == head.npos ? 0 : std::stoul(head.substr(head.find(label) + label.size()));
        const std::string body = readUntil([&](const std::string& text) { return text.size() == length; });
        // The space before HTTP/ stays in, so "POST /save HTTP/1.1" with the body "a=1" is
        // recorded as "POST /save a=1".
        const std::string line = head.substr(0, head.find("HTTP/"));
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(line + body);
        }
        const std::string status = line.find("broken") == line.npos ? "200 OK" : "500 Broken";
        const std::string answer = "HTTP/1.0 " + status + "\r\n\r\n" + kAnswer;
        ::send(client.number(), answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    runtime::FileDescriptor socket_{::socket(AF_INET, SOCK_STREAM, 0)};
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace support
