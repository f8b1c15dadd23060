#pragma once
// A one-request HTTP server on a free loopback port that keeps the request's
// bytes exactly as they came (head and body), for tests of bodies that a
// parsing server would take apart, such as multipart uploads.
#include <string>
#include <thread>

namespace testing_support {

class RawHttpCapture {
  public:
    // Answers every request with status 200 and the given body.
    explicit RawHttpCapture(std::string answerBody);
    ~RawHttpCapture();
    RawHttpCapture(const RawHttpCapture&) = delete;
    RawHttpCapture& operator=(const RawHttpCapture&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Waits for the next request and returns its head (up to the blank line) and body.
    bool next(std::string& head, std::string& body);

    int port = 0;

  private:
    int listener = -1;
    std::string answer;
};

}  // namespace testing_support
