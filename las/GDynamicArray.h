// GDynamicArray: an array that grows by a fixed step and keeps its storage
// when emptied, so a record reused for every sample allocates only once.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>

template <typename T>
class GDynamicArray {
public:
    GDynamicArray() = default;
    GDynamicArray(const GDynamicArray&) = delete;
    GDynamicArray& operator=(const GDynamicArray&) = delete;

    // Makes room for capacity elements, keeping those in use.
    void Reserve(int capacity) {
        if (capacity <= m_capacity) return;
        auto storage = std::make_unique<T[]>(static_cast<std::size_t>(capacity));
        std::move(m_storage.get(), m_storage.get() + m_size, storage.get());
        m_storage = std::move(storage);
        m_capacity = capacity;
    }

    void Append(T value) {
        if (m_size == m_capacity) Reserve(m_capacity + m_growBy);
        m_storage[static_cast<std::size_t>(m_size)] = std::move(value);
        ++m_size;
    }

    // The slot after the last in use, made ready to be overwritten in place;
    // lets a caller refill kept storage without a new allocation.
    T& AppendSlot() {
        if (m_size == m_capacity) Reserve(m_capacity + m_growBy);
        return m_storage[static_cast<std::size_t>(m_size++)];
    }

    int GetSize() const { return m_size; }
    int GetCapacity() const { return m_capacity; }
    // Setting the size to 0 keeps the storage and the capacity.
    void SetSize(int size) { m_size = std::min(size, m_capacity); }
    T& operator[](int i) { return m_storage[static_cast<std::size_t>(i)]; }
    const T& operator[](int i) const { return m_storage[static_cast<std::size_t>(i)]; }

private:
    std::unique_ptr<T[]> m_storage;
    int m_size = 0;
    int m_capacity = 0;
    int m_growBy = 250;
};
