/*
 * Covers the calls into Java from the signature text up to a real virtual machine. A signature is
 * parsed into argument and result types; the desktop bridge uses class, method and signature to
 * pick a C++ handler, while the JNI bridge calls compiled probe classes. The free callStatic
 * functions go through one global bridge and fall back to false, 0 or an empty text, whereas
 * JniBridge::callStatic itself returns an optional that is empty on failure.
 */
#include <gtest/gtest.h>

#include "engine/java/DesktopBridge.h"
#include "engine/java/JavaSignature.h"
#include "engine/java/JniBridge.h"
#include "support/JavaMachine.h"

using engine::java::JavaType;
using engine::java::JavaValue;

TEST(JavaSignature, ReadsTheTypesTheBridgePasses) {
    struct Case {
        std::string signature;
        bool valid;
        std::vector<JavaType> arguments;
        JavaType result;
    };
    const std::vector<Case> cases = {
        {"()V", true, {}, JavaType::Void},
        {"(III)V", true, {JavaType::Int, JavaType::Int, JavaType::Int}, JavaType::Void},
        {"(Ljava/lang/String;D)V", true, {JavaType::String, JavaType::Double}, JavaType::Void},
        {"()Z", true, {}, JavaType::Boolean},
        {"(Ljava/lang/String;)[Ljava/lang/String;", true, {JavaType::String}, JavaType::StringArray},
        {"(F)F", true, {JavaType::Float}, JavaType::Float},
        {"(V)V", false, {}, JavaType::Void},
        {"(J)V", false, {}, JavaType::Void},
        {"(Ljava/lang/Object;)V", false, {}, JavaType::Void},
        {"()", false, {}, JavaType::Void},
        {"I)V", false, {}, JavaType::Void},
        {"()VV", false, {}, JavaType::Void},
    };
    for (const Case& item : cases) {
        auto parsed = engine::java::parseJavaSignature(item.signature);
        ASSERT_EQ(parsed.has_value(), item.valid) << item.signature;
        // For refused signatures the arguments and result in the table are only fillers and are
        // not compared.
        if (!parsed) continue;
        EXPECT_EQ(parsed->arguments, item.arguments) << item.signature;
        EXPECT_EQ(parsed->result, item.result) << item.signature;
    }
}

TEST(DesktopBridge, DispatchesByClassMethodAndSignature) {
    auto bridge = std::make_unique<engine::java::DesktopBridge>();
    std::vector<std::string> seen;
    ASSERT_TRUE(bridge->registerHandler("Shell", "copy", "(Ljava/lang/String;)V", [&](const auto& arguments) {
        seen.push_back(std::get<std::string>(arguments[0]));
        return JavaValue{};
    }));
    ASSERT_TRUE(
        bridge->registerHandler("Shell", "isWifi", "()Z", [](const auto&) { return JavaValue{true}; }));
    ASSERT_TRUE(
        bridge->registerHandler("Shell", "badResult", "()I", [](const auto&) { return JavaValue{"x"}; }));
    // A signature that the parser refuses is turned down at registration, not at the first call.
    EXPECT_FALSE(bridge->registerHandler("Shell", "odd", "(J)V", [](const auto&) { return JavaValue{}; }));
    // Ownership moves to the global slot and the local pointer is empty afterwards, so the
    // handlers have to be registered before this line.
    engine::java::setPhoneBridge(std::move(bridge));

    engine::java::callStaticVoid("Shell", "copy", "(Ljava/lang/String;)V", {std::string("text")});
    engine::java::callStaticVoid("Shell", "copy", "(Ljava/lang/String;)V", {3});  // does not fit: not called
    EXPECT_EQ(seen, std::vector<std::string>{"text"});
    EXPECT_TRUE(engine::java::callStaticBool("Shell", "isWifi", "()Z"));
    EXPECT_FALSE(
        engine::java::callStaticBool("Shell", "isWifi", "()I"));  // another signature is another method
    // The handler is found and run, but its answer is not the int its signature promises, so the
    // caller gets the default 0.
    EXPECT_EQ(engine::java::callStaticInt("Shell", "badResult", "()I"), 0);
    EXPECT_EQ(engine::java::callStaticString("Other", "copy", "()Ljava/lang/String;"), "");
    // The copy handler refers to the local vector, so the bridge is dropped before the test ends.
    // With no bridge set, calls answer their defaults.
    engine::java::setPhoneBridge(nullptr);
    EXPECT_FALSE(engine::java::callStaticBool("Shell", "isWifi", "()Z"));
}

