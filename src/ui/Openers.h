#pragma once
// Opening a work, a user, an album page, an activity or a picture from any screen. The shell cannot
// include the screens, so each screen that opens one of these registers its opener at start-up;
// every other screen calls the open functions below. An open call whose opener is not registered
// logs and does nothing.
//
//     const OpenerRegistration registration(OpenedThing::Work, [](int id, const std::vector<int>& ids) {
//         openWorkPage(id, ids);
//     });
#include <functional>
#include <vector>

// PictureWorks: the works that users made of one picture; PictureSamples: the samples of the
// picture being coloured, which the data hub holds.
enum class OpenedThing { Work, User, Album, Activity, Picture, PictureWorks, PictureSamples };

// The id to open and, for works, the ids that a swipe on the opened page moves through (the list
// the work was tapped in); empty when the page does not swipe.
using Opener = std::function<void(int id, const std::vector<int>& swipeIds)>;

// Sets the opener of a kind, replacing an earlier one (which is returned); an empty opener clears it.
Opener registerOpener(OpenedThing thing, Opener opener);
bool hasOpener(OpenedThing thing);

void openWork(int workId, const std::vector<int>& swipeIds = {});
void openUser(int userId);
void openAlbum(int albumId);
void openActivity(int activityId);
void openPicture(int pictureId);
void openPictureWorks(int pictureId);
void openPictureSamples(int pictureId);

// Registers an opener from a screen's own file when the library is loaded.
struct OpenerRegistration {
    OpenerRegistration(OpenedThing thing, Opener opener);
};
