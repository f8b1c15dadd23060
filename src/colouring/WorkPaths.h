#pragma once
// The names of the files that hold one work: a plain work, an activity's copy
// of it, or a gallery slot's copy. Names are only built from decimal ids, so a
// value from the service can never lead outside the writable folder.
#include <string>
#include <string_view>

struct WorkPaths {
    std::string image;
    std::string smallImage;
    std::string action;
    std::string canvas;
    std::string background;
    std::string info;

    // A picture or activity id as it may appear in a file name: decimal digits only.
    static bool isDecimalId(std::string_view id);

    // Empty paths when an id is not decimal. `folder` ends in a separator.
    static WorkPaths plain(const std::string& folder, const std::string& pictureId);
    static WorkPaths activity(const std::string& folder, const std::string& activityId,
                              const std::string& pictureId);
    // An online room's own copy of a picture, apart from the player's plain work of it.
    static WorkPaths room(const std::string& folder, const std::string& pictureId);
    // Only the action, canvas, background and info paths move to the slot's folder;
    // the image paths of `current` stay.
    static WorkPaths slot(const WorkPaths& current, const std::string& slotFolder,
                          const std::string& pictureId);

    // Whether a background photo file is there to show. A work without a photo may still carry an
    // empty file in its place (a gallery slot or an activity copy writes one), which is no photo.
    static bool hasPhoto(const std::string& path);

    // The rendered image is 640 pixels for the large test pictures, else 320.
    static int imageSizeFor(std::string_view pictureId);
};
