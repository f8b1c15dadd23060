// The local service's side of a request: the form body as it arrives, to every script of the
// service, without a login and as the administrator, with an uploaded file or without.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Form.h"
#include "Service.h"

namespace {

namespace fs = std::filesystem;

// Sends one fuzzed request per input to a real service that lives as long as the process. The
// first byte picks the script, two bits of the second choose the administrator's token and an
// upload, and the rest is both the form body and the uploaded file. The database is kept between
// inputs, so a request may meet rows that earlier ones wrote. An answer that does not parse to a
// JSON object traps.
struct Stage {
    std::unique_ptr<service::Service> service;
    std::vector<service::ScriptEntry> scripts;
    std::string adminToken;
};

Stage& stage() {
    static Stage made = [] {
        Stage ready;
        service::Settings settings;
        const fs::path folder =
            fs::temp_directory_path() / ("pintavo-servicefuzz-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder of the same name may remain from an earlier run;
        // removing it lets the seeding start from nothing.
        fs::remove_all(folder);
        fs::create_directories(folder);
        settings.dataFolder = folder.string();
        ready.service = std::make_unique<service::Service>(settings);
        ready.service->seedIfNew();
        // The order fixes each script's index. Changing it makes a saved input reach another
        // script.
        for (auto add : {service::addAccountScripts, service::addWorkScripts, service::addGiftScripts,
                         service::addActivityScripts, service::addProfileScripts, service::addUploadScripts,
                         service::addRoomScripts, service::addAdminScripts}) {
            add(ready.scripts);
        }
        service::Form login;
        login.set("user", settings.adminAccount);
        login.set("password", settings.devicePassword);
        const std::string answer = ready.service->handle("login.php", login, {}, "");
        rapidjson::Document document;
        document.Parse(answer.c_str(), answer.size());
        if (document.IsObject() && document.HasMember("token") && document["token"].IsString())
            ready.adminToken = document["token"].GetString();
        return ready;
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Stage& ready = stage();
    if (ready.scripts.empty()) return 0;
    // With 10 scripts, a first byte of 23 picks index 3. The check above keeps the remainder from
    // dividing by zero.
    const service::ScriptEntry& entry = ready.scripts[data[0] % ready.scripts.size()];
    const bool asAdministrator = data[1] & 1;
    const bool withUpload = data[1] & 2;
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    service::Form form;
    form.parseBody(rest);
    std::map<std::string, service::Upload> uploads;
    if (withUpload) uploads["file"] = service::Upload{"upload.png", std::string(rest)};
    const std::string answer =
        ready.service->handle(entry.path, form, uploads, asAdministrator ? ready.adminToken : "");
    rapidjson::Document document;
    document.Parse(answer.c_str(), answer.size());
    // Every answer is a JSON object, whatever came in.
    if (!document.IsObject()) __builtin_trap();
    return 0;
}
