// CPtrList, a list of untyped pointers, and the block storage its nodes and
// the recorded points come from: a million small heap chunks would cost more
// than the data they hold.
#pragma once

#include <cstddef>
#include <vector>

struct PositionTag;
using POSITION = PositionTag*;

// Slots of one size packed end to end, without padding, in blocks that start
// at slotsInFirstBlock slots and double up to a fixed size. Freed slots are
// reused, the newest first; the blocks go back to the heap when the last
// slot is freed.
class CBlockPool {
public:
    CBlockPool(std::size_t slotSize, int slotsInFirstBlock);
    ~CBlockPool();
    CBlockPool(const CBlockPool&) = delete;
    CBlockPool& operator=(const CBlockPool&) = delete;

    void* Alloc();
    void Free(void* slot) noexcept;

private:
    struct Block {
        Block* older;
        std::size_t capacity; // slots
        std::size_t used;     // slots handed out from the start, in order
    };

    unsigned char* SlotOf(Block* block, std::size_t index) const;

    void AddBlock();
    // Gives back the newest block while it holds nothing.
    void DropEmptyBlocks() noexcept;
    void ReleaseBlocks() noexcept;

    std::size_t m_slotSize;
    std::size_t m_nextCapacity;
    std::size_t m_maxCapacity;
    Block* m_newest = nullptr;
    std::vector<void*> m_freed; // given back out of order; taken again first
    long m_liveSlots = 0;
};

// Nodes of two pointers come from blocks, the first of nBlockSize nodes.
// Deleting the list gives back its nodes, never the elements they point at:
// those are the owner's.
class CPtrList {
public:
    explicit CPtrList(int nBlockSize = 10);
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;

    POSITION AddHead(void* newElement);
    bool IsEmpty() const { return nodeHead == nullptr; }
    POSITION GetHeadPosition() const;
    // The element at rPosition; rPosition moves on, to null after the tail.
    void*& GetNext(POSITION& rPosition)
    {
        auto* node = reinterpret_cast<CNode*>(rPosition);
        rPosition = reinterpret_cast<POSITION>(node->next);
        return node->data;
    }

private:
    struct CNode {
        CNode* next;
        void* data;
    };

    CNode* nodeHead = nullptr;
    CBlockPool nodes;
};

// Diagnostics: the slots in use in all block pools together, list nodes and
// points alike; what a leak checker cannot see inside the blocks shows here.
long AfxLivePoolSlots();

// Test seam: the next `successes` allocations of a list node or a point go
// through, the one after fails as if memory had run out; a negative count
// switches the seam off. It fires once.
void AfxFailAllocationAfter(int successes);
