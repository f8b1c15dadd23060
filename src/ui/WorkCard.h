#pragma once
// A work as one card of a list (the WorkCard component of the layouts): the author's avatar, name
// and upload date, the picture with its sample or launch-cover mark and its naming line, the
// description, the like, comment and gift counts, and the tag of the activity the work is entered
// in. Its buttons carry ids in their tags: "Button_work", "Button_like", "Button_comment" and
// "Button_gift" the work's, "Button_author" the author's, "Button_joingame" the activity's. The
// update functions redraw one part after the hub's work changed.
#include "records/WorkRecords.h"
#include "ui/BaseLayer.h"

class WorkCard {
  public:
    // The parts that the data hub's updates redraw.
    enum class Part { Like, Comments, Gifts, Naming };
    // `naming`: the card shows who named the work (lists of one picture leave it out).
    static void fill(BaseLayer& screen, Widget* card, const WorkDetaile& work, bool naming = true);
    static void showLike(BaseLayer& screen, Widget* card, const WorkDetaile& work);
    static void showComments(BaseLayer& screen, Widget* card, const WorkDetaile& work);
    static void showGifts(BaseLayer& screen, Widget* card, const WorkDetaile& work);
    static void showNaming(BaseLayer& screen, Widget* card, const WorkDetaile& work, bool naming = true);
    // Redraws one part of a card from the hub's record of the work; nothing when either is missing.
    static void redraw(BaseLayer& screen, Widget* card, int workId, Part part, bool naming = true);
    // The like icon of a card, where a like bursts.
    static Widget* heartOf(BaseLayer& screen, Widget* card);

  private:
    static void showMarks(BaseLayer& screen, Widget* card, const WorkDetaile& work);
};

// Shows a service picture in an image view: at once from the picture cache, else once it has
// downloaded. An empty address leaves the view as it is.
void loadServicePicture(engine::ui::ImageView* view, const std::string& address);

// Shows the small picture at once (or as soon as it has downloaded) and the large one in its place
// when that has downloaded too; a large picture in the cache is shown at once and the small one
// not fetched.
void showSmallThenLarge(engine::ui::ImageView* view, const std::string& smallAddress,
                        const std::string& largeAddress);
