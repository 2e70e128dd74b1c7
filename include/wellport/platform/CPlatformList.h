// A doubly linked list addressed by POSITION, the shape of the platform's lists.
#pragma once

#include <wellport/platform/Types.h>

#include <utility>

// Keeps each element in a heap node of its own and hands out the node's address, cast to POSITION,
// as its handle. Nodes don't move, so a POSITION stays good while other elements come and go,
// until RemoveHead or RemoveAll deletes its node. A walk starts at GetHeadPosition and calls
// GetNext until the position is null. When T is a pointer, deleting a node leaves the object it
// points to alone.
template <typename T>
class CPlatformList {
public:
    CPlatformList() = default;
    CPlatformList(const CPlatformList&) = delete;
    CPlatformList& operator=(const CPlatformList&) = delete;
    ~CPlatformList() { RemoveAll(); }

    int GetCount() const { return m_count; }
    int GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    POSITION AddTail(T value) {
        // In an empty list there is no tail to link from, so the node becomes the head too.
        Node* node = new Node{std::move(value), m_tail, nullptr};
        (m_tail ? m_tail->next : m_head) = node;
        m_tail = node;
        ++m_count;
        return ToPosition(node);
    }

    POSITION AddHead(T value) {
        Node* node = new Node{std::move(value), nullptr, m_head};
        (m_head ? m_head->prev : m_tail) = node;
        m_head = node;
        ++m_count;
        return ToPosition(node);
    }

    POSITION GetHeadPosition() const { return ToPosition(m_head); }
    POSITION GetTailPosition() const { return ToPosition(m_tail); }

    // Returns the element at pos and moves pos to the next one (null after the last).
    T& GetNext(POSITION& pos) const {
        // The node is read unchecked, so pos must not be null.
        Node* node = FromPosition(pos);
        pos = ToPosition(node->next);
        return node->value;
    }

    T& GetAt(POSITION pos) const { return FromPosition(pos)->value; }
    T& GetHead() const { return m_head->value; }
    T& GetTail() const { return m_tail->value; }

    // Needs a non-empty list. Taking the last element also clears m_tail, so that the next AddTail
    // starts afresh.
    T RemoveHead() {
        Node* node = m_head;
        T value = std::move(node->value);
        m_head = node->next;
        (m_head ? m_head->prev : m_tail) = nullptr;
        delete node;
        --m_count;
        return value;
    }

    void RemoveAll() {
        while (m_head) {
            Node* next = m_head->next;
            delete m_head;
            m_head = next;
        }
        m_tail = nullptr;
        m_count = 0;
    }

private:
    struct Node {
        T value;
        Node* prev;
        Node* next;
    };

    static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* FromPosition(POSITION pos) { return reinterpret_cast<Node*>(pos); }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
};
