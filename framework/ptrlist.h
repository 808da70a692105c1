// CPtrList, a list of untyped pointers, and the block storage its nodes and
// the recorded points come from: a million small heap chunks would cost more
// than the data they hold.
#pragma once

#include <cstddef>

struct PositionTag;
using POSITION = PositionTag*;

// Fixed-size slots carved from blocks holding slotsPerBlock of them. Freed
// slots are reused; the blocks go back to the heap when the last slot is freed.
class CBlockPool {
public:
    CBlockPool(std::size_t slotSize, int slotsPerBlock);
    ~CBlockPool();
    CBlockPool(const CBlockPool&) = delete;
    CBlockPool& operator=(const CBlockPool&) = delete;

    void* Alloc();
    void Free(void* slot) noexcept;

private:
    struct Block { Block* next; };
    struct FreeSlot { FreeSlot* next; };

    void AddBlock();
    void ReleaseBlocks() noexcept;

    std::size_t slotSize;
    int slotsPerBlock;
    Block* blocks = nullptr;
    FreeSlot* freeSlots = nullptr;
    long liveSlots = 0;
};

// Nodes come from blocks of nBlockSize. Deleting the list gives back its
// nodes, never the elements they point at: those are the owner's.
class CPtrList {
public:
    explicit CPtrList(int nBlockSize = 10);
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;

    POSITION AddHead(void* newElement);
    bool IsEmpty() const { return nodeHead == nullptr; }
    POSITION GetHeadPosition() const;
    // The element at rPosition; rPosition moves on, to null after the tail.
    void*& GetNext(POSITION& rPosition);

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
