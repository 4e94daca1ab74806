#pragma once
// A screen's own state, held by App without App's header knowing the type:
// the value is made (value-initialised) on first use, in a file that uses it
// and so knows the type, and freed with the box. App's header only names the
// type, so changing one screen's state compiles again only the files that use
// that state.

#include <memory>

namespace tevrin {

template <class T>
class StateBox {
public:
    StateBox() = default;
    StateBox(const StateBox&) = delete;
    StateBox& operator=(const StateBox&) = delete;
    StateBox(StateBox&&) noexcept = default;
    StateBox& operator=(StateBox&&) noexcept = default;
    ~StateBox() = default;

    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    // Made on first use, also through a const App: an unused state and a fresh
    // one read the same, so making it changes nothing a reader can see.
    T& value() const {
        if (!box_) box_ = Owner(new T{}, [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(box_.get());
    }

    using Owner = std::unique_ptr<void, void (*)(void*)>;
    mutable Owner box_{nullptr, nullptr};
};

} // namespace tevrin
