/*
 * Keeps one opener per kind of thing in a table indexed by OpenedThing, and routes the public open
 * calls through it. Screens fill the table with registerOpener or an OpenerRegistration object;
 * the open functions differ only in the kind they pass to open, which looks the opener up and
 * calls it.
 */
#include "ui/Openers.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"

namespace {

// Relies on PictureSamples being the last enumerator: its value 6 gives 7 slots. A kind added
// after it would index past the table.
constexpr std::size_t kThingCount = static_cast<std::size_t>(OpenedThing::PictureSamples) + 1;

// A function-local table, so that registrations made while the library loads find it built.
std::array<Opener, kThingCount>& openers() {
    static std::array<Opener, kThingCount> table;
    return table;
}

std::string_view nameOf(OpenedThing thing) {
    switch (thing) {
        case OpenedThing::Work:
            return "work";
        case OpenedThing::User:
            return "user";
        case OpenedThing::Album:
            return "album";
        case OpenedThing::Activity:
            return "activity";
        case OpenedThing::Picture:
            return "picture";
        case OpenedThing::PictureWorks:
            return "picture's works";
        case OpenedThing::PictureSamples:
            return "picture's samples";
    }
    return "thing";
}

void open(OpenedThing thing, int id, const std::vector<int>& swipeIds) {
    // Copied, so that an opener that registers another one while it runs stays alive.
    const Opener opener = openers()[static_cast<std::size_t>(thing)];
    // Calling an empty std::function would throw, so an unset slot is logged instead.
    if (!opener) {
        engine::log("no screen opens a {} yet ({} {} not opened)", nameOf(thing), nameOf(thing), id);
        return;
    }
    // The ids are passed by reference and may be a temporary of the caller, so an opener that
    // needs them later must copy them.
    opener(id, swipeIds);
}

}  // namespace

// Handing back the earlier opener lets a caller put it back afterwards.
Opener registerOpener(OpenedThing thing, Opener opener) {
    return std::exchange(openers()[static_cast<std::size_t>(thing)], std::move(opener));
}

bool hasOpener(OpenedThing thing) {
    return static_cast<bool>(openers()[static_cast<std::size_t>(thing)]);
}

void openWork(int workId, const std::vector<int>& swipeIds) {
    open(OpenedThing::Work, workId, swipeIds);
}
void openUser(int userId) {
    open(OpenedThing::User, userId, {});
}
void openAlbum(int albumId) {
    open(OpenedThing::Album, albumId, {});
}
void openActivity(int activityId) {
    open(OpenedThing::Activity, activityId, {});
}
void openPicture(int pictureId) {
    open(OpenedThing::Picture, pictureId, {});
}
void openPictureWorks(int pictureId) {
    open(OpenedThing::PictureWorks, pictureId, {});
}
void openPictureSamples(int pictureId) {
    open(OpenedThing::PictureSamples, pictureId, {});
}

// The object has no destructor of its own, so the opener stays registered after it is gone.
OpenerRegistration::OpenerRegistration(OpenedThing thing, Opener opener) {
    registerOpener(thing, std::move(opener));
}
