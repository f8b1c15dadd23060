/*
 * Runs the websocket connections on one worker thread and pushes to each player what changed in
 * the database. Every connection is a Session, which answers the player's messages and keeps in
 * Seen what it has already told them. A poke() from elsewhere posts pushNews to the worker, which
 * compares each session's Seen with the database and sends the differences. Because messages and
 * pushes run on that one thread, Seen and the outbox need no lock; the set of sessions has its
 * own. The order of calls is bind(), start(), then stop().
 */
#include "WebSocketEndpoint.h"

#include <rapidjson/document.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <cstdio>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "Rooms.h"
#include "Rows.h"
#include "Service.h"

namespace service {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

namespace {

// The numbers from 1001 arrive in a message's "protoloid" field; those from 2001 go out in
// "requestid".
constexpr int kIdentify = 1001;
constexpr int kStartProgress = 1002;
constexpr int kStopProgress = 1003;
constexpr int kIdentified = 2001;
constexpr int kProgress = 2002;
constexpr int kProgressStopped = 2003;
constexpr int kInviteCount = 2004;
constexpr int kRoomPlayers = 2005;
constexpr int kApplyCount = 2006;
constexpr int kRoomPublic = 2007;
constexpr int kRoomNews = 2008;
// 65536 bytes. A longer message makes the read fail, which closes the session.
constexpr size_t kMessageLimit = 64 * 1024;

// Builds the text of one push, for example requestid 2004 with data {"num":2}. A null key leaves
// requestid as the sole field, as the answer to a stopped progress needs.
std::string message(int requestId, const char* key, Json data) {
    Json whole = Json::object();
    whole.set("requestid", requestId);
    if (key) whole.set(key, std::move(data));
    return whole.dump();
}

// What one player has been told so far, so that each change is pushed once.
struct Seen {
    long long userId = 0;
    long long roomId = 0;
    long long step = 0;
    // No count is negative, so -1 differs from whatever the database holds and the first
    // comparison sends the number, even a 0.
    long long inviteCount = -1;
    long long applyCount = -1;
    long long isPublic = -1;
    std::string members;
    long long newsId = 0;
};

}  // namespace

class Session;

// Held by shared_ptr, also in the worker's function and in posted pokes, so the context outlives
// the work queued on it. The context is declared before the acceptor because the acceptor is built
// from it.
struct WebSocketEndpoint::State {
    explicit State(Service& owner) : service(owner), acceptor(context) {}

    Service& service;
    asio::io_context context;
    tcp::acceptor acceptor;
    std::thread worker;
    std::mutex sessionsLock;
    std::set<std::shared_ptr<Session>> sessions;

    void accept();
    void pushNews();
};

// Each pending operation holds a shared_ptr to its session, so the session lives until its last
// handler has run, even after close() took it out of the set.
class Session : public std::enable_shared_from_this<Session> {
  public:
    Session(tcp::socket socket, WebSocketEndpoint::State& owner) : stream(std::move(socket)), state(owner) {}

    void start() {
        stream.read_message_max(kMessageLimit);
        auto self = shared_from_this();
        stream.async_accept([self](beast::error_code error) {
            if (error) return self->close();
            self->read();
        });
    }

    void send(std::string text) {
        outbox.push_back(std::move(text));
        // Beast allows one write at a time on a stream. A size of 1 means nothing was being sent,
        // so the write starts here; otherwise the handler of the running write goes on to this
        // text.
        if (outbox.size() == 1) write();
    }

    // Drops the set's reference; the socket closes when the session is destroyed. A failed read
    // and a failed write may both come here, and the second finds nothing to erase.
    void close() {
        std::lock_guard<std::mutex> guard(state.sessionsLock);
        state.sessions.erase(shared_from_this());
    }

