#pragma once
// Values the host hands the game at start: the service addresses and whatever else the desktop
// program's settings file holds. The game reads them; only the start-up writes them.
#include <map>
#include <string>

namespace engine {

class Settings {
  public:
    static constexpr const char* kServer = "server";
    static constexpr const char* kWebsocket = "websocket";

    static Settings* getInstance();
    // The value, or fallback when the host gave none.
    std::string get(const std::string& key, const std::string& fallback = "") const;
    bool has(const std::string& key) const { return values.count(key) > 0; }
    void set(const std::string& key, const std::string& value) { values[key] = value; }
    // Takes every string member of a JSON object; false (and nothing changes) when it is not one.
    bool loadFromJson(const std::string& json);
    void clear() { values.clear(); }

  private:
    std::map<std::string, std::string> values;
};

}  // namespace engine
