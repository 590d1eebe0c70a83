#pragma once

#include <qvtl/allocator.h>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace qvtl {

/// An array in aligned storage from an allocator. It is used like `std::vector`, with two differences:
///  - Storage grows by exactly what is needed, so a loop that appends must call `reserve` or
///    `reserve_ahead` first.
///  - `reserve(0)` empties it.
/// A failed allocation throws `std::bad_alloc` and leaves the elements as they were.
template <class T>
class vector {
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    vector() noexcept = default;
    /// `source` must outlive the vector and its copies.
    explicit vector(allocator& source) noexcept : allocator_(&source) {}
    explicit vector(size_type count) : vector() { resize(count); }
    vector(size_type count, const T& value) : vector() { resize(count, value); }
    vector(std::initializer_list<T> values) : vector(values.begin(), values.end()) {}
    template <std::forward_iterator Iterator>
    vector(Iterator from, Iterator to) : vector() {
        CopyIn(from, to);
    }
    vector(const vector& other) : vector(*other.allocator_) { CopyIn(other.begin(), other.end()); }
    vector(vector&& other) noexcept : allocator_(other.allocator_) { swap(other); }

    vector& operator=(const vector& other) {
        if (this != &other) vector(other).swap(*this);
        return *this;
    }
    vector& operator=(vector&& other) noexcept {
        vector(std::move(other)).swap(*this);
        return *this;
    }

    ~vector() { Release(); }

    size_type size() const noexcept { return static_cast<size_type>(last_ - first_); }
    size_type capacity() const noexcept { return static_cast<size_type>(capacityEnd_ - first_); }
    bool empty() const noexcept { return first_ == last_; }
    static constexpr size_type max_size() noexcept { return PTRDIFF_MAX / kElementSize; }
    allocator* get_allocator() const noexcept { return allocator_; }

    T* data() noexcept { return first_; }
    const T* data() const noexcept { return first_; }
    T* begin() noexcept { return first_; }
    const T* begin() const noexcept { return first_; }
    T* end() noexcept { return last_; }
    const T* end() const noexcept { return last_; }

    T& operator[](size_type index) noexcept {
        assert(index < size());
        return first_[index];
    }
    const T& operator[](size_type index) const noexcept {
        assert(index < size());
        return first_[index];
    }
    T& front() noexcept { return (*this)[0]; }
    const T& front() const noexcept { return (*this)[0]; }
    T& back() noexcept { return (*this)[size() - 1]; }
    const T& back() const noexcept { return (*this)[size() - 1]; }

    /// Above the size, makes the capacity exactly `count`. With 0, empties the vector and frees its storage.
    void reserve(size_type count) {
        if (count == 0 || count > size()) SetCapacity(count);
    }

    /// Makes room for `extra` more elements when the final size is not known. It at least doubles a
    /// capacity that is too small, so calling it before every append costs constant time on average.
    void reserve_ahead(size_type extra = 1) {
        if (extra > Room()) SetCapacity(std::max(SizeWith(extra), std::min(2 * capacity(), max_size())));
    }

    /// Makes size and capacity exactly `count`. New elements are value-initialised.
    void resize(size_type count) {
        SetCapacity(count);
        std::uninitialized_value_construct(last_, capacityEnd_);
        last_ = capacityEnd_;
    }
    void resize(size_type count, T value) {
        SetCapacity(count);
        std::uninitialized_fill(last_, capacityEnd_, value);
        last_ = capacityEnd_;
    }

    /// Like `resize`, but new elements hold no values yet: the caller writes every byte of them.
    void resize_for_overwrite(size_type count) {
        static_assert(std::is_trivially_copyable_v<T>);
        SetCapacity(count);
        last_ = capacityEnd_;
    }

    void assign(size_type count, T value) {
        clear();
        resize(count, std::move(value));
    }
    template <std::forward_iterator Iterator>
    void assign(Iterator from, Iterator to) {
        vector copy(*allocator_);
        copy.CopyIn(from, to);
        swap(copy);
    }

    /// The arguments may refer to elements of this vector, here and in every other insertion.
    template <class... Arguments>
    T& emplace_back(Arguments&&... arguments) {
        if (last_ != capacityEnd_) return Append(std::forward<Arguments>(arguments)...);
        T value = T(std::forward<Arguments>(arguments)...);
        SetCapacity(SizeWith(1));
        return Append(std::move(value));
    }
    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }

    T* insert(const T* position, T value) {
        const difference_type index = position - first_;
        push_back(std::move(value));
        return MoveTailTo(index, 1);
    }
    T* insert(const T* position, size_type count, T value) {
        const difference_type index = position - first_;
        if (count > Room()) SetCapacity(SizeWith(count));
        last_ = std::uninitialized_fill_n(last_, count, value);
        return MoveTailTo(index, count);
    }

    /// Removing elements keeps the storage.
    T* erase(const T* from, const T* to) {
        T* gap = first_ + (from - first_);
        if (from != to) Truncate(std::move(gap + (to - from), last_, gap));
        return gap;
    }
    T* erase(const T* position) { return erase(position, position + 1); }
    void pop_back() noexcept {
        assert(!empty());
        Truncate(last_ - 1);
    }
    void clear() noexcept { Truncate(first_); }

    void swap(vector& other) noexcept {
        std::swap(first_, other.first_);
        std::swap(capacityEnd_, other.capacityEnd_);
        std::swap(last_, other.last_);
        std::swap(allocator_, other.allocator_);
    }
    friend void swap(vector& a, vector& b) noexcept { a.swap(b); }

    friend bool operator==(const vector& a, const vector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may be pointers.
    static constexpr size_type kElementSize = sizeof(T);

    size_type Room() const noexcept { return static_cast<size_type>(capacityEnd_ - last_); }

    size_type SizeWith(size_type extra) const {
        if (extra > max_size() - size()) throw std::bad_alloc();
        return size() + extra;
    }

    /// Moves to storage for exactly `count` elements, dropping those that do not fit.
    void SetCapacity(size_type count) {
        static_assert(alignof(T) <= kAlignment);
        if (count == capacity()) return;
        if (count == 0) return Release();

        vector moved(*allocator_);
        if (count <= max_size()) moved.first_ = static_cast<T*>(allocator_->Allocate(count * kElementSize));
        if (!moved.first_) throw std::bad_alloc();
        moved.last_ = moved.first_;
        moved.capacityEnd_ = moved.first_ + count;
        moved.last_ = std::uninitialized_move(first_, first_ + std::min(size(), count), moved.first_);
        swap(moved);
    }

    /// Fills a vector that has no elements.
    template <class Iterator>
    void CopyIn(Iterator from, Iterator to) {
        SetCapacity(static_cast<size_type>(std::distance(from, to)));
        last_ = std::uninitialized_copy(from, to, first_);
    }

    template <class... Arguments>
    T& Append(Arguments&&... arguments) {
        ::new (static_cast<void*>(last_)) T(std::forward<Arguments>(arguments)...);
        return *last_++;
    }

    T* MoveTailTo(difference_type index, size_type count) {
        std::rotate(first_ + index, last_ - count, last_);
        return first_ + index;
    }

    void Truncate(T* newLast) noexcept { std::destroy(newLast, std::exchange(last_, newLast)); }

    void Release() noexcept {
        if (!first_) return;
        clear();
        allocator_->Free(first_);
        first_ = capacityEnd_ = last_ = nullptr;
    }

    T* first_ = nullptr;
    T* capacityEnd_ = nullptr;
    T* last_ = nullptr;
    allocator* allocator_ = GetDefaultAllocator();
};

}  // namespace qvtl