    // Compares what the player was told with the database and pushes the differences.
    void pushChanges(Database& db) {
        // The caller must already be inside withDatabase. Its lock is a plain std::mutex, so
        // taking it again from here would block the worker.
        if (seen.userId == 0) return;
        long long invites = unseenInvitationCount(db, seen.userId);
        if (invites != seen.inviteCount) {
            seen.inviteCount = invites;
            send(message(kInviteCount, "data", Json::object().set("num", invites)));
        }
        long long applications = pendingApplicationCount(db, seen.userId);
        if (applications != seen.applyCount) {
            seen.applyCount = applications;
            send(message(kApplyCount, "data", Json::object().set("num", applications)));
        }
        long long newestNews =
            db.scalar(std::string("SELECT COALESCE(MAX(n.id), 0) FROM room_news n WHERE ") + kNewsHeardBy, 0,
                      seen.userId);
        if (newestNews > seen.newsId) {
            // The news is read from the old newsId, so that id may move on only afterwards.
            send(message(kRoomNews, "datalist", roomNewsSince(db, seen.userId, seen.newsId)));
            seen.newsId = newestNews;
        }
        if (seen.roomId == 0) return;
        // A player who left the room gets no more room pushes until a new start message names a
        // room.
        if (!isRoomMember(db, seen.roomId, seen.userId)) {
            seen.roomId = 0;
            return;
        }
        std::string members = roomMemberKey(db, seen.roomId);
        if (members != seen.members) {
            seen.members = members;
            send(message(kRoomPlayers, "datalist", roomMembers(db, seen.roomId, seen.userId)));
        }
        long long isPublic = db.scalar("SELECT ispublic FROM rooms WHERE id = ?", 0, seen.roomId);
        if (isPublic != seen.isPublic) {
            seen.isPublic = isPublic;
            send(message(kRoomPublic, "data", Json::object().set("num", isPublic)));
        }
        long long total = roomTotalStep(db, seen.roomId);
        // With step 40 told and a total of 55, the actions since 40 are sent and 55 is remembered.
        if (total > seen.step) {
            send(message(kProgress, "data", roomActionsSince(db, seen.roomId, seen.step)));
            seen.step = total;
        }
    }

  private:
    void read() {
        auto self = shared_from_this();
        stream.async_read(buffer, [self](beast::error_code error, size_t) {
            if (error) return self->close();
            std::string text = beast::buffers_to_string(self->buffer.data());
            // Without this the next message would be appended to the one just handled.
            self->buffer.consume(self->buffer.size());
            try {
                self->onMessage(text);
            } catch (const std::exception& failure) {
                // A failed message is dropped; the connection and the other players go on.
                std::fprintf(stderr, "websocket message failed: %s\n", failure.what());
            }
            self->read();
        });
    }

    void write() {
        auto self = shared_from_this();
        stream.text(true);
        stream.async_write(asio::buffer(outbox.front()), [self](beast::error_code error, size_t) {
            if (error) return self->close();
            // The write uses the text's own memory, so the text leaves the queue only once the
            // write is done.
            self->outbox.pop_front();
            if (!self->outbox.empty()) self->write();
        });
    }

