// Intrusive reference counting for every scene object (nodes, actions, textures, ...).
// Objects start with a count of zero; the first RefPtr takes ownership.
#pragma once

#include <cstddef>
#include <utility>

namespace platform {

// The count lives in the object itself, so a raw pointer can be wrapped in a RefPtr again without
// creating a second, separate owner.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++count_; }
    void release()
    {
        // The object must come from new, and each release must match an earlier retain.
        if (--count_ == 0) delete this;
    }
    int referenceCount() const { return count_; }

private:
    // A plain int, not atomic, so references must not be taken or dropped on several threads at
    // once.
    int count_ = 0;
};

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : p_(p)
    {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    // Takes over the reference without touching the count.
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(static_cast<T*>(o.get()))
    {
    }
    ~RefPtr()
    {
        if (p_) p_->release();
    }
    // The by-value parameter has already retained the new object. After the swap it releases the
    // old one as it goes out of scope, which also makes self-assignment harmless.
    RefPtr& operator=(RefPtr o) noexcept
    {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Allows passing a RefPtr where a raw pointer is expected; the raw pointer holds no reference.
    operator T*() const { return p_; }

private:
    T* p_ = nullptr;
};

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args)
{
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace platform
