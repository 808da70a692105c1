// Block storage, CPtrList, and the block-backed allocation of CPoint.
#include "ptrlist.h"

#include "point.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

int allocationsBeforeFailure = -1;
long liveSlotsInAllPools = 0;

void failIfSeamFires()
{
    if (allocationsBeforeFailure < 0)
        return;
    if (allocationsBeforeFailure-- == 0)
        throw std::bad_alloc();
}

CBlockPool& pointPool()
{
    // Never destroyed: a point deleted during static destruction still finds it.
    static CBlockPool* pool = new CBlockPool(sizeof(CPoint), 256);
    return *pool;
}

} // namespace

long AfxLivePoolSlots()
{
    return liveSlotsInAllPools;
}

void AfxFailAllocationAfter(int successes)
{
    allocationsBeforeFailure = successes;
}

CBlockPool::CBlockPool(std::size_t size, int perBlock)
    : slotSize(std::max(size, sizeof(FreeSlot))), slotsPerBlock(std::max(perBlock, 1))
{
    // Slots hold nodes of pointers, so each starts on a pointer boundary.
    constexpr std::size_t align = alignof(FreeSlot);
    slotSize = (slotSize + align - 1) / align * align;
}

CBlockPool::~CBlockPool()
{
    ReleaseBlocks();
}

void* CBlockPool::Alloc()
{
    failIfSeamFires();
    if (freeSlots == nullptr)
        AddBlock();
    FreeSlot* slot = freeSlots;
    freeSlots = slot->next;
    ++liveSlots;
    ++liveSlotsInAllPools;
    return slot;
}

void CBlockPool::Free(void* slot) noexcept
{
    if (slot == nullptr)
        return;
    auto* freed = static_cast<FreeSlot*>(slot);
    freed->next = freeSlots;
    freeSlots = freed;
    --liveSlotsInAllPools;
    if (--liveSlots == 0)
        ReleaseBlocks();
}

void CBlockPool::AddBlock()
{
    void* memory = std::malloc(sizeof(Block) + slotSize * slotsPerBlock);
    if (memory == nullptr)
        throw std::bad_alloc();
    auto* block = static_cast<Block*>(memory);
    block->next = blocks;
    blocks = block;
    auto* first = reinterpret_cast<unsigned char*>(block + 1);
    for (int i = slotsPerBlock - 1; i >= 0; --i) {
        auto* slot = reinterpret_cast<FreeSlot*>(first + slotSize * i);
        slot->next = freeSlots;
        freeSlots = slot;
    }
}

void CBlockPool::ReleaseBlocks() noexcept
{
    while (blocks != nullptr) {
        Block* next = blocks->next;
        std::free(blocks);
        blocks = next;
    }
    freeSlots = nullptr;
    liveSlotsInAllPools -= liveSlots;
    liveSlots = 0;
}

CPtrList::CPtrList(int nBlockSize)
    : nodes(sizeof(CNode), nBlockSize)
{
}

POSITION CPtrList::AddHead(void* newElement)
{
    auto* node = static_cast<CNode*>(nodes.Alloc());
    node->next = nodeHead;
    node->data = newElement;
    nodeHead = node;
    return reinterpret_cast<POSITION>(node);
}

POSITION CPtrList::GetHeadPosition() const
{
    return reinterpret_cast<POSITION>(nodeHead);
}

void*& CPtrList::GetNext(POSITION& rPosition)
{
    auto* node = reinterpret_cast<CNode*>(rPosition);
    rPosition = reinterpret_cast<POSITION>(node->next);
    return node->data;
}

void* CPoint::operator new(std::size_t)
{
    return pointPool().Alloc();
}

void CPoint::operator delete(void* p) noexcept
{
    pointPool().Free(p);
}
