#pragma once
// The gallery's numbered slots on the phone: each holds a copy of one work's files (history,
// region colours, background photo and its placement), apart from the picture's current work.
// A slot is occupied when its record names a picture and the slot holds that picture's colours.
#include <string>

#include "colouring/WorkPaths.h"

class GallerySlots {
  public:
    static constexpr int kSlotCount = 25;

    // The slot's folder in the writable folder, made when missing; empty for a slot out of range.
    static std::string getGalleryFolderByIndex(int slot);
    // The picture the slot's record names, whether or not its files are there.
    static std::string recordOf(int slot);
    // The slot's picture when it is occupied, else empty.
    static std::string getGalleryPicByIndex(int slot);
    // The slot's copy of a work's files; empty names for an empty slot.
    static WorkPaths filesOf(int slot);
    // One file of the slot's copy, or empty for an empty slot.
    static std::string getGalleryCanvasPathByIndex(int slot);
    static std::string getGalleryBgPathByIndex(int slot);
    static std::string getGalleryInfoPathByIndex(int slot);
    static std::string getGalleryActionPathByIndex(int slot);

    // Saves the open work of `pictureId` and copies it into the slot. The copy is made beside the
    // slot's old files first: when any part fails, the slot keeps what it held and this says so.
    static bool SavePic(const std::string& pictureId, int slot);
    // Copies the slot over the current (plain) work files of its picture; false for an empty record
    // or a copy that failed.
    static bool LoadPic(int slot);
    // Forgets the slot's record; its files stay.
    static void forget(int slot);
};
