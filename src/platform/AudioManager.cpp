#include "platform/AudioManager.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

std::string AudioManager::getRecordFilePath() {
    std::string folder = engine::writablePath() + "voice_file/";
    (void)engine::createFolders(folder);
    return folder;
}
