#pragma once
// Parses a JSON text the way the game does (iteratively, so deep nesting cannot exhaust the stack)
// and fails the current test when the text does not parse.
#include <gtest/gtest.h>

#include <string>

#include <rapidjson/document.h>

namespace testing_support {

inline rapidjson::Document parseJson(const std::string& text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

}  // namespace testing_support
