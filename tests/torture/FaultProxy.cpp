/*
 * Listens on a loopback port and relays each HTTP request to the service behind it, damaging,
 * delaying or withholding the answer where a fault is due. The accept thread hands each connection
 * to a worker thread, which reads one request, settles its fault and delay under the shared lock,
 * and then does its network work without that lock. Requests are counted once arm() or flaky() has
 * been called. disarm() ends the faults and wakes held answers, and the destructor relies on it
 * before joining the threads.
 */
#include "torture/FaultProxy.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "support/Bzip2Compress.h"

namespace torture {

namespace {

// Bounds how long the destructor waits for the accept thread to notice that `running` has turned
// false.
constexpr int kAcceptPollMs = 50;
// A held answer goes out after this time even if nobody releases it.
constexpr auto kLongestHold = std::chrono::seconds(20);
constexpr auto kReadTimeout = std::chrono::seconds(10);
constexpr std::size_t kLargestRequest = 64 * 1024 * 1024;
constexpr std::size_t kGarbageBytes = 600;

bool sendAll(int socket, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error return instead of a SIGPIPE that would end the test
        // process.
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads one request: its head up to the blank line and a body of its announced length.
bool readRequest(int socket, httplib::Request& request) {
    std::string bytes;
    char buffer[16384];
    std::size_t headEnd = std::string::npos;
    // Searches everything received so far, so a blank line split between two reads is still found.
    while ((headEnd = bytes.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0 || bytes.size() > kLargestRequest) return false;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string head = bytes.substr(0, headEnd);
    // The last read may have gone past the blank line; those bytes are the start of the body.
    std::string body = bytes.substr(headEnd + 4);
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const std::size_t space = first.find(' ');
    // With no space at all, npos + 1 wraps to 0, so the search is still valid and the check below
    // rejects the line.
    const std::size_t secondSpace = first.find(' ', space + 1);
    if (space == std::string::npos || secondSpace == std::string::npos) return false;
    request.method = first.substr(0, space);
    // For "GET /a.php?x=1 HTTP/1.1" the spaces are at 3 and 14, so this takes 14 - 3 - 1 = 10
    // characters from position 4: "/a.php?x=1".
    request.target = first.substr(space + 1, secondSpace - space - 1);
    request.path = request.target;
    std::size_t length = 0;
    // `lineEnd` stands on the line break before the next header, hence the steps of 2. The head
    // was cut before its final line break, so the last header finds no `next`: it is taken to the
    // end, and npos then stops the loop.
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        const std::string line =
            head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        lineEnd = next;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        std::string value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.erase(value.begin());
        // The lowered copy serves only the comparisons; the header goes on with the spelling it
        // came in.
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "content-length") {
            length = std::stoul(value);
            continue;
        }
        // These, like the length above, belong to this one connection. The client that forwards
        // the request sets its own.
        if (lower == "host" || lower == "connection") continue;
        request.headers.emplace(name, value);
    }
    while (body.size() < length) {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        body.append(buffer, static_cast<std::size_t>(n));
    }
    request.body = body.substr(0, length);
    return true;
}

std::string scriptOf(const std::string& target) {
    return target.substr(0, target.find('?'));
}

std::string lastPart(const std::string& script) {
    const std::size_t slash = script.rfind('/');
    return slash == std::string::npos ? script : script.substr(slash + 1);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // Resumes after the inserted text, so a replacement that contains `from` is not replaced
    // again: "a" to "aa" would otherwise never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Every value of another type: texts become numbers, numbers texts, flags texts, arrays objects and
// objects keep their keys with spoiled values. The answer's code stays, so that the answer is read.
void spoil(rapidjson::Value& value, rapidjson::Document::AllocatorType& allocator, bool top) {
    // For example {"code":0,"n":5,"s":"a","l":[1,2]} becomes
    // {"code":0,"n":"seven","s":7,"l":{"length":2}}. Only the outermost "code" is spared; one in a
    // nested object is spoiled too.
    if (value.IsObject()) {
        for (auto& member : value.GetObject()) {
            if (top && member.name == "code") continue;
            spoil(member.value, allocator, false);
        }
    } else if (value.IsArray()) {
        rapidjson::Value object(rapidjson::kObjectType);
        object.AddMember("length", value.Size(), allocator);
        value = object;
    } else if (value.IsString()) {
        value.SetInt(7);
    } else if (value.IsNumber()) {
        value.SetString("seven", allocator);
    } else if (value.IsBool()) {
        value.SetString("yes", allocator);
    } else if (value.IsNull()) {
        value.SetArray();
    }
}

std::string withTypesSpoiled(const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    // Text that does not parse goes back unchanged.
    if (document.HasParseError()) return json;
    spoil(document, document.GetAllocator(), true);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return buffer.GetString();
}

// The length is taken from the body as passed, so any rewriting must come first. "Connection:
// close" tells the client not to reuse a connection on which only one request is read.
std::string answer(int status, const std::string& body, const std::string& type = "text/html") {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

const char* faultName(NetFault fault) {
    switch (fault) {
        case NetFault::None:
            return "no fault";
        case NetFault::Reset:
            return "a dropped connection";
        case NetFault::NotFound:
            return "404";
        case NetFault::ServerError:
            return "500";
        case NetFault::ErrorCode:
            return "an error code";
        case NetFault::CutBody:
            return "a cut body";
        case NetFault::Garbage:
            return "garbage";
        case NetFault::WrongTypes:
            return "wrong types";
        case NetFault::Late:
            return "an answer after the screen closed";
    }
    return "?";
}

FaultProxy::FaultProxy(int servicePort, unsigned randomSeed) : service(servicePort), seed(randomSeed) {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below tells which, for url() and the
    // address rewriting.
    address.sin_port = 0;
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener, 64);
    socklen_t size = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    // Started last, because the loop uses the listening socket and members declared after
    // `acceptor`.
    acceptor = std::thread([this] { acceptLoop(); });
}

FaultProxy::~FaultProxy() {
    // The order matters: held answers are released, then the accept thread is joined so that no
    // worker can be added, and only then are the workers collected.
    disarm();
    running = false;
    if (acceptor.joinable()) acceptor.join();
    std::vector<std::thread> left;
    {
        std::lock_guard<std::mutex> guard(lock);
        // The workers are joined outside the lock, since they take it themselves and would
        // otherwise deadlock with this thread.
        left.swap(workers);
    }
    for (auto& worker : left) worker.join();
    ::close(listener);
}

std::string FaultProxy::url() const {
    return "http://127.0.0.1:" + std::to_string(port);
}

// Restarts the counting, so occurrences begin at 1 again, and makes late answers wait again. The
// flaky settings and the recorded downloads stay as they were.
void FaultProxy::arm(const RequestKey& chosen, NetFault chosenFault) {
    std::lock_guard<std::mutex> guard(lock);
    armed = true;
    holding = true;
    target = chosen;
    fault = chosenFault;
    counts.clear();
    order.clear();
    hit = false;
}

void FaultProxy::releaseLate() {
    {
        std::lock_guard<std::mutex> guard(lock);
        // Changed under the lock so that a worker between testing the condition and going to sleep
        // cannot miss the wake-up. Answers stay released until the next arm().
        holding = false;
    }
    released.notify_all();
}

void FaultProxy::disarm() {
    {
        // The block ends before releaseLate(), which takes the same non-recursive mutex. `armed`
        // stays set, so requests are still counted.
        std::lock_guard<std::mutex> guard(lock);
        fault = NetFault::None;
        flakyChance = 0;
        longestDelay = 0;
    }
    releaseLate();
}

void FaultProxy::flaky(double chance, int longestDelayMs) {
    std::lock_guard<std::mutex> guard(lock);
    armed = true;
    flakyChance = chance;
    longestDelay = longestDelayMs;
}

std::vector<RequestKey> FaultProxy::seen() const {
    std::lock_guard<std::mutex> guard(lock);
    return order;
}

std::map<std::string, std::string> FaultProxy::downloads() const {
    std::lock_guard<std::mutex> guard(lock);
    return files;
}

void FaultProxy::acceptLoop() {
    while (running) {
        pollfd waiting{listener, POLLIN, 0};
        // A timeout or an error leads back to the test of `running`.
        if (::poll(&waiting, 1, kAcceptPollMs) <= 0) continue;
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0) continue;
        std::lock_guard<std::mutex> guard(lock);
        // The socket is closed here on every way out of serve(), so a bare return there drops the
        // connection. Finished threads stay in the list until the destructor joins them.
        workers.emplace_back([this, client] {
            serve(client);
            ::close(client);
        });
    }
}

void FaultProxy::serve(int client) {
    // A client that sends nothing makes recv fail after this time, so its worker ends and can be
    // joined.
    timeval timeout{std::chrono::duration_cast<std::chrono::seconds>(kReadTimeout).count(), 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    httplib::Request request;
    if (!readRequest(client, request)) return;
    const std::string script = scriptOf(request.target);

    NetFault mine = NetFault::None;
    int delay = 0;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (armed) {
            // A new script starts at 0 in the map, so its first request is number 1.
            const RequestKey key{script, ++counts[script]};
            order.push_back(key);
            if (fault != NetFault::None && key == target) {
                mine = fault;
                hit = true;
            }
            if (flakyChance > 0 || longestDelay > 0) {
                // Each request gets its own generator, so its draws depend on the seed and its
                // place in the arrival order, not on what other workers draw.
                std::mt19937_64 random(seed + ++draws);
                // Leaves out the last entry, Late: of eight faults, indexes 0 to 6 can be drawn.
                constexpr std::size_t kHeldFault = std::size(kAllFaults) - 1;
                if (std::uniform_real_distribution<double>(0, 1)(random) < flakyChance)
                    mine = kAllFaults[random() % kHeldFault];
                if (longestDelay > 0)
                    delay = static_cast<int>(random() % static_cast<unsigned>(longestDelay));
            }
        }
    }
    // Slept without the lock, so other requests go on meanwhile.
    if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));