TEST(Utf16, RoundTripsEveryPlaneAndReplacesBrokenBytes) {
    const std::string text = "a\xc3\xa9\xe4\xbd\xa0\xf0\x9f\x8e\xa8";  // a, e acute, a CJK sign, an emoji
    std::u16string units = engine::java::utf16FromUtf8(text);
    // The emoji is U+1F3A8. Less 0x10000 that is 0xF3A8, whose upper ten bits 0x3C give 0xD83C and
    // whose lower ten bits 0x3A8 give 0xDFA8.
    EXPECT_EQ(units, (std::u16string{u'a', u'\u00e9', u'\u4f60', char16_t(0xD83C), char16_t(0xDFA8)}));
    EXPECT_EQ(engine::java::utf8FromUtf16(units), text);
    // 0xFF can never begin a character and 0xC3 lacks its second byte; each becomes one
    // replacement sign.
    EXPECT_EQ(engine::java::utf16FromUtf8("\xff\xc3"), (std::u16string{u'\uFFFD', u'\uFFFD'}));
    // The three bytes decode to 0xD800, which UTF-8 may not carry, and are replaced as a whole by
    // a single sign.
    EXPECT_EQ(engine::java::utf16FromUtf8("\xed\xa0\x80"),
              std::u16string{u'\uFFFD'});  // an encoded surrogate
}

class JniBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fixture holds the machine as a plain pointer and never destroys it; only the bridge
        // is made anew for each test.
        vm = testing_support::javaMachine(PINTAVO_JAVA_CLASSES);
        ASSERT_NE(vm, nullptr);
        bridge = std::make_unique<engine::java::JniBridge>(vm);
    }
    void* vm = nullptr;
    std::unique_ptr<engine::java::JniBridge> bridge;
};

TEST_F(JniBridgeTest, CallsStaticMethodsOfEveryKind) {
    auto call = [&](const char* method, const char* signature, std::vector<JavaValue> arguments) {
        return bridge->callStatic("probe/Probe", method, signature, arguments);
    };
    EXPECT_EQ(call("isOdd", "(I)Z", {3}), JavaValue{true});
    EXPECT_EQ(call("twice", "(I)I", {21}), JavaValue{42});
    EXPECT_EQ(call("half", "(D)D", {5.0}), JavaValue{2.5});
    EXPECT_EQ(call("third", "(F)F", {3.0f}), JavaValue{1.0f});
    // A void call that worked gives an empty JavaValue, which differs from the empty optional of a
    // failed call.
    EXPECT_EQ(call("touch", "()V", {}), JavaValue{});
    const JavaValue words = std::vector<std::string>{"a", "bb", "c"};
    EXPECT_EQ(call("words", "(Ljava/lang/String;)[Ljava/lang/String;", {std::string("a bb c")}), words);
    const std::vector<JavaValue> joinArguments = {std::vector<std::string>{"x", "y"}, std::string("-")};
    EXPECT_EQ(call("join", "([Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", joinArguments),
              JavaValue{std::string("x-y")});
    // Seven probe calls precede this one, from isOdd to join, and callCount leaves itself out.
    // Keep the number in step when calls are added above.
    EXPECT_EQ(call("callCount", "()I", {}), JavaValue{7});
}

TEST_F(JniBridgeTest, TextBeyondTheBasicPlaneSurvivesBothWays) {
    const std::string text = "colour \xf0\x9f\x8e\xa8 \xe4\xbd\xa0";
    auto echoed = bridge->callStatic("probe/Probe", "echo", "(Ljava/lang/String;)Ljava/lang/String;", {text});
    EXPECT_EQ(echoed, JavaValue{text});
    // Java counts UTF-16 units: the emoji is two.
    EXPECT_EQ(bridge->callStatic("probe/Probe", "length", "(Ljava/lang/String;)I", {text}), JavaValue{11});
}

TEST_F(JniBridgeTest, MissingMethodsAndExceptionsAnswerNothingAndLeaveNoneBehind) {
    EXPECT_FALSE(bridge->callStatic("probe/Missing", "touch", "()V", {}));
    EXPECT_FALSE(bridge->callStatic("probe/Probe", "missing", "()V", {}));
    EXPECT_FALSE(bridge->callStatic("probe/Probe", "twice", "(D)I", {1.0}));  // the wrong signature
    // The method exists with this signature, but a string does not fit its int parameter.
    EXPECT_FALSE(bridge->callStatic("probe/Probe", "twice", "(I)I", {std::string("1")}));
    EXPECT_FALSE(
        bridge->callStatic("probe/Probe", "explode", "(Ljava/lang/String;)V", {std::string("boom")}));
    // The machine is still usable: no exception was left pending.
    EXPECT_EQ(bridge->callStatic("probe/Probe", "twice", "(I)I", {2}), JavaValue{4});
}
