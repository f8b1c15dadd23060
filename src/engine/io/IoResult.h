#pragma once
// The outcome of a file, archive or codec operation: a value, or a sentence that
// names the file and what went wrong. Nothing in the io layer throws.
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct IoError {
    std::string message;
};

template <typename T>
class [[nodiscard]] IoResult {
  public:
    IoResult(T value) : state(std::move(value)) {}
    IoResult(IoError error) : state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(state); }
    T& value() & { return std::get<T>(state); }
    T&& value() && { return std::get<T>(std::move(state)); }

    // The failure's sentence; empty for a success.
    const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<IoError>(state).message;
    }

  private:
    std::variant<T, IoError> state;
};

struct Done {};
using IoStatus = IoResult<Done>;

inline IoStatus done() {
    return Done{};
}

}  // namespace engine