    if (mine == NetFault::Reset) {
        // Lingering for zero seconds makes the close after this return send a reset instead of an
        // orderly end.
        const linger abort{1, 0};
        ::setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        return;
    }
    if (mine == NetFault::NotFound) {
        sendAll(client, answer(404, "<html>not found</html>"));
        return;
    }
    if (mine == NetFault::ServerError) {
        sendAll(client, answer(500, "<html>internal error</html>"));
        return;
    }
    if (mine == NetFault::ErrorCode) {
        // The status is 200 and the JSON valid, so the failure shows only in the body.
        sendAll(client, answer(200, R"({"code":1013,"desc":"the service is resting"})", "application/json"));
        return;
    }
    if (mine == NetFault::Garbage) {
        // Seeded afresh each time, so one proxy sends the same garbage in every such answer.
        std::mt19937 random(seed);
        std::string bytes(kGarbageBytes, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
        sendAll(client, answer(200, bytes, "application/octet-stream"));
        return;
    }

    // The faults answered above never reach the service. A cut, mistyped or late answer does, so
    // whatever the request changes there has happened.
    httplib::Client upstream("127.0.0.1", service);
    upstream.set_read_timeout(std::chrono::seconds(30));
    httplib::Request forwarded;
    forwarded.method = request.method;
    forwarded.path = request.target;
    forwarded.headers = request.headers;
    forwarded.body = request.body;
    const auto result = upstream.send(forwarded);
    if (!result) return;
    std::string body = result->body;
    std::string type = result->get_header_value("Content-Type");
    const std::string plain = testing_support::bzip2Decompress(body);
    // An empty result is taken to mean that the body was not compressed.
    const std::string& json = plain.empty() ? body : plain;
    const bool isJson = !json.empty() && json.front() == '{';
    if (isJson) {
        body = json;
        replaceAll(body, "127.0.0.1:" + std::to_string(service), "127.0.0.1:" + std::to_string(port));
        type = "application/json";
    } else if (result->status == 200) {
        std::lock_guard<std::mutex> guard(lock);
        // Stored before the body is cut, so the record holds it whole. A later answer with the
        // same last part replaces it.
        files[lastPart(script)] = body;
    }

    if (mine == NetFault::WrongTypes && isJson) body = withTypesSpoiled(body);
    if (mine == NetFault::CutBody) {
        std::string head = answer(result->status, body, type);
        // The head still announces the full length: of 1000 bytes 500 are sent, and the client
        // sees the connection close too early.
        head.resize(head.size() - body.size() / 2);
        sendAll(client, head);
        return;
    }
    if (mine == NetFault::Late) {
        std::unique_lock<std::mutex> guard(lock);
        // The wait gives up the lock while it sleeps, so other workers and releaseLate() can take
        // it.
        released.wait_for(guard, kLongestHold, [this] { return !holding || !running; });
    }
    sendAll(client, answer(result->status, body, type));
}

}  // namespace torture