    void onMessage(const std::string& text) {
        rapidjson::Document document;
        // The iterative parser keeps its state on the heap, so deeply nested JSON cannot use up
        // the call stack.
        document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
        if (document.HasParseError() || !document.IsObject()) return;
        // Takes a number or a text of digits, so 12 and "12" both give 12; a missing or other
        // value gives 0.
        auto integer = [&](const char* key) -> long long {
            auto member = document.FindMember(key);
            if (member == document.MemberEnd()) return 0;
            if (member->value.IsInt64()) return member->value.GetInt64();
            if (member->value.IsString()) return std::atoll(member->value.GetString());
            return 0;
        };
        auto token = [&]() -> std::string {
            auto member = document.FindMember("accesstoken");
            return member != document.MemberEnd() && member->value.IsString() ? member->value.GetString()
                                                                              : "";
        };

        long long kind = integer("protoloid");
        long long tokenUser = 0;
        state.service.withDatabase(
            [&](Database& db) { tokenUser = state.service.userForToken(db, token()); });
        if (kind == kIdentify) {
            long long claimed = integer("UserID");
            // UserID may be left out, but one that differs from the token's user is refused. A
            // refusal also resets Seen, so an identified connection falls back to an unknown one.
            if (tokenUser == 0 || (claimed != 0 && claimed != tokenUser)) {
                send(message(kIdentified, "data", "ERROR: not logged in"));
                seen = Seen{};
                return;
            }
            seen.userId = tokenUser;
            send(message(kIdentified, "data", "OK"));
            state.service.withDatabase([&](Database& db) { pushChanges(db); });
            return;
        }
        // Every other message must come from the identified player itself.
        if (seen.userId == 0 || tokenUser != seen.userId) return;
        if (kind == kStartProgress) {
            long long roomId = integer("gameid");
            state.service.withDatabase([&](Database& db) {
                if (!isRoomMember(db, roomId, seen.userId)) return;
                seen.roomId = roomId;
                // The client names the step it already has; a negative one counts as 0.
                seen.step = std::max(0LL, integer("currentStep"));
                // Forgetting the members and the public flag makes pushChanges below send both for
                // this room.
                seen.members.clear();
                seen.isPublic = -1;
                // Sent even when there are no new actions, as the answer to the start message. The
                // step then moves to the total, so that pushChanges does not send the same actions
                // twice.
                send(message(kProgress, "data", roomActionsSince(db, roomId, seen.step)));
                seen.step = roomTotalStep(db, roomId);
                pushChanges(db);
            });
        } else if (kind == kStopProgress) {
            // Ends the room's pushes; invitations, applications and news still arrive.
            seen.roomId = 0;
            send(message(kProgressStopped, nullptr, Json()));
        }
    }

    beast::websocket::stream<beast::tcp_stream> stream;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    WebSocketEndpoint::State& state;
    Seen seen;
};

void WebSocketEndpoint::State::accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error) return;
        auto session = std::make_shared<Session>(std::move(socket), *this);
        {
            std::lock_guard<std::mutex> guard(sessionsLock);
            sessions.insert(session);
        }
        session->start();
        accept();
    });
}

void WebSocketEndpoint::State::pushNews() {
    std::set<std::shared_ptr<Session>> current;
    {
        std::lock_guard<std::mutex> guard(sessionsLock);
        // Works on a copy, so the sessions lock is not held while waiting for the database.
        current = sessions;
    }
    if (current.empty()) return;
    try {
        service.withDatabase([&](Database& db) {
            for (const auto& session : current) session->pushChanges(db);
        });
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "websocket pushes failed: %s\n", failure.what());
    }
}

WebSocketEndpoint::WebSocketEndpoint(Service& service) : state(std::make_shared<State>(service)) {}

WebSocketEndpoint::~WebSocketEndpoint() {
    stop();
}

// Expects a numeric address, since make_address resolves no host names. It also starts listening,
// and for port 0 the answer is the port the system chose.
int WebSocketEndpoint::bind(const std::string& host, int port) {
    beast::error_code error;
    tcp::endpoint endpoint(asio::ip::make_address(host, error), static_cast<unsigned short>(port));
    if (error) return 0;
    state->acceptor.open(endpoint.protocol(), error);
    if (error) return 0;
    state->acceptor.set_option(asio::socket_base::reuse_address(true), error);
    state->acceptor.bind(endpoint, error);
    if (error) return 0;
    state->acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) return 0;
    return state->acceptor.local_endpoint().port();
}

void WebSocketEndpoint::start() {
    // The first accept is queued before the thread starts, because run() returns at once when it
    // has no work.
    state->accept();
    state->worker = std::thread([shared = state] { shared->context.run(); });
}

// May be called again, as the destructor does, but not from the worker itself, which cannot join
// its own thread.
void WebSocketEndpoint::stop() {
    if (!state) return;
    state->context.stop();
    if (state->worker.joinable()) state->worker.join();
}

// Only queues the work, so the caller may hold the database lock while calling it.
void WebSocketEndpoint::poke() {
    asio::post(state->context, [shared = state] { shared->pushNews(); });
}

}  // namespace service
