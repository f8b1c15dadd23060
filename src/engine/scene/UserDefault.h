#pragma once
// Small named values kept between runs (booleans, integers, texts), stored as one JSON file in the
// writable folder and written whole after every change. A missing or broken file starts empty; a folder
// that cannot be written is reported with its path, and the values stay in memory.
#include <map>
#include <string>
#include <variant>

namespace engine {

class UserDefault {
  public:
    static constexpr const char* kFileName = "UserDefault.json";

    static UserDefault* getInstance();

    bool getBoolForKey(const std::string& key, bool fallback = false);
    int getIntegerForKey(const std::string& key, int fallback = 0);
    std::string getStringForKey(const std::string& key, const std::string& fallback = "");
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    // Writes the file (whole, beside the old one, then renamed over it). False when it cannot.
    bool flush();
    // Forgets what is in memory, so the next read loads the file again (after the folder changed).
    void reload();
    std::string getFilePath() const;

  private:
    using Value = std::variant<bool, int, std::string>;
    void load();
    bool loaded = false;
    std::map<std::string, Value> values;
};

}  // namespace engine
