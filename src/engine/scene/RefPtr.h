#pragma once
// An owning smart pointer over an intrusively counted engine::Ref: it retains what it holds and
// releases it when it lets go, so a reference count is never handled by paired calls.
#include <cstddef>
#include <utility>

namespace engine {

template <typename T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : pointer(object) {
        if (pointer) pointer->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.pointer) {}
    RefPtr(RefPtr&& other) noexcept : pointer(std::exchange(other.pointer, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        if (this == &other) return *this;
        RefPtr copy(other);
        swap(copy);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        RefPtr moved(std::move(other));
        swap(moved);
        return *this;
    }
    RefPtr& operator=(T* object) {
        RefPtr copy(object);
        swap(copy);
        return *this;
    }

    void reset() {
        if (pointer) std::exchange(pointer, nullptr)->release();
    }
    void swap(RefPtr& other) noexcept { std::swap(pointer, other.pointer); }

    T* get() const { return pointer; }
    T* operator->() const { return pointer; }
    T& operator*() const { return *pointer; }
    explicit operator bool() const { return pointer != nullptr; }
    operator T*() const { return pointer; }

  private:
    T* pointer = nullptr;
};

// Wraps a freshly made object (count 1, not autoreleased) without adding a reference.
template <typename T>
RefPtr<T> adoptRef(T* object) {
    RefPtr<T> holder(object);
    if (object) object->release();
    return holder;
}

}  // namespace engine
