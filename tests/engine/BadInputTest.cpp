// Broken input gives one clear message that names the thing, and no crash: images, fonts, shaders,
// settings, no GL and an unwritable data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/NativeEntry.h"
#include "engine/io/Paths.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/UserDefault.h"
#include "engine/text/Label.h"
#include "support/OffscreenEngine.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class BadInputTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(engineUnderTest.ready()) << engineUnderTest.error(); }
    // Writes bytes unchanged, thanks to binary mode, and returns the full path for use in
    // messages. The stream is a temporary that closes at the end of its statement, so the file is
    // complete before the engine opens it.
    std::string writeFile(const std::string& name, const std::string& bytes) {
        const auto path = engineUnderTest.writableFolder() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    testing_support::OffscreenEngine engineUnderTest;
};

TEST_F(BadInputTest, MissingAndMalformedImagesAreNamed) {
    // The file begins with a PNG signature, so it looks like an image and fails only when the rest
    // is read. That is a different path from the file that does not exist.
    const std::string broken = writeFile("broken.png", "\x89PNG\r\n\x1a\n not really");
    for (const std::string& file : {std::string("/nonexistent/picture.png"), broken}) {
        // Captures cannot be nested, so each one is read back before the next begins.
        CaptureStderr();
        EXPECT_EQ(engine::Sprite::create(file), nullptr);
        const std::string output = GetCapturedStderr();
        EXPECT_NE(output.find(file), std::string::npos) << output;
        EXPECT_NE(engine::TextureCache::getInstance()->getLastError().find(file), std::string::npos);
    }
}

TEST_F(BadInputTest, OversizedImageIsRefused) {
    // A valid PNG header claiming 5000 x 10 pixels: refused by its size, not decoded into memory.
    engine::Image wide(5000, 10);
    // Saving accepts the wide image; the limit applies on loading. At 50,000 pixels the picture is
    // small, so it is the length of a side that is refused, not the area.
    const std::string path = (engineUnderTest.writableFolder() / "wide.png").string();
    std::string error;
    ASSERT_TRUE(wide.saveToFile(path, &error)) << error;
    engine::Image loaded;
    EXPECT_FALSE(loaded.loadFromFile(path, &error));
    EXPECT_NE(error.find("wide.png"), std::string::npos);
    EXPECT_NE(error.find("limit"), std::string::npos);
}

TEST_F(BadInputTest, ShaderFilesThatAreMissingOrDoNotCompileAreNamed) {
    // The shader names below are relative, so the resource root has to point to the folder where
    // the test writes them.
    engine::setResourceRoot(engineUnderTest.writableFolder());
    writeFile("good.vsh", "attribute vec4 a_position; void main() { gl_Position = a_position; }");
    writeFile("bad.fsh", "this is not a shader");
    std::string error;
    // The vertex shader is good in both cases, which leaves the fragment shader as the one to be
    // named. A missing file fails on reading, a bad one on compiling, and only the second message
    // has to mention that.
    EXPECT_EQ(engine::GLProgram::createWithFiles("good.vsh", "missing.fsh", &error), nullptr);
    EXPECT_NE(error.find("missing.fsh"), std::string::npos) << error;
    EXPECT_EQ(engine::GLProgram::createWithFiles("good.vsh", "bad.fsh", &error), nullptr);
    EXPECT_NE(error.find("bad.fsh"), std::string::npos) << error;
    EXPECT_NE(error.find("compile"), std::string::npos) << error;
}

TEST_F(BadInputTest, BrokenFontFileFallsBackWithOneMessage) {
    const std::string font = writeFile("broken.ttf", "not a font");
    CaptureStderr();
    // Both labels are made under one capture. The first meets the broken font and reports it; the
    // second asks for the same file and must fall back silently.
    engine::Label* first = engine::Label::createWithFont("Shown anyway", font, 28);
    engine::Label* second = engine::Label::createWithFont("Again", font, 28);
    const std::string output = GetCapturedStderr();
    EXPECT_GT(first->getContentSize().width, 0);
    EXPECT_GT(second->getContentSize().width, 0);
    EXPECT_NE(output.find(font), std::string::npos);
    // If the first and the last place of the path in the output are the same, it was printed once.
    EXPECT_EQ(output.find(font), output.rfind(font)) << "reported more than once: " << output;
}

TEST_F(BadInputTest, UserDefaultsSurviveABrokenFileAndAnUnwritableFolder) {
    writeFile(engine::UserDefault::kFileName, "{\"Debug\": tru");
    auto* defaults = engine::UserDefault::getInstance();
    defaults->reload();
    // The capture begins after reload() and still sees the message, so the file is read by the
    // first lookup and not by reload(). The cut-off value counts as unset and gives false.
    CaptureStderr();
    EXPECT_FALSE(defaults->getBoolForKey("Debug"));
    EXPECT_NE(GetCapturedStderr().find(engine::UserDefault::kFileName), std::string::npos);
    defaults->setIntegerForKey("Width", 512);
    // Writing replaces the broken file with a valid one, as the reload and lookup that follow
    // show.
    EXPECT_TRUE(defaults->flush());
    defaults->reload();
    EXPECT_EQ(defaults->getIntegerForKey("Width"), 512);

    // A folder below a plain file can never be made, even by root.
    const std::string blocker = writeFile("blocker", "");
    engine::setWritablePath(blocker + "/data");
    defaults->reload();
    defaults->setBoolForKey("Debug", true);
    CaptureStderr();
    EXPECT_FALSE(defaults->flush());
    EXPECT_NE(GetCapturedStderr().find(blocker), std::string::npos);
    // A failed flush loses nothing in memory: the value can still be read and saved later.
    EXPECT_TRUE(defaults->getBoolForKey("Debug"));
    // The defaults and the writable path are shared by the whole process, so they are turned back
    // to a usable folder.
    engine::setWritablePath(engineUnderTest.writableFolder());
    defaults->reload();
}

// The game's start with no GL and with a data folder that cannot be written.
TEST(NativeStartTest, NoGLAndUnwritableFolderFailWithAMessage) {
    const auto folder = testing_support::makeTemporaryFolder("pintavo-start");
    const std::string blocker = (folder / "blocker").string();
    std::ofstream(blocker) << "";
    const std::string resources = folder.string();
    const std::string unwritable = blocker + "/data";
    // The options hold plain pointers into these strings, so the strings must live until the last
    // pintavo_start call.
    PintavoStartOptions options{640, 1136, resources.c_str(), unwritable.c_str(), nullptr, 0};
    CaptureStderr();
    EXPECT_NE(pintavo_start(&options), 0);
    EXPECT_NE(GetCapturedStderr().find(unwritable), std::string::npos);

    const std::string data = (folder / "data").string();
    // With a usable data folder the start gets past the first failure and reaches the video setup,
    // where it is meant to fail this time.
    options.dataDir = data.c_str();
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    const std::string previous = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    CaptureStderr();
    EXPECT_NE(pintavo_start(&options), 0);
    const std::string output = GetCapturedStderr();
    setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    EXPECT_NE(output.find("video"), std::string::npos) << output;
    EXPECT_EQ(pintavo_frame(), 1);  // nothing runs
    std::filesystem::remove_all(folder);
}

}  // namespace
