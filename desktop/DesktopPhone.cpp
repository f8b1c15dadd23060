/*
 * Stands in for the phone's Java side on a desktop: the game's calls to it arrive at handlers
 * registered under a class, a method and a signature. Simple requests such as the clipboard, the
 * browser and the album are dealt with inside the handler. Pickers return at once and post their
 * work to the main queue, where a message box asks the user; the answer goes back to the game
 * through SDKManager. The parsing and file functions below do not touch the screen and report
 * failure through their results.
 */
#include "DesktopPhone.h"

#include "DesktopRecorder.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/java/DesktopBridge.h"
#include "engine/render/Image.h"
#include "engine/widgets/EditBox.h"
#include "platform/SDKManager.h"
#include "ui/MessageBoxLayer.h"

// Handed to started programs, so that they get this program's environment.
extern char** environ;

namespace desktop {

namespace fs = std::filesystem;
using engine::java::JavaValue;

namespace {

// The bridge is given handlers by these names together with method and signature, so the texts
// have to match the game's calls exactly, odd spellings included.
constexpr const char* kAppActivity = "AppActivity";
constexpr const char* kEngineActivity = "EngineActivity";
// JNI notation for a method that takes one string and returns nothing.
constexpr const char* kTextToVoid = "(Ljava/lang/String;)V";
constexpr const char* kAlbumFolder = "Pintavo";
// Shown when a birthday is asked for and none is known yet.
constexpr int kFirstYearShown = 2000;
// These years bound both the date a box opens with and the date that parseDate accepts.
constexpr int kEarliestYear = 1900;
constexpr int kLatestYear = 2100;
// Characters a picker's box takes: a date, or a province and a city.
constexpr int kLongestAnswer = 40;

std::string lowered(std::string text) {
    // tolower is undefined for negative values, which a plain char can have for non-ASCII bytes;
    // hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isPicture(const fs::path& path) {
    const std::string extension = lowered(path.extension().string());
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

// A missing argument or one of another type reads as empty text, so handlers need no checks of
// their own.
std::string text(const std::vector<JavaValue>& arguments, std::size_t index) {
    if (index >= arguments.size()) return {};
    const auto* value = std::get_if<std::string>(&arguments[index]);
    return value ? *value : std::string();
}

// Likewise 0 for a missing or different argument. For a year that is out of range, so askForDate
// falls back to its own date.
int number(const std::vector<JavaValue>& arguments, std::size_t index) {
    if (index >= arguments.size()) return 0;
    const auto* value = std::get_if<int>(&arguments[index]);
    return value ? *value : 0;
}

// The picture scaled down so that its longer side is at most `side`.
engine::Image fitted(const engine::Image& image, int side) {
    const int longer = std::max(image.getWidth(), image.getHeight());
    // Smaller pictures are returned as they are, never enlarged.
    if (longer <= side) return image;
    // For 4000x3000 and a side of 1000 the scale is 0.25 and the result 1000x750. The minimum of 1
    // matters for very thin pictures: 5000x1 would otherwise round to a height of 0.
    const double scale = static_cast<double>(side) / longer;
    return image.resized(std::max(1, static_cast<int>(std::lround(image.getWidth() * scale))),
                         std::max(1, static_cast<int>(std::lround(image.getHeight() * scale))));
}

// So 2000 and 2024 are leap years, while 1900 is not.
bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be from 1 to 12, as it indexes the table; parseDate checks that first.
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

// A one-line box that opens holding `value`; OK hands the typed text to `done`.
void askForText(const std::string& title, const std::string& value,
                std::function<void(const std::string&)> done) {
    ShowMessageBox("", title, kBoxSingleInput);
    // The box is reached through this global after ShowMessageBox; without it there is nothing to
    // fill or to answer.
    if (!g_MessageBoxLayer) return;
    if (auto* field = g_MessageBoxLayer->findAs<engine::ui::EditBox>("EditBox_input")) {
        field->setMaxLength(kLongestAnswer);
        field->setText(value);
    }
    // The text is read when OK is pressed, not now. done is moved into the callback because it has
    // to outlive this call.
    g_MessageBoxLayer->setCallback([done = std::move(done)] { done(g_MessageBoxLayer->getInput()); },
                                   nullptr);
}

void askForDate(int year, int monthFromZero, int day) {
    // The month comes in counted from zero, but is shown and handed back counted from one: 1990,
    // 4, 17 opens as 1990-05-17. If any part is out of range all three are replaced, so no mixed
    // date is shown.
    if (year < kEarliestYear || year > kLatestYear || monthFromZero < 0 || monthFromZero > 11 || day < 1 ||
        day > 31) {
        year = kFirstYearShown, monthFromZero = 0, day = 1;
    }
    // The year is within 1900 to 2100 here, so the text is ten characters and fits with its end
    // mark.
    char shown[16];
    std::snprintf(shown, sizeof shown, "%04d-%02d-%02d", year, monthFromZero + 1, day);
    askForText("Birthday (YYYY-MM-DD)", shown, [](const std::string& typed) {
        int pickedYear = 0, pickedMonth = 0, pickedDay = 0;
        // A date that does not parse leads to a hint only; nothing is passed on to SDKManager.
        if (!parseDate(typed, pickedYear, pickedMonth, pickedDay)) {
            ShowMessageBox("Write the date as year-month-day, for example 1990-05-17.");
            return;
        }
        SDKManager::getInstance()->onDatePicked(pickedYear, pickedMonth, pickedDay);
    });
}

void askForPlace(const std::string& province, const std::string& city) {
    // Shown only when both parts are known, since parsePlace would refuse one alone.
    const std::string shown = province.empty() || city.empty() ? std::string() : province + " " + city;
    askForText("Province and city", shown, [](const std::string& typed) {
        std::string pickedProvince, pickedCity;
        if (!parsePlace(typed, pickedProvince, pickedCity)) {
            ShowMessageBox("Write the province and the city, for example: Zhejiang Hangzhou.");
            return;
        }
        SDKManager::getInstance()->onCityPicked(pickedProvince, pickedCity);
    });
}

void choosePhoto(const PhoneFolders& folders) {
    // There is no file chooser: the newest picture in the folder is the one offered.
    const auto newest = newestPicture(folders.pictures);
    if (!newest) {
        ShowMessageBox("Put a PNG or JPEG picture into " + folders.pictures.string() + " to choose it here.");
        return;
    }
    ShowMessageBox("Use your newest picture, " + newest->filename().string() + "?", " ", kBoxConfirm);
    if (!g_MessageBoxLayer) return;
    // The source and the folder are captured by value, because this function has long returned
    // when the user confirms. The scaled copies are made only then.
    g_MessageBoxLayer->setCallback(
        [source = *newest, photos = folders.photos] {
            std::string error;
            const auto prepared = preparePhoto(source, photos, &error);
            if (!prepared) {
                engine::logError("the photo could not be made ready: {}", error);
                ShowMessageBox("This picture could not be read.");
                return;
            }
            SDKManager::getInstance()->onPhotoPicked(prepared->string());
        },
        nullptr);
}

// Starts a program found through PATH, with each argument passed as it is, so no shell interprets
// characters in a web address. True means that the program started, not that it succeeded.
bool startWithoutShell(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    std::vector<char*> argv;
    // The pointers refer to the caller's strings, which outlive the spawn call; the const_cast is
    // there only for the signature of posix_spawnp.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    // The argument list has to end with a null pointer.
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The opener returns at once; its exit status is collected so that it leaves no zombie.
    std::thread([child] {
        // waitpid blocks until the child ends, so it runs on a thread of its own and the game does
        // not wait.
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace

// Tries the environment variable, then the desktop's user-dirs.dirs file, then Pictures in the
// home folder. A missing file simply yields no lines.
fs::path picturesFolder() {
    if (const char* set = std::getenv("XDG_PICTURES_DIR"); set && *set) return set;
    const char* homeValue = std::getenv("HOME");
    const fs::path home = homeValue && *homeValue ? fs::path(homeValue) : fs::path(".");
    const char* configValue = std::getenv("XDG_CONFIG_HOME");
    const fs::path config = configValue && *configValue ? fs::path(configValue) : home / ".config";
    std::ifstream dirs(config / "user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
        constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
        // The key must begin the line, which also passes over lines commented out with #.
        if (line.rfind(kKey, 0) != 0) continue;
        std::string value = line.substr(kKey.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // The file writes home as $HOME, five characters that are replaced here: "$HOME/Images"
        // becomes /home/me/Images when home is /home/me. A value that is still not absolute is
        // ignored and the search goes on.
        if (value.rfind("$HOME", 0) == 0) value = home.string() + value.substr(5);
        if (!value.empty() && value.front() == '/') return value;
    }
    return home / "Pictures";
}

std::optional<fs::path> newestPicture(const fs::path& folder) {
    std::error_code code;
    std::optional<fs::path> newest;
    fs::file_time_type newestTime;
    // The error_code overloads do not throw; a folder that is missing or cannot be read gives an
    // empty result.
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        if (!it->is_regular_file(code) || !isPicture(it->path())) continue;
        const auto changed = it->last_write_time(code);
        // Skips just this file: increment sets the code anew before the loop tests it.
        if (code) continue;
        // Between files of the same time the smaller path wins, so the result does not depend on
        // the order in which the folder is listed.
        if (!newest || changed > newestTime || (changed == newestTime && it->path() < *newest)) {
            newest = it->path();
            newestTime = changed;
        }
    }
    return newest;
}

// Writes two PNG copies of the picture, each scaled from the original, and returns the path of the
// small one. The big one has the same name with _big before the extension.
std::optional<fs::path> preparePhoto(const fs::path& source, const fs::path& folder, std::string* error) {
    engine::Image image;
    if (!image.loadFromFile(source.string(), error)) return std::nullopt;
    std::error_code code;
    fs::create_directories(folder, code);
    // Milliseconds since the epoch keep the names of successive photos apart; a stamp of 1000
    // gives photo_1000.png and photo_1000_big.png.
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const fs::path small = folder / ("photo_" + std::to_string(stamp) + ".png");
    const fs::path big = folder / ("photo_" + std::to_string(stamp) + "_big.png");
    // Both files must be saved before a path is returned, so a caller that gets the small one can
    // count on the big one. A folder that could not be created shows up here as a failed save.
    if (!fitted(image, kBigPhotoSide).saveToFile(big.string(), engine::Image::Format::Png, error))
        return std::nullopt;
    if (!fitted(image, kSmallPhotoSide).saveToFile(small.string(), engine::Image::Format::Png, error))
        return std::nullopt;
    return small;
}

std::optional<fs::path> copyIntoAlbum(const fs::path& file, const fs::path& album) {
    std::error_code code;
    if (!fs::is_regular_file(file, code)) return std::nullopt;
    fs::create_directories(album, code);
    const std::string stem = file.stem().string();
    const std::string extension = file.extension().string();
    fs::path target = album / file.filename();
    // Looks for a free name, counting from 2: if a.png exists the copy becomes a (2).png, then a
    // (3).png.
    for (int copy = 2; fs::exists(target, code); ++copy) {
        std::string name = stem;
        name += " (";
        name += std::to_string(copy);
        name += ")";
        name += extension;
        target = album / name;
    }
    // Without further options copy_file refuses to overwrite, so a file that appears after the
    // search is kept and the copy fails.
    if (!fs::copy_file(file, target, code)) return std::nullopt;
    return target;
}

bool parseDate(const std::string& text, int& year, int& month, int& day) {
    std::istringstream in(text);
    char first = 0, second = 0;
    int y = 0, m = 0, d = 0;
    // Numbers are read as decimal, so 05 is 5, and blanks around the parts are accepted. The
    // separators must both be dashes.
    if (!(in >> y >> first >> m >> second >> d) || first != '-' || second != '-') return false;
    in >> std::ws;
    // Blanks may follow the day, but anything else refuses the whole text.
    if (!in.eof()) return false;
    // The month is tested before daysInMonth uses it as an index. 29 February passes for 2000 and
    // fails for 1900.
    if (y < kEarliestYear || y > kLatestYear || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m))
        return false;
    // The outputs are written only once everything has been checked, so a refused text leaves them
    // as they were.
    year = y, month = m, day = d;
    return true;
}

bool parsePlace(const std::string& text, std::string& province, std::string& city) {
    std::istringstream in(text);
    std::string first, second, more;
    // Exactly two words are accepted, because the split is at blanks: a name that itself has a
    // blank makes three words and is refused.
    if (!(in >> first >> second) || (in >> more)) return false;
    province = first, city = second;
    return true;
}

bool isWebAddress(const std::string& address) {
    const std::string start = lowered(address.substr(0, 8));
    if (start.rfind("http://", 0) != 0 && start.rfind("https://", 0) != 0) return false;
    // Refuses control characters anywhere in the address. Bytes above 0x7f, as in UTF-8 text, are
    // let through.
    return std::none_of(address.begin(), address.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// Builds the bridge without installing it. The way to start programs is a parameter, so a caller
// can pass something other than a real launch.
std::unique_ptr<engine::java::DesktopBridge> makeDesktopPhone(const PhoneFolders& folders,
                                                              ProgramStarter start) {
    auto phone = std::make_unique<engine::java::DesktopBridge>();
    phone->registerHandler(kEngineActivity, "copyTextToClipboard", kTextToVoid,
                           [](const std::vector<JavaValue>& arguments) {
                               SDL_SetClipboardText(text(arguments, 0).c_str());
                               return JavaValue{};
                           });
    // Reports Wi-Fi at every call, whatever the real connection is.
    phone->registerHandler(kEngineActivity, "isWifi", "()Z",
                           [](const std::vector<JavaValue>&) { return JavaValue{true}; });
    phone->registerHandler(kAppActivity, "browserWebPageWithUrl", kTextToVoid,
                           [start = std::move(start)](const std::vector<JavaValue>& arguments) {
                               const std::string address = text(arguments, 0);
                               // Only http and https addresses reach xdg-open, which would
                               // otherwise also open files and other schemes.
                               if (!isWebAddress(address)) {
                                   engine::logError("not a web address, not opened: {}", address);
                               } else if (!start({"xdg-open", address})) {
                                   engine::logError("no browser could be started for {}", address);
                               }
                               return JavaValue{};
                           });
    phone->registerHandler(
        kAppActivity, "savePictureToAlbumWithPath", kTextToVoid,
        [album = folders.pictures / kAlbumFolder](const std::vector<JavaValue>& arguments) {
            // The method returns nothing to the game, so a failed copy shows only in the log.
            const auto saved = copyIntoAlbum(text(arguments, 0), album);
            if (saved)
                engine::log("picture saved to {}", saved->string());
            else
                engine::logError("the picture {} could not be saved", text(arguments, 0));
            return JavaValue{};
        });
    // The pickers open on the next frame, after the screen that asked has finished its own work.
    phone->registerHandler(
        kAppActivity, "callDatePickder", "(III)V", [](const std::vector<JavaValue>& arguments) {
            // The numbers are taken out now and captured by value, since the argument list belongs
            // to this call and the box opens later.
            const int year = number(arguments, 0), month = number(arguments, 1), day = number(arguments, 2);
            engine::postToMain([year, month, day] { askForDate(year, month, day); });
            return JavaValue{};
        });
    phone->registerHandler(kAppActivity, "callCityPicker", "(Ljava/lang/String;Ljava/lang/String;)V",
                           [](const std::vector<JavaValue>& arguments) {
                               engine::postToMain([province = text(arguments, 0), city = text(arguments, 1)] {
                                   askForPlace(province, city);
                               });
                               return JavaValue{};
                           });
    // Album and camera lead to the same question about the newest picture.
    for (const char* method : {"openPhotosets", "openCamera"}) {
        phone->registerHandler(kEngineActivity, method, "()V", [folders](const std::vector<JavaValue>&) {
            engine::postToMain([folders] { choosePhoto(folders); });
            return JavaValue{};
        });
    }
    // The recorder adds its own handlers to the same bridge before the bridge is handed out.
    DesktopRecorder::instance().registerOn(*phone);
    return phone;
}

void installDesktopPhone(const PhoneFolders& folders) {
    engine::java::setPhoneBridge(makeDesktopPhone(folders, startWithoutShell));
}

}  // namespace desktop
