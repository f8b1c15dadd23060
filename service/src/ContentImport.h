// Takes in what the game's content build made under its res folder: the catalogue and pictures of
// drawdata/pictures.json with their previews and region archives, and the coloured demo previews of
// demo/ with the colourings behind them, turned into canvas files the game can replay.
#pragma once

#include <string>
#include <vector>

namespace service {

class Database;
class FileStore;

struct DemoColouring {
    std::string big, middle, small;  // 640, 480 and 150 pixel previews
    std::string canvas;              // the colouring as a canvas file
};

struct ImportedPicture {
    int picid = 0;
    std::string name;
    std::vector<DemoColouring> colourings;
};

// Fills the catalogue and picture tables and stores the pictures' files; returns the pictures, or
// nothing (and changes nothing) when the folder holds no content build.
std::vector<ImportedPicture> importContent(Database& db, FileStore& files, const std::string& resFolder);

// Creates the accounts of the robot table (res/Data/RegularServerRobot.csv: index, user id, account)
// under their own user ids, with the device-account password, so that the developer console's robot
// logins work; returns how many it made.
int importRobots(Database& db, const std::string& resFolder, const std::string& password, long long now);

// A canvas file ("DRAWCOLO") from a colouring listed as lines of region, colour code and rrggbb.
std::string canvasFromColouring(const std::string& text);

}  // namespace service
