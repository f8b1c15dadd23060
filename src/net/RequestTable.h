#pragma once
// The catalogue of service requests: one row per request gives its tag (the
// name of the Send operation), its script, its form, the server it goes to and
// the answer operation that reads its answer. Each request family keeps its
// rows in its own file and lists them in requestFamilies().
#include <rapidjson/document.h>

#include <span>
#include <string_view>
#include <vector>

class ProtocolManager;

enum class RequestForm {
    Query,        // GET: script "?" parameters
    FormBody,     // POST: parameters as the body
    Upload,       // multipart POST to the file root
    RawDownload,  // GET of a file below the file root; the body is written to a file
};

enum class ServerRoot {
    BuiltIn = -1,  // the built-in service root itself, never the login's list
    Service = 0,
    Socket = 1,
    Files = 2,
    Assets = 3,
};

using AnswerOperation = bool (ProtocolManager::*)(const rapidjson::Document&);

struct RequestRow {
    std::string_view tag;
    std::string_view script;
    RequestForm form = RequestForm::FormBody;
    ServerRoot server = ServerRoot::Service;
    // Empty for a request whose answer nothing reads.
    AnswerOperation answer = nullptr;
};

// Every family's rows; a tag appears once in all of them.
std::vector<std::span<const RequestRow>> requestFamilies();

// The row of a tag, or nullptr.
const RequestRow* findRequestRow(std::string_view tag);
