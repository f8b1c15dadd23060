/*
 * Carries a request tag and its form fields out to the transport, and brings the answer back to a
 * reader or into a file. The tag ties both ways together: its catalogue row gives the script,
 * server root and form going out, and the member function that reads the answer coming back.
 * ParseError turns the answer's text into an error code and text in the data hub; the completion
 * handler stores four kinds of download as files and parses other answers for their reader. The
 * constructor registers the object as delegate, so it must exist before an answer can arrive here.
 */
#include "net/ProtocolManager.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "data/DataManager.h"
#include "data/PictureManager.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "net/RequestTable.h"
#include "net/TransportShell.h"
#include "platform/AudioManager.h"
#include "records/ResultRecords.h"
#include "util/Json.h"
#include "util/MessageTable.h"
#include "util/Sha1.h"
#include "util/Strings.h"

namespace {

constexpr int kCodeUnreadable = 500;
// Added to the service's code to form a message table id: code 12 is looked up as 500012.
constexpr int kServiceErrorBase = 500000;
const std::string kUnreadableText = "php server error";

// The part of an address after its last "/".
std::string lastSegment(const std::string& address) {
    // "a/b/c.png" gives "c.png"; "a/b/" gives an empty name, which usableFileName refuses.
    std::size_t slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

// A name taken from an address may not be empty or step out of its folder.
bool usableFileName(const std::string& name) {
    return !name.empty() && name != "." && name != "..";
}

// A picture answer that is plainly not a whole PNG or JPEG (an error page, stray bytes, a body cut
// short) is not kept: a stored picture is never asked for again, so a spoiled one would stay.
bool isWholePicture(const std::string& name, const std::string& bytes) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    auto endsWith = [&](std::string_view end) {
        // The sizes are compared first, because the unsigned subtraction would wrap for a name
        // shorter than the ending.
        return lower.size() >= end.size() && lower.compare(lower.size() - end.size(), end.size(), end) == 0;
    };
    if (endsWith(".png")) {
        constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
        // A PNG closes with the chunk name IEND and its checksum, so a body cut short lacks these
        // bytes.
        constexpr std::string_view kLastChunk("IEND\xae\x42\x60\x82", 8);
        return bytes.size() >= kSignature.size() + kLastChunk.size() && bytes.starts_with(kSignature) &&
               bytes.ends_with(kLastChunk);
    }
    if (endsWith(".jpg") || endsWith(".jpeg")) {
        // Some writers leave a few bytes after the end marker, so it is looked for near the end.
        constexpr std::size_t kTrailing = 64;
        // The casts matter where char is signed: there the byte 0xff would compare as -1.
        if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xff ||
            static_cast<unsigned char>(bytes[1]) != 0xd8)
            return false;
        // A body of 1000 bytes is searched from 936; one of 64 or fewer from 2, just past the
        // start marker.
        const std::size_t from = bytes.size() > kTrailing ? bytes.size() - kTrailing : 2;
        return bytes.find("\xff\xd9", from) != std::string::npos;
    }
    return true;
}

// The result of creating the folder is ignored: if the folder is missing, the later write reports
// the failure. The closing slash lets callers append a name directly.
std::string cacheFolder(const std::string& name) {
    std::string folder = engine::writablePath() + name + "/";
    (void)engine::createFolders(folder);
    return folder;
}

}  // namespace

ProtocolManager* ProtocolManager::getInstance() {
    // Not deleted, so the raw delegate pointer held by the transport stays valid to the end of the
    // run.
    static ProtocolManager* instance = new ProtocolManager;
    return instance;
}

ProtocolManager::ProtocolManager() {
    HTTPManager::getInstance()->setHttpDelegate(this);
}

std::string ProtocolManager::GetServerUrl(int index) const {
    const DataManager* hub = DataManager::getInstance();
    if (index >= 0 && static_cast<std::size_t>(index) < hub->serverUrls.size() &&
        !hub->serverUrls[index].empty()) {
        return hub->serverUrls[index];
    }
    // Reached for a position outside the list or an empty entry: with two URLs in the list, index
    // 2 yields the built-in service root.
    return index == static_cast<int>(ServerRoot::Socket) ? hub->baseWSAddress : hub->baseServerAddress;
}

std::string ProtocolManager::urlOf(const RequestRow& row) const {
    // BuiltIn rows pass over the login's list, even once it is filled.
    std::string root = row.server == ServerRoot::BuiltIn ? DataManager::getInstance()->baseServerAddress
                                                         : GetServerUrl(static_cast<int>(row.server));
    return root + std::string(row.script);
}

void ProtocolManager::sendRequest(std::string_view tag, const FormFields& fields) {
    const RequestRow* row = findRequestRow(tag);
    if (!row) {
        printLog("no request row for {}\n", tag);
        return;
    }
    HTTPManager* transport = HTTPManager::getInstance();
    // The URL has no length limit: the search text and the server root come from outside.
    if (row->form == RequestForm::Query) {
        std::string url = urlOf(*row);
        if (!fields.empty()) url += "?" + fields.text();
        transport->sendGetRequest(url, std::string(tag));
    } else {
        transport->sendPostRequest(urlOf(*row), std::string(tag), fields.text());
    }
}

