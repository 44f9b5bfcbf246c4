/*
 * Answers HTTP requests from tests over a real socket on 127.0.0.1. The constructor binds, listens
 * and starts a thread that takes one client at a time: it reads the request, passes the path to
 * the caller's function, sends back the result and closes the connection. The destructor ends that
 * thread before it closes the listening socket.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace dv {

/// A web server on 127.0.0.1, for as long as it exists.
class LoopbackServer {
public:
    /// Gives the raw reply to a request for a path, query included. An empty reply keeps the client waiting.
    using Site = std::function<std::string(const LoopbackServer& server, const std::string& path)>;

    explicit LoopbackServer(Site site) : site_(std::move(site)), socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The port stays 0, so the system picks a free one; getsockname then writes it back into
        // local for the address.
        sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&local);
        socklen_t length = sizeof local;
        if (::bind(socket_, generic, length) != 0 || ::listen(socket_, 4) != 0 ||
            ::getsockname(socket_, generic, &length) != 0) {
            throw std::runtime_error("Cannot listen on the loopback interface");
        }
        // The address is complete before the thread starts, so the site can read it from there
        // without a lock.
        address_ = "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port));
        thread_ = std::thread([this] {
            for (int client = 0; (client = ::accept(socket_, nullptr, nullptr)) >= 0; ::close(client))
                serve(client);
        });
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    // Shutting the socket down makes the blocked accept fail, which ends the loop. The join comes
    // before the close, so the thread can't call accept on a descriptor number that has been
    // reused.
    ~LoopbackServer() {
        ::shutdown(socket_, SHUT_RDWR);
        thread_.join();
        ::close(socket_);
    }

    const std::string& address() const { return address_; }

    static std::string page(const std::string& body) {
        return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    static std::string redirect(const std::string& url) {
        return "HTTP/1.0 302 Found\r\nLocation: " + url + "\r\n\r\n";
    }

private:
    /// Nothing once the client has hung up.
    static std::string receive(int client) {
        std::array<char, 4096> buffer{};
        const ssize_t count = ::recv(client, buffer.data(), buffer.size(), 0);
        return {buffer.data(), count > 0 ? static_cast<std::size_t>(count) : 0};
    }

    void serve(int client) const {
        const std::string request = receive(client);
        // For "GET /a?b=1 HTTP/1.0" start is 4 and the next space is at 10, so the six characters
        // "/a?b=1" are passed on. Without a space, npos + 1 wraps to 0 and the whole text is the
        // path.
        const std::size_t start = request.find(' ') + 1;
        const std::string reply = site_(*this, request.substr(start, request.find(' ', start) - start));
        if (reply.empty()) receive(client);
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    Site site_;
    int socket_;
    std::string address_;
    std::thread thread_;
};

}  // namespace dv
