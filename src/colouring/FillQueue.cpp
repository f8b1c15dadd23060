/*
 * Plays queued fill steps from the back of one list, while new groups enter at the front, so
 * groups queued earlier finish before later ones start.
 */
#include "colouring/FillQueue.h"

void FillQueue::push(const DrawActionList& added) {
    if (added.empty()) return;
    steps.insert(steps.begin(), added.begin(), added.end());
    const int count = int(steps.size());
    // Integer division: 119 steps still play one a frame, 120 play two. The pace is set here and
    // does not fall as the queue drains.
    perFrame = count <= kStepsSpread ? 1 : count / kStepsSpread;
}

bool FillQueue::playFrame(const Apply& apply) {
    if (steps.empty()) return false;
    ++frames;
    if (frames % framesPerStep != 0) return false;
    for (int i = 0; i < perFrame && !steps.empty(); ++i) {
        // The step is copied and removed before the callback runs, so the callback sees a queue
        // without it.
        const DrawActionInfo step = steps.back();
        steps.pop_back();
        apply(step);
    }
    return steps.empty();
}

void FillQueue::applyAll(const Apply& apply) {
    while (!steps.empty()) {
        const DrawActionInfo step = steps.back();
        steps.pop_back();
        apply(step);
    }
    frames = 0;
}

void FillQueue::clear() {
    steps.clear();
    frames = 0;
    perFrame = 1;
}
