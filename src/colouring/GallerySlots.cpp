/*
 * Copies a work's four files between its current place and a numbered slot folder, and keeps the
 * settings record that says which picture a slot holds. Every lookup goes through that record: the
 * picture id it names and the slot's folder together give the file paths. Saving first stages all
 * copies, then clears out a different earlier picture, moves the copies into place and writes the
 * record last. Loading copies the other way, straight over the picture's plain work files.
 */
#include "colouring/GallerySlots.h"

#include <array>
#include <filesystem>

#include "colouring/DrawManager.h"
#include "data/SaveManager.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "util/Files.h"

namespace {

namespace fs = std::filesystem;

// The four files a slot keeps of a work, in the order they are copied; they point into `paths`.
std::array<const std::string*, 4> partsOf(const WorkPaths& paths) {
    // Saving and loading pair source and destination by position in this array. The pointers are
    // only good while the WorkPaths passed in lives, so callers keep it in a named variable.
    return {&paths.action, &paths.canvas, &paths.background, &paths.info};
}

bool exists(const std::string& path) {
    // The error_code form reports a failed lookup as false instead of throwing.
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

// A missing source copies as an empty file, as a work without a photo has none.
bool copyOver(const std::string& source, const std::string& destination) {
    const std::string bytes = readWholeFile(source).value_or(std::string());
    return engine::replaceFile(destination, bytes).ok();
}

}  // namespace

std::string GallerySlots::getGalleryFolderByIndex(int slot) {
    if (slot < 0 || slot >= kSlotCount) return {};
    // Slots count from 0 in code but from 1 on disk: slot 0 lives in Slot_1 and slot 24 in
    // Slot_25.
    std::string folder = engine::writablePath() + "Gallery/Slot_" + std::to_string(slot + 1) + "/";
    std::error_code error;
    fs::create_directories(folder, error);
    return folder;
}

std::string GallerySlots::recordOf(int slot) {
    const std::string picture = SaveManager::getInstance()->getGallaryImage(slot);
    // The recorded id becomes part of file paths, so anything but a decimal id counts as an empty
    // slot.
    return WorkPaths::isDecimalId(picture) ? picture : std::string();
}

WorkPaths GallerySlots::filesOf(int slot) {
    const std::string picture = recordOf(slot);
    if (picture.empty()) return {};
    return WorkPaths::slot(WorkPaths::plain(engine::writablePath(), picture), getGalleryFolderByIndex(slot),
                           picture);
}

std::string GallerySlots::getGalleryPicByIndex(int slot) {
    const WorkPaths files = filesOf(slot);
    return exists(files.canvas) ? recordOf(slot) : std::string();
}

std::string GallerySlots::getGalleryCanvasPathByIndex(int slot) {
    return filesOf(slot).canvas;
}

std::string GallerySlots::getGalleryBgPathByIndex(int slot) {
    return filesOf(slot).background;
}

std::string GallerySlots::getGalleryInfoPathByIndex(int slot) {
    return filesOf(slot).info;
}

std::string GallerySlots::getGalleryActionPathByIndex(int slot) {
    return filesOf(slot).action;
}

bool GallerySlots::SavePic(const std::string& pictureId, int slot) {
    const std::string folder = getGalleryFolderByIndex(slot);
    if (folder.empty() || !WorkPaths::isDecimalId(pictureId)) return false;
    DrawManager& manager = DrawManager::getInstance();
    // Must come before the copying, which reads the work back from its files.
    if (!manager.saveAll(true)) return false;
    const std::string writable = engine::writablePath();
    // A work opened in an activity has its own files, but the slot's copy is always named from the
    // plain paths, as filesOf later looks it up.
    const WorkPaths sources =
        manager.inActivity
            ? WorkPaths::activity(writable, std::to_string(manager.currentActivity.competitionid), pictureId)
            : WorkPaths::plain(writable, pictureId);
    const WorkPaths targets = WorkPaths::slot(WorkPaths::plain(writable, pictureId), folder, pictureId);

    // Everything is copied beside the slot's files first, so a failure leaves the slot as it was.
    const auto from = partsOf(sources);
    const auto to = partsOf(targets);
    bool copied = true;
    for (std::size_t part = 0; part < to.size() && copied; ++part)
        copied = copyOver(*from[part], *to[part] + ".new");
    std::error_code error;
    if (!copied) {
        for (const std::string* target : to) fs::remove(*target + ".new", error);
        return false;
    }
    const std::string previous = recordOf(slot);
    // The slot's paths depend on the picture id, so another picture's files would not be
    // overwritten by the renames below. For the same picture they are, and nothing needs removing.
    if (!previous.empty() && previous != pictureId) {
        const WorkPaths old = WorkPaths::slot(WorkPaths::plain(writable, previous), folder, previous);
        for (const std::string* file : partsOf(old)) fs::remove(*file, error);
    }
    for (const std::string* target : to) {
        fs::rename(*target + ".new", *target, error);
        if (error) return false;
    }
    // Recorded only once all four files are in place, so a failed rename never makes the record
    // name the new picture.
    SaveManager::getInstance()->saveGallary(slot, pictureId);
    return true;
}

bool GallerySlots::LoadPic(int slot) {
    const std::string picture = recordOf(slot);
    if (picture.empty()) return false;
    const WorkPaths kept = filesOf(slot);
    const auto from = partsOf(kept);
    const WorkPaths current = WorkPaths::plain(engine::writablePath(), picture);
    const auto to = partsOf(current);
    bool copied = true;
    // The copy stands before the && so that the remaining parts are still copied after one has
    // failed.
    for (std::size_t part = 0; part < to.size(); ++part) copied = copyOver(*from[part], *to[part]) && copied;
    return copied;
}

void GallerySlots::forget(int slot) {
    auto& entries = SaveManager::getInstance()->setting.gallarys;
    // Removes every entry for the slot, should the settings hold more than one.
    std::erase_if(entries, [slot](const auto& entry) { return entry.slot == slot; });
    SaveManager::getInstance()->SaveSetting();
}