void ProtocolManager::sendUpload(std::string_view tag, const std::string& filePath, const FormFields& fields,
                                 bool withPreviews) {
    const RequestRow* row = findRequestRow(tag);
    if (!row) return;
    std::map<std::string, std::string> parts;
    // Assigning by key keeps the last value when a key occurs twice, and puts the parts in key
    // order.
    for (const FormFields::Entry& entry : fields.all()) parts[entry.key] = entry.value;
    // Uploads go to the file root whatever server the row names.
    std::string url = GetServerUrl(static_cast<int>(ServerRoot::Files)) + std::string(row->script);
    HTTPManager::getInstance()->UploadFile(url, std::string(tag), filePath, parts, withPreviews);
}

void ProtocolManager::sendDownload(std::string_view tag, const std::string& relativePath) {
    sendDownloadFrom(tag, GetServerUrl(static_cast<int>(ServerRoot::Files)) + relativePath);
}

void ProtocolManager::sendDownloadFrom(std::string_view tag, const std::string& address) {
    HTTPManager::getInstance()->sendGetRequest(address, std::string(tag));
}

bool ProtocolManager::ParseError(const std::string& answerText) {
    DataManager* hub = DataManager::getInstance();
    rapidjson::Document document;
    bool parsed = parseJson(document, answerText);
    // Text that does not parse fails: reading it as an answer with default
    // records would wipe the saved login data.
    if (!parsed || !document.IsObject()) {
        printLog("GetParseError {}\n", answerText);
        hub->lastErrorCode = kCodeUnreadable;
        hub->lastErrorText = kUnreadableText;
        return true;
    }
    if (answerText.find("\"code\":") == std::string::npos) {
        printLog("GetParseError {}\n", answerText);
        // Without a code the hub keeps the code and text it had before.
        return false;
    }
    ResultData result;
    result.createFromJson(document);
    std::string text = getMessage(kServiceErrorBase + result.code);
    hub->lastErrorCode = result.code;
    // The service's own description stands in when the message table gives no text for the code.
    hub->lastErrorText = text.empty() ? result.desc : text;
    return true;
}

bool ProtocolManager::saveDownload(const engine::net::HttpResponse& response) {
    HTTPManager* transport = HTTPManager::getInstance();
    const std::string& tag = response.request->tag;
    // The address from before encoding is used, so the stored file gets its plain name.
    const std::string url = transport->plainUrlOf(response.request.get());
    const std::string name = lastSegment(url);
    if (!usableFileName(name)) return false;
    // Comes before the picture check: a discarded download counts as handled whatever its bytes,
    // and nothing is written.
    if (tag == "SendPicture" && PictureManager::getInstance()->takeDiscardedDownload(name)) return true;
    if ((tag == "SendPicture" || tag == "SendExternalPicture") && !isWholePicture(name, response.body)) {
        engine::logError("the picture {} that arrived is not a whole image; it is not kept", name);
        return false;
    }
    std::string path;
    if (tag == "SendVoice") {
        path = AudioManager::getRecordFilePath() + name;
    } else if (tag == "SendDrawData" && url.find(".zip") != std::string::npos) {
        path = cacheFolder("drawdata") + name;
    } else {
        // A SendDrawData address without ".zip" in it also ends up here.
        path = cacheFolder("pic") + name;
    }
    return transport->writeFileFromRequest(response, path);
}

bool ProtocolManager::onHttpManagerRequestCompleted(const engine::net::HttpResponse& response) {
    const std::string& tag = response.request->tag;
    if (tag == "SendPicture" || tag == "SendExternalPicture" || tag == "SendDrawData" || tag == "SendVoice") {
        bool saved = saveDownload(response);
        // A picture that cannot be stored is dropped, and the queue moves on.
        if (!saved && tag == "SendPicture") {
            if (TransportShell* shell = HTTPManager::getInstance()->getShell())
                shell->pictureDownloadDropped();
        }
        return saved;
    }
    rapidjson::Document document;
    if (!parseJson(document, HTTPManager::getInstance()->answerText())) {
        printLog("GetParseError {}\n", HTTPManager::getInstance()->answerText());
        // The reader gets an empty object in place of a failed parse, since rapidjson's member
        // lookup requires an object.
        document.SetObject();
    }
    const RequestRow* row = findRequestRow(tag);
    if (!row || !row->answer) return false;
    return (this->*(row->answer))(document);
}

bool ProtocolManager::readConfirmation(const rapidjson::Document& document) {
    ResultData result;
    result.createFromJson(document);
    return true;
}

std::string ProtocolManager::getSign(const std::string& url) const {
    std::vector<std::string> pieces = split(url, "?");
    if (pieces.size() < 2) return {};
    std::vector<std::string> values;
    for (const std::string& pair : split(pieces[1], "&")) {
        std::vector<std::string> halves = split(pair, "=");
        // A pair with no "=", or with more than one, does not split in two and is left out.
        if (halves.size() == 2) values.push_back(halves[1]);
    }
    values.push_back(signPlatformWord);
    values.push_back(signingKey);
    // Sorting makes the parameters' order irrelevant: "s?b=2&a=1" and "s?a=1&b=2" get the same
    // signature.
    std::sort(values.begin(), values.end());
    std::string joined;
    for (const std::string& value : values) joined += value;
    return toLower(computeSHA1(joined));
}
