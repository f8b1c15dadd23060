// Decoding a large answer: the client's whole path from the compressed body to the records in the
// data hub, against decompressing it and parsing its JSON with nothing else.
#include <rapidjson/document.h>

#include <memory>

#include "Bench.h"
#include "Figures.h"
#include "data/DataManager.h"
#include "engine/io/Bzip2.h"
#include "engine/net/HttpRequest.h"
#include "fmt/format.h"
#include "net/HTTPManager.h"
#include "net/ProtocolManager.h"
#include "records/WorkRecords.h"
#include "support/Bzip2Compress.h"
#include "support/GameDriver.h"

namespace bench {

namespace {

// 2,097,152 bytes. The length is tested before each work is added, so the finished text runs over
// by no more than one work and the closing brackets.
constexpr std::size_t kAnswerBytes = 2u << 20;
constexpr int kRounds = 15;
// The most that the floor lets the decompressor produce: 64 MB, far above the answer built here.
constexpr std::size_t kMaximumAnswer = 64u << 20;

// A feed page as the service writes it, grown to about two megabytes of JSON.
std::string largeWorkList(std::size_t& works) {
    // The list is left open here, and closed only after the last work has been added.
    std::string text = R"({"code":200,"desc":"","newcounts":3,"list":[)";
    works = 0;
    while (text.size() < kAnswerBytes) {
        WorkDetaile work;
        // Ids count up from 1 without repeats, so the number of records stored can be compared
        // with the number of works sent.
        work.workid = int(works) + 1;
        // Owners repeat after 97 works and pictures after 16: work index 100 gets owner 1000 + 3
        // and picture 101 + 4.
        work.ownerid = 1000 + int(works % 97);
        work.owneravar = fmt::format("files/avatars/user{}.png", work.ownerid);
        work.ownernickname = fmt::format("Painter number {}", work.ownerid);
        work.exp = 1200 + int(works % 500);
        work.likecounts = int(works * 7 % 300);
        work.uploadtime = "2026-12-21 18:04:33";
        work.canvasinfo = std::string(220, 'A');
        work.canvasfile = fmt::format("files/works/{}/canvas.bin", work.workid);
        work.picid = std::to_string(101 + works % 16);
        work.preview = fmt::format("files/works/{}/preview.jpg", work.workid);
        work.preview_m = fmt::format("files/works/{}/preview_m.jpg", work.workid);
        work.preview_big = fmt::format("files/works/{}/preview_big.jpg", work.workid);
        work.mdesc = "Soft evening colours over the lotus, with a gold line for the outer petals.";
        work.commentcounts = int(works % 13);
        work.namingcontent = works % 5 ? "" : "For my sister";
        // A comma goes before each work but the first, which keeps the list valid JSON.
        if (works) text += ',';
        text += work.saveToJson();
        ++works;
    }
    text += "]}";
    return text;
}

}  // namespace

// Builds one compressed answer and hands it to the client again and again, so all rounds decode
// the same bytes. The game is started first because the path under test ends in its data hub.
std::vector<Row> decodeFigures() {
    std::vector<Row> rows;
    const std::string name = "decoding a 2 MB answer into records";
    testing_support::GameDriver driver;
    if (!driver.startGame()) {
        Row row;
        row.name = name;
        row.limit = 1.5;
        row.failed = true;
        row.why = driver.error();
        rows.push_back(row);
        return rows;
    }
    // The service client takes the transport's answers once it exists.
    (void)ProtocolManager::getInstance();
    std::size_t works = 0;
    const std::string json = largeWorkList(works);
    const std::string body = testing_support::bzip2Compress(json);
    // The finished response is put together by hand and passed straight to the completion handler,
    // so no network time enters the figure.
    auto request = std::make_shared<engine::net::HttpRequest>();
    request->tag = "SendGetOpenWorkList";
    engine::net::HttpResponse response;
    response.request = request;
    response.succeeded = true;
    response.status = 200;
    response.body = body;

    const Paired decode = measurePaired(
        kRounds,
        [&] {
            // Emptied outside the timed part, so that each round stores into an empty map and the
            // count taken after the loop belongs to the last round alone.
            DataManager::getInstance()->workMap.clear();
            return timeOnce([&] { HTTPManager::getInstance()->onHttpRequestCompleted(response); });
        },
        [&] {
            return timeOnce([&] {
                // Both sides start from the same compressed body, so the ratio shows what the
                // client adds to plain decompressing and parsing. The document is built and
                // dropped within the timed work.
                auto text = engine::bzip2Decompress(body, kMaximumAnswer);
                rapidjson::Document document;
                if (text) document.Parse(text.value().data(), text.value().size());
            });
        });
    Row row = ratioRow(name, decode, 1.5);
    const std::size_t stored = DataManager::getInstance()->workMap.size();
    row.extra = fmt::format("{} works, {} KB of JSON, {} KB compressed; {} records stored", works,
                            json.size() / 1024, body.size() / 1024, stored);
    // A decode that dropped works would look faster than it is, so any mismatch fails the row
    // whatever its ratio.
    if (stored != works) {
        row.failed = true;
        row.why = fmt::format("only {} of {} works reached the data hub", stored, works);
    }
    rows.push_back(row);
    return rows;
}

}  // namespace bench
